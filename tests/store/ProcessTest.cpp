// The store across processes: two recording at once, and one killed at any moment while it saves.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "store/Store.h"
#include "support/ScriptedGame.h"
#include "support/StoreFiles.h"

using pento::TGameState;
using store::TOpenResult;
using store::TStore;

namespace {

constexpr std::int64_t LogLimit = 1 << 20;

std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The number after "saved " in a line of the child's, or 0.
int SavedIn(const std::string& line)
{
    return line.rfind("saved ", 0) == 0 ? std::atoi(line.c_str() + 6) : 0;
}

}  // namespace

// Both keep every row they record, and each solution is new to exactly one
// of them: the parent records 1 up to Count while the child records Count
// down to 1, each pausing a millisecond between, as no player records
// faster. A write that meets the other's lock is tried again, as the
// window's writer does.
TEST(StoreProcessTest, TwoProcessesRecordingAtOnceKeepEveryRow)
{
    constexpr int Count = 150;
    support::TTempDir dir;
    const std::string folder = dir.File("data");
    TStore db(folder);
    ASSERT_EQ(db.Open().Result, TOpenResult::Created);
    support::TChild child(STORE_CHILD, {"record", folder, std::to_string(Count)});
    ASSERT_EQ(child.ReadLine(), "open Ready");
    std::set<int> parentNew;
    for (int n = 1; n <= Count; ++n) {
        std::optional<store::TRecorded> recorded;
        for (int attempt = 0; attempt < 100 && !recorded; ++attempt) {
            if (!(recorded = db.RecordSolved({pento::Board6x10, n, NowMs(), n, false}))) {
                ASSERT_EQ(db.LastWriteError(), store::TWriteError::Busy) << n;
            }
        }
        ASSERT_TRUE(recorded) << n;
        if (recorded->New)
            parentNew.insert(n);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::set<int> childNew;
    while (const std::optional<std::string> line = child.ReadLine()) {
        ASSERT_EQ(line->rfind("new ", 0), 0u) << *line;
        childNew.insert(std::atoi(line->c_str() + 4));
    }
    ASSERT_EQ(child.Wait(), 0) << child.Errors();
    for (int n = 1; n <= Count; ++n)
        EXPECT_EQ(parentNew.count(n) + childNew.count(n), 1u) << n;
    // They met: each found some new, which the other then found not new.
    EXPECT_FALSE(parentNew.empty());
    EXPECT_FALSE(childNew.empty());
    EXPECT_EQ(support::RawInteger(db.Path(), "SELECT count(*) FROM solved"), 2 * Count);
    EXPECT_EQ(db.Finds(pento::Board6x10).size(), static_cast<std::size_t>(Count));
    EXPECT_EQ(db.Integrity(), "ok");
}

// A child plays a seeded game, saying "saved K" after each save returned,
// and is killed with SIGKILL at a random moment. Then the file is sound and
// the saved game is the state after step K or K + 1 (the save in progress
// may or may not have committed), never anything else. Each round plays a
// new game over the last one's file.
TEST(StoreProcessTest, AProcessKilledAtAnyMomentLeavesTheLastOrTheNextState)
{
    constexpr int Rounds = 100;
    support::TTempDir dir;
    const std::string folder = dir.File("data");
    std::mt19937 rng(20240611);
    std::optional<TGameState> before;
    int killedAfterSaves = 0, killedEarly = 0, killedLate = 0, caughtInProgress = 0;
    for (int round = 0; round < Rounds; ++round) {
        const unsigned seed = 5000 + static_cast<unsigned>(round);
        int saved = 0;
        {
            support::TChild child(STORE_CHILD, {"play", folder, std::to_string(seed), "100000"});
            ASSERT_TRUE(child.Started());
            // Either, one time in six, some time from the start (the open, the
            // first saves), or once the child has said "saved J"; then up to 3 ms
            // more. One time in six J is large enough that SQLite's checkpoints
            // have run and may be running.
            const int kind = std::uniform_int_distribution<int>(0, 5)(rng);
            const bool early = kind == 0;
            const int wait = kind == 1 ? std::uniform_int_distribution<int>(600, 2000)(rng)
                                       : std::uniform_int_distribution<int>(0, 80)(rng);
            if (early) {
                std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300'000)(rng)));
                ++killedEarly;
            } else {
                while (saved < wait)
                    if (const std::optional<std::string> line = child.ReadLine())
                        saved = std::max(saved, SavedIn(*line));
                    else
                        break;
                ++killedAfterSaves;
                killedLate += saved >= 600;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
            child.Kill();
            ASSERT_EQ(child.Wait(), std::nullopt) << "round " << round << ": the child ended by itself";
            while (const std::optional<std::string> line = child.ReadLine())
                saved = std::max(saved, SavedIn(*line));
        }
        EXPECT_LT(support::FileSize(folder + "/fivora.db-wal"), LogLimit) << "round " << round;

        TStore db(folder);
        const TOpenResult opened = db.Open().Result;
        // Only the first round may find no database (killed before it was made).
        EXPECT_TRUE(opened == TOpenResult::Ready || (round == 0 && opened == TOpenResult::Created))
            << "round " << round;
        EXPECT_EQ(db.Integrity(), "ok") << "round " << round;
        const store::TLoaded loaded = db.LoadGame();
        EXPECT_FALSE(loaded.Dropped) << "round " << round;
        support::TScriptedGame game(pento::Board6x10, seed, 40);
        std::vector<TGameState> states;
        for (int k = 1; k <= saved + 1; ++k)
            states.push_back(game.Next());
        const std::optional<TGameState> last = saved == 0 ? before : states[static_cast<std::size_t>(saved - 1)];
        const TGameState& next = states.back();
        EXPECT_TRUE(loaded.Game == last || loaded.Game == next)
            << "round " << round << ", killed after saved " << saved << ": loaded "
            << testing::PrintToString(loaded.Game);
        caughtInProgress += loaded.Game == next && !(loaded.Game == last);
        before = loaded.Game;
    }
    // The moments were spread: some kills came early, most after saves.
    EXPECT_GT(killedEarly, 0);
    EXPECT_GT(killedAfterSaves, Rounds / 2);
    EXPECT_GT(killedLate, 0);
    std::printf("kills: %d early, %d after saves (%d after 600 or more); %d found the save in progress committed\n",
                killedEarly, killedAfterSaves, killedLate, caughtInProgress);
}

// Players whose game is killed again and again, with no clean exit between
// (which would fold the log into the file): the log does not grow with them.
TEST(StoreProcessTest, KilledAgainAndAgainWithNoCleanExitTheLogStaysSmall)
{
    constexpr int Rounds = 8;
    support::TTempDir dir;
    const std::string folder = dir.File("data");
    std::int64_t largest = 0;
    for (int round = 0; round < Rounds; ++round) {
        support::TChild child(STORE_CHILD, {"play", folder, std::to_string(700 + round), "100000"});
        int saved = 0;
        while (saved < 400)
            if (const std::optional<std::string> line = child.ReadLine())
                saved = std::max(saved, SavedIn(*line));
            else
                break;
        child.Kill();
        child.Wait();
        ASSERT_GE(saved, 400) << "round " << round << ": " << child.Errors();
        largest = std::max(largest, support::FileSize(folder + "/fivora.db-wal"));
    }
    EXPECT_GT(largest, 0);
    EXPECT_LT(largest, LogLimit);
    TStore db(folder);
    EXPECT_EQ(db.Open().Result, TOpenResult::Ready);
    EXPECT_EQ(db.Integrity(), "ok");
    EXPECT_TRUE(db.LoadGame().Game);
}

// A find and the step that made it are one transaction: a child whose keeper
// is killed a random moment after it starts writing them leaves both or
// neither, never the finished game without its find, whatever the moment.
TEST(StoreProcessTest, AKillWhileAFindIsWrittenLeavesTheFindAndItsGameOrNeither)
{
    constexpr int Rounds = 40;
    std::mt19937 rng(31);
    int both = 0, neither = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        support::TTempDir dir;
        const std::string folder = dir.File("data");
        const unsigned seed = 900 + static_cast<unsigned>(round);
        support::TChild child(STORE_CHILD, {"finish", folder, std::to_string(seed)});
        ASSERT_EQ(child.ReadLine(), "ready") << child.Errors();
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(rng));
        EXPECT_TRUE(support::KillOnWrite(child.Pid(), folder + "/fivora.db-wal", delay, std::chrono::seconds(30),
                                         [&] { support::WriteBytes(folder + "/go", ""); }));
        EXPECT_EQ(child.Wait(), std::nullopt);

        support::TScriptedGame game(pento::Board6x10, seed, 40);
        TGameState before, after;
        for (int k = 1; k <= 21; ++k)
            (k <= 20 ? before : after) = game.Next();
        TStore db(folder);
        ASSERT_EQ(db.Open().Result, TOpenResult::Ready);
        const std::optional<TGameState> loaded = db.LoadGame().Game;
        const bool found = db.Finds(pento::Board6x10).size() == 1;
        EXPECT_TRUE(loaded == after || loaded == before);
        EXPECT_EQ(loaded == after, found);
        both += found && loaded == after;
        neither += !found && loaded == before;
    }
    std::printf("kills: %d after the find and its game were written, %d before\n", both, neither);
}

// A damaged file is repaired into a new one while the child that does it
// is killed at a random moment of the repair: there is a fivora.db all
// along, and the next start has everything the repair keeps, the file
// kept aside as it was, and no temporary file left.
TEST(StoreProcessTest, AKillDuringARepairLosesNothingTheRepairKeeps)
{
    support::TTempDir source;
    const std::string damaged = source.File("fivora.db");
    support::TScriptedGame game(pento::Board5x12, 12);
    TGameState saved;
    {
        TStore db(source.Path());
        ASSERT_EQ(db.Open().Result, TOpenResult::Created);
        for (int i = 0; i < 12; ++i)
            ASSERT_TRUE(db.SaveGame(saved = game.Next()));
        for (int n = 1; n <= 600; ++n)
            ASSERT_TRUE(db.RecordSolved({pento::Board5x12, n, NowMs(), n, false}));
    }
    // A page of the record's table past its first: the rows before and after
    // it read. Its index damaged too, so that the rows of that page are lost.
    const std::int64_t page = support::RawInteger(
        damaged, "SELECT pageno FROM dbstat WHERE name = 'solved' AND pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 2").value_or(0);
    ASSERT_GT(page, 0);
    const support::TTreeIds entries = support::IdsByPage(damaged, "solved_by_board", true);
    ASSERT_FALSE(entries.Entries.empty());
    ASSERT_TRUE(support::DamagePage(damaged, page));
    for (const auto& [index, ids] : entries.Entries)
        ASSERT_TRUE(support::DamagePage(damaged, index));
    const std::string bytes = support::FileBytes(damaged);

    // What a repair that is not killed keeps, and says it kept.
    std::size_t kept = 0;
    store::TOpened whole;
    {
        support::TTempDir dir;
        ASSERT_TRUE(support::WriteBytes(dir.File("fivora.db"), bytes));
        TStore db(dir.Path());
        whole = db.Open();
        ASSERT_EQ(whole.Result, TOpenResult::SetAside);
        ASSERT_TRUE(whole.Finds.Lost);
        ASSERT_EQ(db.LoadGame().Game, saved);
        kept = db.Finds(pento::Board5x12).size();
        ASSERT_GT(kept, 400u);
        ASSERT_LT(kept, 600u);
    }
    constexpr int Rounds = 30;
    std::mt19937 rng(77);
    int killedInRepair = 0, finishedAfter = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        support::TTempDir dir;
        const std::string folder = dir.File("data");
        ASSERT_TRUE(std::filesystem::create_directories(folder));
        ASSERT_TRUE(support::WriteBytes(folder + "/fivora.db", bytes));
        support::TChild child(STORE_CHILD, {"open", folder});
        // Every other round anywhere from the first write of the repaired
        // copy on, the others within a moment of the file being kept aside,
        // where the repaired copy takes its place.
        if (round % 2 == 0) {
            const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(rng));
            support::KillOnWrite(child.Pid(), folder + "/fivora.db.new-*", delay, std::chrono::seconds(30));
        } else {
            const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400)(rng));
            support::KillOnWrite(child.Pid(), folder + "/fivora.db.broken-*", delay, std::chrono::seconds(30), {},
                                 support::TFileEvent::Named);
        }
        const bool killed = child.Wait() == std::nullopt;
        killedInRepair += killed;
        EXPECT_TRUE(support::Exists(folder + "/fivora.db"));

        TStore db(folder);
        const store::TOpened opened = db.Open();
        EXPECT_TRUE(opened.Result == TOpenResult::Ready || opened.Result == TOpenResult::SetAside);
        // A repair finished from what the killed one left says what it said.
        if (opened.Result == TOpenResult::SetAside) {
            EXPECT_TRUE(opened.Finds == whole.Finds && opened.Challenges == whole.Challenges);
            EXPECT_EQ(opened.LostRecord, whole.LostRecord);
            ++finishedAfter;
        }
        EXPECT_EQ(db.LoadGame().Game, saved);
        EXPECT_EQ(db.Finds(pento::Board5x12).size(), kept);
        EXPECT_EQ(db.Integrity(), "ok");
        int keptAside = 0;
        for (const std::string& name : support::FileNames(folder)) {
            EXPECT_EQ(name.find(".new-"), std::string::npos) << name;
            if (support::IsBrokenName(folder, folder + "/" + name, keptAside + 1)) {
                ++keptAside;
                EXPECT_TRUE(support::FileBytes(folder + "/" + name) == bytes) << name;
            }
        }
        EXPECT_GE(keptAside, 1);
    }
    EXPECT_GT(killedInRepair, Rounds / 2);
    std::printf("repairs killed: %d; set aside at the next start: %d\n", killedInRepair, finishedAfter);
}
