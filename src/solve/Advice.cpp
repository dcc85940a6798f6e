// Hints, solves and the finishing text, from the tilings of a board size.
#include "solve/Advice.h"

#include "solve/Solver.h"

namespace solve {

const char* const NoWayToFinish = "No way to finish: take a piece off";

namespace {

pento::TPlacedPiece AsPlaced(const TPlacement& p)
{
    return {p.Piece, p.Orientation, p.Col, p.Row};
}

}  // namespace

std::optional<std::vector<pento::TPlacedPiece>> Advise(const TTilingTable& table, const TPosition& position,
                                                        TAdvice advice)
{
    const std::optional<TPosition> first = FirstCompletion(table, position);
    if (!first)
        return std::nullopt;
    std::vector<pento::TPlacedPiece> pieces;
    if (advice == TAdvice::Hint) {
        const TGeometry& g = Geometry(position.Size);
        const TMask occupied = position.Occupied();
        for (int row = 0; row < g.Rows; ++row)
            for (int col = 0; col < g.Cols; ++col) {
                const TMask cell = TMask{1} << g.Bit(col, row);
                if (occupied & cell)
                    continue;
                // The first empty cell: the completion's piece there is free.
                for (int p = 0; p < PieceCount; ++p)
                    if (first->PlacementOf(p).Mask & cell)
                        return std::vector<pento::TPlacedPiece>{AsPlaced(first->PlacementOf(p))};
            }
        return pieces;
    }
    for (int p = 0; p < PieceCount; ++p)
        if (!position.Placed(p))
            pieces.push_back(AsPlaced(first->PlacementOf(p)));
    return pieces;
}

std::string WithThousands(long long n)
{
    std::string digits = std::to_string(n < 0 ? -n : n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return n < 0 ? "-" + digits : digits;
}

std::string FinishText(const TTilingTable& table, const TPosition& position, bool ways)
{
    if (position.Complete()) {
        const int number = table.Number(position);
        if (number > 0)
            return "Solved: solution " + std::to_string(number) + " of " + std::to_string(table.DistinctCount());
    }
    if (!ways)
        return {};
    const std::int64_t n = CountCompletions(table, position);
    if (n == 0)
        return NoWayToFinish;
    return WithThousands(n) + " ways to finish";
}

}  // namespace solve
