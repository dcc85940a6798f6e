// What a session needs from outside: tiling tables, the player's record, the time and answers to questions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "pento/Board.h"
#include "pento/GameState.h"
#include "solve/Challenge.h"
#include "solve/Table.h"

namespace play {

// The tiling tables, built wherever the front end likes (a worker thread,
// or at once). A table handed out stays alive while anyone holds it.
class TTables {
public:
    virtual ~TTables() = default;
    // The board's table when it is built; otherwise null, and a build starts
    // unless one is under way or the last ran out of memory. The front end
    // calls TSession::TablesReady when a build ends.
    virtual std::shared_ptr<const solve::TTilingTable> Table(const pento::TBoard& board) = 0;
    // The last build ran out of memory; nothing is built until Retry.
    virtual bool OutOfMemory() const = 0;
    virtual void Retry() = 0;
};

// Builds every table at once, on the caller's thread: for tests and tools.
class TTablesNow final : public TTables {
public:
    std::shared_ptr<const solve::TTilingTable> Table(const pento::TBoard& board) override;
    bool OutOfMemory() const override { return false; }
    void Retry() override {}
};

// A board the player filled.
struct TFind {
    pento::TBoard Board;
    int Number = 0;  // its solution number, 1 and up
    std::int64_t Ms = 0;
    bool Helped = false;
    // The solution's canonical text (SolutionText), its identity in the record.
    std::string Solution = {};
    bool operator==(const TFind&) const = default;
};

// The letters of a board's solution, row by row, in its canonical form:
// what the record keeps of a find. None for a number the board has no
// solution of. Builds the board's table when it is not built: for a thread
// that may wait.
std::optional<std::string> SolutionText(const pento::TBoard& board, int number);

struct TRecorded {
    bool New = false;  // no completion of this number on this board before
    int Found = 0;     // the board's distinct solutions in the record now
    bool operator==(const TRecorded&) const = default;
};

// A challenge the player finished.
struct TChallengeDone {
    std::string Code;
    std::int64_t Ms = 0;
    bool Helped = false;
    std::string Daily;  // "YYYY-MM-DD" of a daily challenge; empty otherwise
    bool operator==(const TChallengeDone&) const = default;
};

// What the game keeps between runs. Each call may fail; a failure is no
// reason to stop playing.
class TRecord {
public:
    virtual ~TRecord() = default;
    virtual std::optional<TRecorded> RecordFind(const TFind& find) = 0;
    virtual bool RecordChallenge(const TChallengeDone& done) = 0;
    // Days in a row, ending today (or yesterday while today has none), with
    // a daily challenge finished.
    virtual int DailyStreak(const solve::TDate& today) = 0;
    // False when the game could not be kept and will not be soon.
    virtual bool SaveGame(const pento::TGameState& state) = 0;
    // Writes given between Hold and Release (which nest) are kept together,
    // all or none: a find and the game that made it.
    virtual void Hold() {}
    virtual void Release() {}
};

// Time, given from outside so that tests set it.
class TClock {
public:
    virtual ~TClock() = default;
    // Milliseconds from any fixed moment, never going back.
    virtual std::int64_t NowMs() = 0;
    // The player's local date.
    virtual solve::TDate Today() = 0;
};

// The questions a session may ask before it acts; only yes goes on, and
// nothing changes before the answer.
enum class TQuestion {
    ChangeGrid,         // a Grid menu item, always asked
    ReplaceByPaste,     // the rest only when pieces the player put down would go
    ReplaceByChallenge,
    ReplaceByDaily,
    ReplaceByCode,
    ReplaceBySolution,
};

class TAsk {
public:
    virtual ~TAsk() = default;
    virtual bool Confirm(TQuestion question) = 0;
};

}  // namespace play
