// Seeded random positions a player can reach: pieces put down one by one where they fit.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "solve/Position.h"

namespace support {

// Puts down 1 to 11 pieces (the number drawn first, uniformly), each a free
// piece drawn at random, at a placement drawn among those that fit; stops
// early when no free piece fits anywhere.
inline solve::TPosition RandomReachablePosition(const pento::TBoard& size, std::mt19937& rng)
{
    const solve::TGeometry& g = solve::Geometry(size);
    solve::TPosition pos = solve::EmptyPosition(size);
    solve::TMask occupied = 0;
    const int target = std::uniform_int_distribution<int>(1, 11)(rng);
    std::vector<int> fits;
    for (int placed = 0; placed < target; ++placed) {
        std::vector<int> pieces;
        for (int p = 0; p < solve::PieceCount; ++p)
            if (!pos.Placed(p))
                pieces.push_back(p);
        std::shuffle(pieces.begin(), pieces.end(), rng);
        bool put = false;
        for (int p : pieces) {
            fits.clear();
            for (std::size_t i = 0; i < g.Placements.size(); ++i)
                if (g.Placements[i].Piece == p && !(g.Placements[i].Mask & occupied))
                    fits.push_back(static_cast<int>(i));
            if (fits.empty())
                continue;
            const int i = fits[std::uniform_int_distribution<std::size_t>(0, fits.size() - 1)(rng)];
            pos.Placement[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(i);
            occupied |= g.Placements[static_cast<std::size_t>(i)].Mask;
            put = true;
            break;
        }
        if (!put)
            break;
    }
    return pos;
}

// The benchmarks' positions of a size: count of them, from a seed of the size's own.
inline std::vector<solve::TPosition> RandomPositions(const pento::TBoard& size, int count)
{
    std::mt19937 rng(1000 + static_cast<unsigned>(size.Rows * 31 + size.Cols));
    std::vector<solve::TPosition> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(RandomReachablePosition(size, rng));
    return positions;
}

}  // namespace support
