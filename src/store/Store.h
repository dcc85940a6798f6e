// Everything Fivora keeps between runs — the game in progress, the settings and the player's record — in one SQLite database.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "pento/GameState.h"
#include "store/BoardKey.h"

namespace store {

enum class TOpenResult {
    Ready,        // our database, as it was left
    Created,      // there was none: a new one
    SetAside,     // the file could not be read: moved to KeptAs, and a new one made
    CannotWrite,  // nothing can be saved this run; what can be read still is
};

struct TOpened {
    TOpenResult Result = TOpenResult::CannotWrite;
    // Where an unreadable file was moved (with its -wal and -shm files);
    // empty when none was. Set with CannotWrite too when the new database
    // could not be made after the move.
    QString KeptAs;
};

struct TLoaded {
    // None when no game is saved, or the saved one was dropped.
    std::optional<pento::TGameState> Game;
    // The saved game was no game of this program. The database as it was
    // is copied to KeptAs, and then the game (only) is deleted from it;
    // when the copy cannot be made, KeptAs is empty and nothing is deleted.
    bool Dropped = false;
    QString KeptAs;
};

// A board the player completed.
struct TSolve {
    pento::TBoard Board;
    int Number = 0;       // its solution number, 1 and up
    QDateTime At;         // when, in UTC
    std::int64_t Ms = 0;  // the time spent on it
    bool Helped = false;  // a hint or a solve put a piece down
};

struct TRecorded {
    bool New = false;  // the record had no completion of this number on this board before
    int Found = 0;     // the distinct solutions of the board in the record now
};

// A completion in the record, of a board the caller knows.
struct TFind {
    int Number = 0;
    QDateTime At;
    std::int64_t Ms = 0;
    bool Helped = false;
    bool operator==(const TFind&) const = default;
};

// A challenge the player completed.
struct TChallengeSolve {
    QString Code;
    QDateTime At;  // UTC
    std::int64_t Ms = 0;
    bool Helped = false;
    QDate Daily;  // the day of a daily challenge; null for any other challenge
};

struct TStoreData;

// The database folder/fivora.db, opened by Open(). Several stores may use
// one file at once, in one process or in several: SQLite locks it, and a
// store that finds the game written by another since its own last save
// writes the whole game again. A store is used from the thread that made
// it, and needs a QCoreApplication (Qt loads the SQLite driver through it).
// Whatever fails, nothing throws: a read gives nothing, a write false.
class TStore {
public:
    explicit TStore(const QString& folder);
    ~TStore();
    TStore(const TStore&) = delete;
    TStore& operator=(const TStore&) = delete;

    // Opens the database, making the folder and the file when missing.
    // Called again, it opens anew.
    TOpened Open();
    QString Path() const;
    // Whether writes can succeed: false before Open, after CannotWrite, and
    // after a write failed for any other reason than another writer holding
    // the lock too long. Every write returns at once while it is false.
    bool Writable() const;

    TLoaded LoadGame();
    // Writes the state in one transaction, only what differs from the last
    // state this store wrote or loaded (a changed step is rewritten, steps
    // after the last deleted). False when it could not be written, or when
    // the state is no game (TPentoGame::Check).
    bool SaveGame(const pento::TGameState& state);

    // Adds the completion to the record; none when it could not be written
    // (or is no completion: a board that is not Shaped(), a number below 1).
    std::optional<TRecorded> RecordSolved(const TSolve& solve);
    // The first completion of each solution number of the board, in number order.
    std::vector<TFind> Finds(const pento::TBoard& board) const;
    // The fastest completion of the board without help.
    std::optional<TFind> BestTime(const pento::TBoard& board) const;

    // False when it could not be written, or the code is empty.
    bool RecordChallenge(const TChallengeSolve& solve);
    // The distinct challenge codes completed.
    int ChallengesSolved() const;
    // The days in a row, ending today (or yesterday while today has none),
    // on which a daily challenge was completed.
    int DailyStreak(QDate today) const;

    std::optional<QString> Setting(const QString& key) const;
    bool SetSetting(const QString& key, const QString& value);

    // The first line of PRAGMA integrity_check: "ok" for a sound database;
    // empty when there is no database to ask.
    QString Integrity() const;

private:
    std::unique_ptr<TStoreData> data;
};

}  // namespace store
