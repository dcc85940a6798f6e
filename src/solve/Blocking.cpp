// The pieces to take off a dead position, from the tilings of its board.
#include "solve/Blocking.h"

#include <array>
#include <bit>
#include <vector>

namespace solve {

std::optional<TBlocking> BlockingPieces(const TTilingTable& table, const TPosition& position, unsigned locked)
{
    if (position.Board != table.Board() || !position.Valid())
        return std::nullopt;
    unsigned placed = 0;
    for (int p = 0; p < PieceCount; ++p)
        if (position.Placed(p))
            placed |= 1u << p;
    const unsigned staying = placed & locked;

    // Bit p of agrees[i]: tiling i has piece p where the position has it.
    // Filled from each placed piece's list of tilings, which is short:
    // several times quicker than comparing every tiling piece by piece.
    std::vector<std::uint16_t> agrees(static_cast<std::size_t>(table.TilingCount()), 0);
    for (int p = 0; p < PieceCount; ++p)
        if (placed >> p & 1)
            for (std::uint32_t i : table.TilingsWith(position.Placement[static_cast<std::size_t>(p)]))
                agrees[i] = static_cast<std::uint16_t>(agrees[i] | 1u << p);

    // Taking a set off lets tiling i finish exactly when the set holds every
    // piece tiling i disagrees with; so a smallest set is one tiling's whole
    // disagreement, and it leaves as many completions as tilings share it.
    // A tiling that moves a locked piece is out of reach.
    std::array<std::int32_t, 1u << PieceCount> tilingsOf{};
    for (std::uint16_t a : agrees)
        if ((a & staying) == staying)
            ++tilingsOf[placed & ~a];
    if (tilingsOf[0] > 0)
        return std::nullopt;

    std::optional<TBlocking> best;
    for (unsigned set = 1; set < tilingsOf.size(); ++set) {
        const std::int32_t ways = tilingsOf[set];
        if (ways == 0)
            continue;
        // Sets come in ascending order, so a tie keeps the smaller mask.
        if (!best || std::popcount(set) < std::popcount(best->Pieces) ||
            (std::popcount(set) == std::popcount(best->Pieces) && ways > best->Ways))
            best = TBlocking{set, ways};
    }
    return best;
}

}  // namespace solve
