// Everything Fivora keeps between runs — the game in progress, the preferences and the player's record — in one SQLite database.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pento/GameState.h"
#include "store/BoardKey.h"

namespace store {

enum class TOpenResult {
    Ready,        // our database, as it was left (brought up to this build's format when older)
    Created,      // there was none: a new one
    SetAside,     // the file was not ours or damaged: moved to KeptAs, and a new one made with what could be read
    CannotWrite,  // nothing can be saved this run; what can be read still is
    Newer,        // a newer build's database: read as it is, never written
};

// How much of one table of the record a file set aside gave the new database.
struct TKept {
    int Kept = 0;
    // The best estimate of the rows the file held: the distinct ids its
    // pages and indexes show, or the highest of them if more (rows of the
    // record are never deleted, and ids grow by one).
    int Total = 0;
    // Rows were lost: fewer kept than the estimate, or the table could not
    // be read and nothing of it was seen (then Total is 0).
    bool Lost = false;
    bool operator==(const TKept&) const = default;
};

struct TOpened {
    TOpenResult Result = TOpenResult::CannotWrite;
    // Where a file that could not be used as it was was moved (with its
    // -wal and -shm files); empty when none was. Set with CannotWrite too
    // when the new database could not be made after the move.
    std::string KeptAs;
    // What of the file set aside did not make it into the new database: the
    // saved game, and any of the record (completions and challenges). A file
    // that was no database of ours at all counts as both lost, its finds and
    // challenges as lost and not counted.
    bool LostGame = false;
    bool LostRecord = false;
    TKept Finds;
    TKept Challenges;
};

struct TLoaded {
    // None when no game is saved, or the saved one was dropped.
    std::optional<pento::TGameState> Game;
    // The saved game was no game of this program. The database as it was
    // is copied to KeptAs, and then the game (only) is deleted from it;
    // when the copy cannot be made, KeptAs is empty and nothing is deleted.
    bool Dropped = false;
    std::string KeptAs;
};

// A board the player completed. Times are milliseconds since 1970 UTC.
struct TSolve {
    pento::TBoard Board;
    int Number = 0;          // its solution number, 1 and up
    std::int64_t AtMs = 0;   // when
    std::int64_t Ms = 0;     // the time spent on it
    bool Helped = false;     // a hint or a solve put a piece down
    // The solution's canonical text: its letters row by row in the board's
    // canonical image ('#' for a hole), the solution's identity in the
    // record. Empty when not known: the number stands for it then.
    std::string Solution = {};
};

struct TRecorded {
    bool New = false;  // the record had no completion of this solution on this board before
    int Found = 0;     // the distinct solutions of the board in the record now
};

// A completion in the record, of a board the caller knows.
struct TFind {
    int Number = 0;
    std::int64_t AtMs = 0;
    std::int64_t Ms = 0;
    bool Helped = false;
    // Its solution's text, or its number's when the record has one; empty when not known.
    std::string Solution = {};
    bool operator==(const TFind&) const = default;
};

// A challenge the player completed.
struct TChallengeSolve {
    std::string Code;
    std::int64_t AtMs = 0;
    std::int64_t Ms = 0;
    bool Helped = false;
    std::string Daily;  // "YYYY-MM-DD" of a daily challenge; empty for any other challenge
};

// Why the last write failed, so that a caller knows whether to try again.
enum class TWriteError {
    None,      // the last write succeeded
    Busy,      // another connection held the lock: soon again
    Full,      // no room on the disk (or over the file size limit)
    ReadOnly,  // the file, the folder or this store cannot be written
    Other,     // anything else, damage found while writing included
};

// Writes made together, in one transaction: the record first, the game last.
struct TWrites {
    std::vector<TSolve> Solves;
    std::vector<TChallengeSolve> Challenges;
    std::map<std::string, std::string> Preferences;
    std::optional<pento::TGameState> Game;
    bool Empty() const { return Solves.empty() && Challenges.empty() && Preferences.empty() && !Game; }
};

struct TStoreData;

// The database folder/fivora.db, opened by Open(). Several stores may use
// one file at once, in one process or in several: SQLite locks it, and a
// store that finds the game written by another since its own last save
// writes the whole game again. A store may be made on one thread and used
// on another, one thread at a time. Whatever fails, nothing throws: a read
// gives nothing, a write false; a failed write leaves nothing half done,
// and the next write tries again.
class TStore {
public:
    explicit TStore(const std::string& folder);
    ~TStore();
    TStore(const TStore&) = delete;
    TStore& operator=(const TStore&) = delete;

    // Opens the database, making the folder and the file when missing, and
    // bringing an older format up to this build's. Called again, it opens anew.
    // `checked`: another store of this process has just opened the file,
    // so its pages and schema need no second look.
    TOpened Open(bool checked = false);
    std::string Path() const;
    // Whether writes can be tried: false before Open, after CannotWrite and
    // for a Newer file, and then every write returns false at once.
    bool Writable() const;
    // Why the last write failed; None after one that succeeded.
    TWriteError LastWriteError() const;

    TLoaded LoadGame();
    // Writes the state in one transaction, only what differs from the last
    // state this store wrote or loaded (a changed step is rewritten, steps
    // after the last deleted). False when it could not be written, or when
    // the state is no game (TPentoGame::Check).
    bool SaveGame(const pento::TGameState& state);

    // All of the writes, or none: false when they could not be made. A
    // solve, challenge or game that Refused() is left out, and the rest
    // written. A write that holds any of the record or a preference is
    // flushed to the disk before this returns; a game alone may wait for
    // the next flush (a power cut may undo it, never tear it).
    bool Write(const TWrites& writes);
    // Input that no write would ever take.
    static bool Refused(const TSolve& solve);
    static bool Refused(const TChallengeSolve& solve);

    // Adds the completion to the record; none when it could not be written
    // (or Refused()).
    std::optional<TRecorded> RecordSolved(const TSolve& solve);
    // The first completion of each solution of the board, in number order.
    // A completion without a solution text is the solution its number is.
    std::vector<TFind> Finds(const pento::TBoard& board) const;
    // The fastest completion of the board without help.
    std::optional<TFind> BestTime(const pento::TBoard& board) const;

    // False when it could not be written, the code is empty or the day is
    // neither empty nor a day as YYYY-MM-DD.
    bool RecordChallenge(const TChallengeSolve& solve);
    // The distinct challenge codes completed.
    int ChallengesSolved() const;
    std::set<std::string> ChallengeCodes() const;
    // The days (YYYY-MM-DD) on which a daily challenge was completed.
    std::set<std::string> DailyDays() const;
    // The days in a row, ending today (or yesterday while today has none),
    // on which a daily challenge was completed; today as YYYY-MM-DD.
    int DailyStreak(const std::string& today) const;

    // The boards of completions that have no solution text yet (kept by an
    // older version), and their texts filled in from their numbers; a
    // number text() does not know stays without one.
    std::vector<pento::TBoard> Unnamed() const;
    bool NameFinds(const pento::TBoard& board, const std::function<std::optional<std::string>(int number)>& text);

    std::optional<std::string> Preference(const std::string& key) const;
    bool SetPreference(const std::string& key, const std::string& value);
    std::map<std::string, std::string> Preferences() const;

    // Cuts the write-ahead log back when it grew past its limit while
    // another program read the file (which keeps SQLite from starting it
    // over), unless one still reads. Whether the log is within its limit now.
    bool CutLog();

    // The first line of PRAGMA integrity_check: "ok" for a sound database;
    // empty when there is no database to ask.
    std::string Integrity() const;

private:
    std::unique_ptr<TStoreData> data;
};

// The days in a row, ending today (or yesterday while today has none), among
// days as YYYY-MM-DD; days after today and text that is no day count for nothing.
int Streak(const std::set<std::string>& days, const std::string& today);

// The schema version this build writes (PRAGMA user_version).
int SchemaVersion();

}  // namespace store
