// What a session tells its front end: the status notes as facts, and what each command changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "pento/Game.h"
#include "play/Ports.h"
#include "solve/Challenge.h"
#include "solve/Position.h"

namespace play {

namespace note {

// A full board: solution Number of Distinct; Find when this step made it a
// find of the record (none for a board filled before, or no record).
struct TSolved {
    int Number = 0;
    int Distinct = 0;
    std::optional<TRecorded> Find;
    bool operator==(const TSolved&) const = default;
};
// The ways to finish, asked for; zero has TBlocked instead when it can.
struct TWays {
    std::int64_t Ways = 0;
    bool operator==(const TWays&) const = default;
};
// No way to finish; taking Pieces (bit n for piece n) off leaves Ways.
// Pieces is zero when no set of the player's pieces would do.
struct TBlocked {
    unsigned Pieces = 0;
    std::int64_t Ways = 0;
    bool operator==(const TBlocked&) const = default;
};
// The challenge on the board is finished; Streak counts the days in a row
// of a daily one finished in this session (0 otherwise).
struct TChallengeSolved {
    std::int64_t Ms = 0;
    bool Helped = false;
    int Streak = 0;
    bool operator==(const TChallengeSolved&) const = default;
};
// Holes being chosen: Left still to choose.
struct THolesLeft {
    int Left = 0;
    bool operator==(const THolesLeft&) const = default;
};
// Four holes chosen: the board's distinct solutions (0: move a hole).
struct THoleCount {
    int Distinct = 0;
    bool operator==(const THoleCount&) const = default;
};
// The holes chosen already leave no way to place the rest for a solution.
struct TMoveHole {
    bool operator==(const TMoveHole&) const = default;
};
struct TPasteError {
    solve::TParseError Error;
    bool operator==(const TPasteError& o) const
    {
        return Error.Problem == o.Error.Problem && Error.Line == o.Error.Line && Error.Column == o.Error.Column;
    }
};
struct TCodeError {
    std::string Code;
    solve::TCodeProblem Problem = solve::TCodeProblem::None;
    bool operator==(const TCodeError&) const = default;
};
struct TNoChallenge {
    bool operator==(const TNoChallenge&) const = default;
};
struct TChooseHolesFirst {
    bool operator==(const TChooseHolesFirst&) const = default;
};
struct TOutOfMemory {
    bool operator==(const TOutOfMemory&) const = default;
};

}  // namespace note

// The status bar's section: nothing, or one fact.
using TNote = std::variant<std::monostate, note::TSolved, note::TWays, note::TBlocked, note::TChallengeSolved,
                           note::THolesLeft, note::THoleCount, note::TMoveHole, note::TPasteError, note::TCodeError,
                           note::TNoChallenge, note::TChooseHolesFirst, note::TOutOfMemory>;

namespace keep {

// Writes wait for the store (a lock held, a full disk, a folder that cannot
// be written): they are tried again, and nothing is lost while the program runs.
struct TNotSaving {
    bool operator==(const TNotSaving&) const = default;
};
// What waited is written after all.
struct TSavedAgain {
    bool operator==(const TSavedAgain&) const = default;
};
// The file was written by a newer version: it is read and never written.
struct TNewerFile {
    bool operator==(const TNewerFile&) const = default;
};
// Nothing can be saved this run.
struct TCannotWrite {
    bool operator==(const TCannotWrite&) const = default;
};
// How much of one table of the record came through: Kept of the best
// estimate of how many there were; Lost with a Total of 0 when none could
// be read or counted.
struct TTally {
    int Kept = 0;
    int Total = 0;
    bool Lost = false;
    bool operator==(const TTally&) const = default;
};
// The file could not be used as it was: what could be read was kept, the
// file itself set aside as KeptAs; what of it was lost. A file that was no
// database of ours lost everything, uncounted.
struct TSetAside {
    std::string KeptAs;
    bool LostGame = false;
    TTally Finds;
    TTally Challenges;
    bool operator==(const TSetAside&) const = default;
};

}  // namespace keep

// What the store has to say, beside the section's note: nothing, or one fact.
using TStoreNote = std::variant<std::monostate, keep::TNotSaving, keep::TSavedAgain, keep::TNewerFile, keep::TCannotWrite,
                                keep::TSetAside>;

// What one command changed, for the front end to show.
struct TChange {
    pento::TRepaint Repaint = pento::TRepaint::None;
    bool Board = false;    // another board: its size or holes, the marks of the Grid menu
    bool Pieces = false;   // pieces on the board, their buttons, the locked ones
    bool History = false;  // what Undo and Redo can do
    bool Note = false;     // the section's note
    bool Record = false;   // a find or a challenge went into the record
    bool Clock = false;    // the time shown, or whether it runs
    // The step ended what the status bar said of it (a piece named, a miss).
    bool Stale = false;
    // Why the step did nothing (a piece that does not fit, a locked piece,
    // a fifth hole), and the piece concerned.
    pento::TPentoGame::TMiss Miss = pento::TPentoGame::TMiss::None;
    int MissPiece = -1;
    // What the store has to say changed.
    bool StoreNote = false;

    TChange& operator|=(const TChange& o);
};

}  // namespace play
