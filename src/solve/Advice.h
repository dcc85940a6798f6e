// What the game tells a player about a position: the pieces a hint or a
// solve puts down, and the text of the status bar's section for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pento/History.h"
#include "solve/Table.h"

namespace solve {

enum class TAdvice {
    Hint,   // the piece of the first completion that covers the first empty cell
    Solve,  // every free piece, where the first completion has it
};

// The pieces to put down, as the model places them; none when the position
// has no completion (an empty list when it is complete already). The first
// empty cell is read row by row from the top left.
std::optional<std::vector<pento::TPlacedPiece>> Advise(const TTilingTable& table, const TPosition& position,
                                                        TAdvice advice);

// "12,345": thousands separated by commas.
std::string WithThousands(long long n);

// The text of the section: "Solved: solution N of M" for a complete board;
// otherwise, when ways is set, "N ways to finish" or NoWayToFinish; else
// nothing.
std::string FinishText(const TTilingTable& table, const TPosition& position, bool ways);
extern const char* const NoWayToFinish;

}  // namespace solve
