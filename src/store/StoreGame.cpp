// The game in progress: saved step by step, only what changed, and loaded back only when it is a game.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <limits>

#include "pento/Game.h"
#include "store/GameText.h"
#include "store/StoreOpen.h"

namespace store {

namespace {

using pento::TGameState;

// No history is near this long; a count beyond it is garbage.
constexpr std::int64_t MaxSteps = 10'000'000;

// SQLite changes this number when another connection commits to the file and leaves it alone for
// commits of this one, so two equal readings on the same connection mean nobody else wrote in
// between.
std::optional<std::int64_t> DataVersion(TDb& db)
{
    TRows rows = db.Query("PRAGMA data_version");
    return rows.Next() ? rows.Integer(0) : std::nullopt;
}

// Both ends are allowed, and a missing value is out of any range, so a caller may dereference what
// passed.
bool InRange(const std::optional<std::int64_t>& v, std::int64_t low, std::int64_t high)
{
    return v && *v >= low && *v <= high;
}

// Short printable text, as codes and dates are.
bool PlainText(const std::optional<std::string>& text)
{
    // A missing text fails, while an empty one passes; the loop refuses the space too.
    if (!text || text->size() > 64)
        return false;
    for (const char c : *text)
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    return true;
}

struct TRead {
    TGameRead Game;
    std::int64_t DataVersion = -1;
};

// The game's rows and the data version they were read at, in one snapshot.
std::optional<TRead> ReadGame(TDb& db)
{
    // Without the transaction another process could commit between the two reads, and the version
    // would then vouch for rows that were not the ones read.
    if (!db.Exec("BEGIN"))
        return std::nullopt;
    std::optional<TGameRead> game = ReadGameRows(db);
    const std::optional<std::int64_t> version = game ? DataVersion(db) : std::nullopt;
    db.Exec("COMMIT");
    if (!version)
        return std::nullopt;
    return TRead{std::move(*game), *version};
}

// Copies the database, as it is, to a free broken name; empty when it could not.
std::string CopyAside(TStoreData& d)
{
    namespace fs = std::filesystem;
    // Everything into the file first, so that usually the file alone is the database.
    d.Db.ExecOnce("PRAGMA wal_checkpoint(TRUNCATE)");
    // An open read keeps checkpoints from writing into the file while it
    // is copied; the WAL, if another process wrote one meanwhile, goes too.
    if (!d.Db.Exec("BEGIN") || !d.Db.IntegerOnce("SELECT count(*) FROM sqlite_schema")) {
        // BEGIN alone takes no snapshot; the count is the first read, which does. If it fails, the
        // transaction may still be open and has to be ended.
        d.Db.Exec("ROLLBACK");
        return {};
    }
    std::string kept;
    // A name can be taken between BrokenName and the copy; copy_options::none then refuses to
    // overwrite it, and the next round asks for another. A copy that fails with no file at that
    // name ends the loop.
    for (int round = 0; round < 100 && kept.empty(); ++round) {
        const std::string name = BrokenName(d.Path, Today());
        std::error_code error;
        if (!fs::copy_file(d.Path, name, fs::copy_options::none, error)) {
            if (Present(name))
                continue;
            break;
        }
        const std::string wal = d.Path + "-wal";
        // Commits still in the WAL are missing from the file, so a copy without them is removed
        // rather than kept. The WAL takes the copy's name plus -wal, where SQLite looks for it.
        if (FileSize(wal) > 0 && !fs::copy_file(wal, name + "-wal", fs::copy_options::none, error)) {
            Remove(name);
            break;
        }
        kept = name;
    }
    d.Db.Exec("COMMIT");
    if (!kept.empty()) {
        SyncFile(kept);
        SyncFolder(d.Folder);
    }
    return kept;
}

// Brings the remembered game to the state, copying only the steps that changed.
void Remember(TStoreData& d, const TGameState& state, bool whole)
{
    if (whole || !d.Written) {
        d.Written = state;
        return;
    }
    TGameState& w = *d.Written;
    w.Steps.resize(state.Steps.size());
    for (std::size_t i = 0; i < state.Steps.size(); ++i)
        if (w.Steps[i] != state.Steps[i])
            w.Steps[i] = state.Steps[i];
    // A field of the state left out here would stay old in Written, and SaveGame's comparison
    // could then take a changed game for one already saved.
    w.Board = state.Board;
    w.ChoosingHoles = state.ChoosingHoles;
    w.Step = state.Step;
    w.Orientations = state.Orientations;
    w.Helped = state.Helped;
    w.Locked = state.Locked;
    w.ElapsedMs = state.ElapsedMs;
    w.Challenge = state.Challenge;
    w.Daily = state.Daily;
}

std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::optional<TGameRead> ReadGameRows(TDb& db)
{
    TGameRead read;
    std::optional<std::string> boardKey, orientationsText, challenge, daily;
    std::optional<std::int64_t> choosing, step, steps, helped, locked, elapsed;
    {
        TRows game = db.Query(
            "SELECT board, choosing, step, steps, orientations, helped, locked, elapsed_ms, challenge, daily FROM game"
            " WHERE id = 1");
        // Next is false both at the end and on an error, and Failed tells them apart: no row means
        // a store without a game, which is None.
        if (!game.Next())
            return game.Failed() ? std::nullopt : std::optional<TGameRead>(read);
        boardKey = game.Text(0);
        choosing = game.Integer(1);
        step = game.Integer(2);
        steps = game.Integer(3);
        orientationsText = game.Text(4);
        helped = game.Integer(5);
        locked = game.Integer(6);
        elapsed = game.Integer(7);
        challenge = game.Text(8);
        daily = game.Text(9);
    }
    // Set before the checks, so that returning read at any point from here on says garbage unless
    // the last check raises it to Game.
    read.Found = TFound::Garbage;
    const std::optional<pento::TBoard> board = boardKey ? ParseBoardKey(*boardKey) : std::nullopt;
    const auto orientations = orientationsText ? ParseOrientations(*orientationsText) : std::nullopt;
    // The order matters: steps must have passed before *steps is read for the bound of step. With
    // steps at 5, step may be 0 to 4.
    if (!board || !InRange(choosing, 0, 1) || !InRange(steps, 1, MaxSteps) || !InRange(step, 0, *steps - 1) ||
        !orientations || !InRange(helped, 0, 1) || !InRange(locked, 0, (1 << pento::PieceCount) - 1) ||
        !InRange(elapsed, 0, std::numeric_limits<std::int64_t>::max()) || !PlainText(challenge) || !PlainText(daily))
        return read;
    TGameState& s = read.State;
    s.Board = *board;
    s.ChoosingHoles = *choosing != 0;
    s.Step = static_cast<int>(*step);
    s.Orientations = *orientations;
    s.Helped = *helped != 0;
    s.Locked = static_cast<unsigned>(*locked);
    s.ElapsedMs = *elapsed;
    s.Challenge = *challenge;
    s.Daily = *daily;
    s.Steps.clear();
    TRows rows = db.Query("SELECT number, pieces FROM step ORDER BY number");
    bool good = true;
    while (good && rows.Next()) {
        const std::optional<std::int64_t> number = rows.Integer(0);
        const std::optional<std::string> text = rows.Text(1);
        auto pieces = text ? ParseStep(*text) : std::nullopt;
        // Rows must count 0, 1, 2 without a gap: for 0, 1, 3 the third row finds a size of 2 and
        // fails. A row numbered at or past steps fails too, so surplus rows make the game garbage.
        good = number && *number == static_cast<std::int64_t>(s.Steps.size()) && *number < *steps && pieces;
        if (good)
            s.Steps.push_back(std::move(*pieces));
    }
    // An error after good rows says nothing against the game, and calling it garbage would let
    // LoadGame delete it. Once a bad row was seen, the verdict stands.
    if (rows.Failed() && good)
        return std::nullopt;
    if (good && static_cast<std::int64_t>(s.Steps.size()) == *steps &&
        pento::TPentoGame::Check(s) == pento::TStateProblem::None)
        read.Found = TFound::Game;
    return read;
}

bool WriteGameRows(TDb& db, const TGameState& state, const TGameState* old)
{
    bool ok = old || db.Exec("DELETE FROM step");
    const std::size_t count = state.Steps.size();
    for (std::size_t i = 0; ok && i < count; ++i)
        if (!old || i >= old->Steps.size() || old->Steps[i] != state.Steps[i])
            ok = db.Exec("INSERT OR REPLACE INTO step (number, pieces) VALUES (?, ?)",
                         {static_cast<std::int64_t>(i), StepText(state.Steps[i])});
    // With 5 steps written before and 3 now, of which step 2 changed, the loop writes row 2 and
    // this removes rows 3 and 4. Left there, they would make ReadGameRows refuse the game.
    if (ok && old && count < old->Steps.size())
        ok = db.Exec("DELETE FROM step WHERE number >= ?", {static_cast<std::int64_t>(count)});
    return ok && db.Exec("INSERT OR REPLACE INTO game (id, board, choosing, step, steps, orientations, helped, locked,"
                         " elapsed_ms, saved_at, challenge, daily) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {store::BoardKey(state.Board), state.ChoosingHoles ? 1 : 0, state.Step,
                          static_cast<std::int64_t>(count), OrientationsText(state.Orientations), state.Helped ? 1 : 0,
                          static_cast<std::int64_t>(state.Locked), state.ElapsedMs, NowMs(), state.Challenge,
                          state.Daily});
}

TLoaded TStore::LoadGame()
{
    TStoreData& d = *data;
    TLoaded loaded;
    if (!d.Readable)
        return loaded;
    const std::optional<TRead> read = ReadGame(d.Db);
    if (!read || read->Game.Found == TFound::None)
        return loaded;
    if (read->Game.Found == TFound::Game) {
        loaded.Game = read->Game.State;
        // Kept together with the version, so that the next save writes only the steps that differ
        // as long as no other connection commits.
        d.Written = read->Game.State;
        d.DataVersion = read->DataVersion;
        return loaded;
    }
    loaded.Dropped = true;
    if (!d.Writable)
        return loaded;
    loaded.KeptAs = CopyAside(d);
    // Nothing is deleted unless a copy was made first.
    if (loaded.KeptAs.empty() || !d.Begin())
        return loaded;
    // Unless another window saved its game meanwhile, which is no garbage.
    const std::optional<std::int64_t> version = DataVersion(d.Db);
    bool ok = version.has_value();
    if (ok && *version == read->DataVersion)
        ok = d.Db.Exec("DELETE FROM step") && d.Db.Exec("DELETE FROM game");
    d.End(ok);
    // With nothing remembered, the next save writes the whole game.
    d.Written.reset();
    return loaded;
}

std::optional<TGameWritten> WriteGame(TStoreData& d, const TGameState& state)
{
    const std::optional<std::int64_t> version = DataVersion(d.Db);
    if (!version)
        return std::nullopt;
    // Rows another connection wrote since are not what Written says.
    const bool whole = !d.Written || *version != d.DataVersion;
    if (!WriteGameRows(d.Db, state, whole ? nullptr : &*d.Written))
        return std::nullopt;
    // This store's own commit does not change the version, so the value returned still holds for
    // the next save.
    return TGameWritten{*version, whole};
}

void GameCommitted(TStoreData& d, const TGameState& state, const std::optional<TGameWritten>& written)
{
    // Forgetting makes the next WriteGame write the whole game, which does not depend on what the
    // rows hold by then.
    if (!written) {
        d.Written.reset();
        return;
    }
    Remember(d, state, written->Whole);
    d.DataVersion = written->DataVersion;
}

bool TStore::SaveGame(const TGameState& state)
{
    TStoreData& d = *data;
    if (!d.Writable) {
        d.LastWriteError = TWriteError::ReadOnly;
        return false;
    }
    if (d.Written && *d.Written == state) {
        d.LastWriteError = TWriteError::None;
        return true;
    }
    // ReadGameRows makes the same check, so a state that fails it would come back as garbage.
    if (pento::TPentoGame::Check(state) != pento::TStateProblem::None) {
        d.LastWriteError = TWriteError::Other;
        return false;
    }
    if (!d.Begin())
        return false;
    std::optional<TGameWritten> written = WriteGame(d, state);
    if (!d.End(written.has_value()))
        written.reset();
    GameCommitted(d, state, written);
    return written.has_value();
}

}  // namespace store
