// What the game tells a player about a position: the pieces a hint or a
// solve puts down, and what the status bar's section says of it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pento/Placement.h"
#include "solve/Table.h"

namespace solve {

enum class TAdvice {
    Hint,   // the piece of the first completion that covers the first empty cell
    Solve,  // every free piece, where the first completion has it
};

// The pieces to put down, as the model places them; none when the position
// has no completion (an empty list when it is complete already). The first
// empty cell is read row by row from the top left.
std::optional<std::vector<pento::TPlacement>> Advise(const TTilingTable& table, const TPosition& position,
                                                     TAdvice advice);

// What the status bar's section says of a position, as facts.
struct TFinish {
    enum class TKind {
        Nothing,  // not complete, and the ways to finish not asked for
        Solved,   // a complete board: solution Number of Distinct
        Ways,     // Ways ways to finish; none: no way to finish
    };
    TKind Kind = TKind::Nothing;
    int Number = 0;
    int Distinct = 0;
    std::int64_t Ways = 0;
    bool operator==(const TFinish&) const = default;
};

// Solved for a complete board; otherwise, when ways is set, the number of
// ways to finish; else nothing.
TFinish Finish(const TTilingTable& table, const TPosition& position, bool ways);

}  // namespace solve
