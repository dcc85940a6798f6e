// The other process of the store's tests: plays a game saving every step, records solutions, finishes a board through the keeper, opens a folder, reads one it cannot write, or holds the lock.
#include <grp.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "store/Keeper.h"
#include "store/Store.h"
#include "support/ScriptedGame.h"
#include "support/StoreFiles.h"

namespace {

const char* ResultName(store::TOpenResult r)
{
    switch (r) {
    case store::TOpenResult::Ready: return "Ready";
    case store::TOpenResult::Created: return "Created";
    case store::TOpenResult::SetAside: return "SetAside";
    case store::TOpenResult::CannotWrite: return "CannotWrite";
    case store::TOpenResult::Newer: return "Newer";
    }
    return "?";
}

std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Each line goes out at once: the parent reads them while this runs, and
// may kill it at any moment.
void Say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// play FOLDER SEED STEPS: the scripted game of the seed on 6x10, a short
// history for frequent cuts; "saved K" once SaveGame of the K-th state returned true.
int Play(const std::string& folder, unsigned seed, int steps)
{
    store::TStore db(folder);
    Say(std::string("open ") + ResultName(db.Open().Result));
    support::TScriptedGame game(pento::Board6x10, seed, 40);
    for (int k = 1; k <= steps; ++k) {
        if (!db.SaveGame(game.Next()))
            return Say("save failed at " + std::to_string(k)), 1;
        Say("saved " + std::to_string(k));
    }
    return 0;
}

// record FOLDER COUNT: solutions COUNT down to 1 of 6x10 (the parent goes
// up, so that they meet), "new N" for each the record did not have; fails
// if any could not be written.
int Record(const std::string& folder, int count)
{
    store::TStore db(folder);
    Say(std::string("open ") + ResultName(db.Open().Result));
    for (int n = count; n >= 1; --n) {
        // A lock held too long is tried again, as the window's writer does.
        std::optional<store::TRecorded> recorded;
        for (int attempt = 0; attempt < 100 && !recorded; ++attempt)
            if (!(recorded = db.RecordSolved({pento::Board6x10, n, NowMs(), 100000 + n, false})) &&
                db.LastWriteError() != store::TWriteError::Busy)
                break;
        if (!recorded)
            return Say("record failed at " + std::to_string(n)), 1;
        if (recorded->New)
            Say("new " + std::to_string(n));
        // SQLite's busy wait backs off: a writer that never pauses would
        // keep the other out until it is done.
        usleep(1000);
    }
    return 0;
}

// read-only FOLDER: what a player who cannot write the folder gets. Run
// by root, it becomes nobody first, for whom permission bits count.
int ReadOnly(const std::string& folder)
{
    store::TStore db(folder);
    const store::TOpened opened = db.Open();
    Say(std::string("open ") + ResultName(opened.Result) + (opened.KeptAs.empty() ? "" : " kept"));
    const store::TLoaded loaded = db.LoadGame();
    if (loaded.Game)
        Say("game " + std::to_string(loaded.Game->Step) + " " + std::to_string(loaded.Game->Steps.size()) +
            (loaded.Dropped ? " dropped" : ""));
    else
        Say(loaded.Dropped ? "game dropped" : "game none");
    const pento::TGameState empty;
    Say(std::string("save ") + (db.SaveGame(empty) ? "true" : "false"));
    Say(std::string("finds ") + std::to_string(db.Finds(pento::Board6x10).size()));
    Say(std::string("record ") +
        (db.RecordSolved({pento::Board6x10, 7, NowMs(), 1, false}) ? "written" : "none"));
    return 0;
}

// open FOLDER: opens the store (making, bringing up or repairing the file) and says how.
int Open(const std::string& folder)
{
    store::TStore db(folder);
    Say(std::string("open ") + ResultName(db.Open().Result));
    return 0;
}

// finish FOLDER SEED: a keeper saves 20 steps of the seed's game, says
// "ready" once they are written, waits for FOLDER/go, then records a find
// and saves the step that made it, held together as the window holds
// them, says "announced" and "kept" once written, and waits to be killed.
int Finish(const std::string& folder, unsigned seed)
{
    store::TKeeper keeper(folder);
    keeper.Open();
    support::TScriptedGame game(pento::Board6x10, seed, 40);
    for (int k = 1; k <= 20; ++k)
        keeper.SaveGame(game.Next());
    if (!keeper.Flush(std::chrono::seconds(30)))
        return Say("not written"), 1;
    Say("ready");
    while (access((folder + "/go").c_str(), F_OK) != 0)
        usleep(100);
    keeper.Hold();
    const auto recorded = keeper.RecordSolved({pento::Board6x10, support::FinishedNumber(seed), NowMs(), 1000, false});
    keeper.SaveGame(game.Next());
    keeper.Release();
    Say(recorded && recorded->New ? "announced" : "not new");
    if (keeper.Flush(std::chrono::seconds(30)))
        Say("kept");
    for (;;)
        pause();
}

// hold FOLDER [exclusive]: takes the database's write lock and keeps it
// until killed; exclusive, the file's every lock, as a program in
// exclusive locking mode does, so that not even a read gets in.
int Hold(const std::string& folder, bool exclusive)
{
    sqlite3* db = nullptr;
    const char* take = exclusive ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
    if (sqlite3_open((folder + "/fivora.db").c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, take, nullptr, nullptr, nullptr) != SQLITE_OK)
        return Say("cannot hold"), 1;
    Say("holding");
    for (;;)
        pause();
}

bool DropRoot()
{
    if (geteuid() != 0)
        return true;
    const gid_t nobodyGroup = 65534;
    const uid_t nobody = 65534;
    if (setgroups(0, nullptr) != 0 || setgid(nobodyGroup) != 0 || setuid(nobody) != 0)
        return false;
    // The leak checker looks at the process from a thread of its own, which
    // a process that changed its user may no longer allow.
    prctl(PR_SET_DUMPABLE, 1);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "read-only") == 0 && !DropRoot()) {
        std::fputs("store_child: cannot become nobody\n", stderr);
        return 2;
    }
    const std::string folder = argc >= 3 ? argv[2] : "";
    if (argc == 5 && std::strcmp(argv[1], "play") == 0)
        return Play(folder, static_cast<unsigned>(std::atoi(argv[3])), std::atoi(argv[4]));
    if (argc == 4 && std::strcmp(argv[1], "record") == 0)
        return Record(folder, std::atoi(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "read-only") == 0)
        return ReadOnly(folder);
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0)
        return Hold(folder, false);
    if (argc == 4 && std::strcmp(argv[1], "hold") == 0 && std::strcmp(argv[3], "exclusive") == 0)
        return Hold(folder, true);
    if (argc == 3 && std::strcmp(argv[1], "open") == 0)
        return Open(folder);
    if (argc == 4 && std::strcmp(argv[1], "finish") == 0)
        return Finish(folder, static_cast<unsigned>(std::atoi(argv[3])));
    std::fputs("usage: store_child play FOLDER SEED STEPS | record FOLDER COUNT | read-only FOLDER | hold FOLDER [exclusive]"
               " | open FOLDER | finish FOLDER SEED\n",
               stderr);
    return 2;
}
