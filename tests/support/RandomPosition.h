// Seeded random boards and positions a player can reach: holes drawn among the squares, pieces put down one by one where they fit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "solve/Position.h"

namespace support {

// A rows x cols board with `holes` holes, each square drawn uniformly among
// those still open.
inline pento::TBoard RandomHoles(int rows, int cols, int holes, std::mt19937& rng)
{
    pento::TBoard board = pento::Rectangle(rows, cols);
    std::vector<int> squares(static_cast<std::size_t>(board.Rows * board.Cols));
    for (std::size_t i = 0; i < squares.size(); ++i)
        squares[i] = static_cast<int>(i);
    std::shuffle(squares.begin(), squares.end(), rng);
    for (int i = 0; i < holes && i < static_cast<int>(squares.size()); ++i) {
        const int square = squares[static_cast<std::size_t>(i)];
        board = board.With(square % board.Cols, square / board.Cols, true);
    }
    return board;
}

// `count` distinct Playable() rows x cols boards of `holes` holes, drawn by
// RandomHoles from the seed; fewer if the draws keep repeating.
inline std::vector<pento::TBoard> DistinctPlayableHoles(int rows, int cols, int holes, int count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<pento::TBoard> boards;
    for (int draw = 0; draw < 100 * count && static_cast<int>(boards.size()) < count; ++draw) {
        const pento::TBoard board = RandomHoles(rows, cols, holes, rng);
        if (board.Playable() && std::find(boards.begin(), boards.end(), board) == boards.end())
            boards.push_back(board);
    }
    return boards;
}

// Puts down 1 to 11 pieces (the number drawn first, uniformly), each a free
// piece drawn at random, at a placement drawn among those that fit; stops
// early when no free piece fits anywhere.
inline solve::TPosition RandomReachablePosition(const pento::TBoard& board, std::mt19937& rng)
{
    const auto geometry = solve::Geometry(board);
    const solve::TGeometry& g = *geometry;
    solve::TPosition pos = solve::EmptyPosition(board);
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

// A seed of the board's own; the four rectangles keep the seeds they always had.
inline unsigned SeedOf(const pento::TBoard& board)
{
    for (std::size_t i = 0; i < std::size(pento::NamedBoards); ++i)
        if (pento::NamedBoards[i].Board == board)
            return 1000 + static_cast<unsigned>(i);
    const std::uint64_t mix = (board.Holes ^ (board.Holes >> 29)) * 0x9E3779B97F4A7C15ull;
    return static_cast<unsigned>(mix >> 32) ^ static_cast<unsigned>(board.Rows * 64 + board.Cols);
}

// The benchmarks' positions of a board: count of them, from the board's seed.
inline std::vector<solve::TPosition> RandomPositions(const pento::TBoard& board, int count)
{
    std::mt19937 rng(SeedOf(board));
    std::vector<solve::TPosition> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(RandomReachablePosition(board, rng));
    return positions;
}

}  // namespace support
