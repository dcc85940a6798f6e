// Hints, solves and the finishing facts, from the tilings of a board.
#include "solve/Advice.h"

#include "solve/Solver.h"

namespace solve {

// A single completion from FirstCompletion answers both kinds of advice: a hint picks one piece of
// it, a solve takes each piece not yet placed. Finish tries the table's number for a complete
// board first and counts completions only if asked, so the caller decides when that count is made.
std::optional<std::vector<pento::TPlacement>> Advise(const TTilingTable& table, const TPosition& position,
                                                     TAdvice advice)
{
    const std::optional<TPosition> first = FirstCompletion(table, position);
    if (!first)
        return std::nullopt;
    std::vector<pento::TPlacement> pieces;
    if (advice == TAdvice::Hint) {
        // The shared pointer stays in scope because g refers into the geometry it owns.
        const auto geometry = Geometry(position.Board);
        const TGeometry& g = *geometry;
        const TMask empty = g.Full & ~position.Occupied();
        for (int row = 0; row < g.Rows; ++row)
            for (int col = 0; col < g.Cols; ++col) {
                const TMask cell = TMask{1} << g.Bit(col, row);
                if (!(empty & cell))
                    continue;
                // The first empty cell: the completion's piece there is free.
                for (int p = 0; p < PieceCount; ++p)
                    if (const TPlaced q = first->PlacementOf(p); q.Mask & cell)
                        return std::vector<pento::TPlacement>{q};
            }
        // Reached only when no open cell is empty: an empty list, unlike nullopt, says that
        // nothing is left to place.
        return pieces;
    }
    for (int p = 0; p < PieceCount; ++p)
        if (!position.Placed(p))
            pieces.push_back(first->PlacementOf(p));
    return pieces;
}

TFinish Finish(const TTilingTable& table, const TPosition& position, bool ways)
{
    TFinish f;
    if (position.Complete()) {
        const int number = table.Number(position);
        // A complete position without a positive number falls through and is reported like an
        // incomplete one.
        if (number > 0) {
            f.Kind = TFinish::TKind::Solved;
            f.Number = number;
            f.Distinct = table.DistinctCount();
            return f;
        }
    }
    if (!ways)
        return f;
    f.Kind = TFinish::TKind::Ways;
    f.Ways = CountCompletions(table, position);
    return f;
}

}  // namespace solve
