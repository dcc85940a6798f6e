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

// The draws of the positions below, as this standard library makes them.
struct TLibraryDraws {
    std::mt19937& Rng;
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Rng); }
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(Rng); }
    void Shuffle(std::vector<int>& v) { std::shuffle(v.begin(), v.end(), Rng); }
};

// The same draws as plain remainders of mt19937's output, which the standard
// fixes: the same positions with every standard library (the browser's
// libc++ and the desktop's libstdc++ alike).
struct TPortableDraws {
    std::mt19937& Rng;
    int Between(int low, int high) { return low + static_cast<int>(Rng() % static_cast<unsigned>(high - low + 1)); }
    std::size_t Below(std::size_t n) { return Rng() % n; }
    void Shuffle(std::vector<int>& v)
    {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[Rng() % i]);
    }
};

// Puts down 1 to 11 pieces (the number drawn first, uniformly), each a free
// piece drawn at random, at a placement drawn among those that fit; stops
// early when no free piece fits anywhere.
template <class TDraws>
solve::TPosition ReachablePosition(const pento::TBoard& board, TDraws draws)
{
    const auto geometry = solve::Geometry(board);
    const solve::TGeometry& g = *geometry;
    solve::TPosition pos = solve::EmptyPosition(board);
    solve::TMask occupied = 0;
    const int target = draws.Between(1, 11);
    std::vector<int> fits;
    for (int placed = 0; placed < target; ++placed) {
        std::vector<int> pieces;
        for (int p = 0; p < solve::PieceCount; ++p)
            if (!pos.Placed(p))
                pieces.push_back(p);
        draws.Shuffle(pieces);
        bool put = false;
        for (int p : pieces) {
            fits.clear();
            for (std::size_t i = 0; i < g.Placements.size(); ++i)
                if (g.Placements[i].Piece == p && !(g.Placements[i].Mask & occupied))
                    fits.push_back(static_cast<int>(i));
            if (fits.empty())
                continue;
            const int i = fits[draws.Below(fits.size())];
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

inline solve::TPosition RandomReachablePosition(const pento::TBoard& board, std::mt19937& rng)
{
    return ReachablePosition(board, TLibraryDraws{rng});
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
template <class TDraws = TLibraryDraws>
std::vector<solve::TPosition> RandomPositions(const pento::TBoard& board, int count)
{
    std::mt19937 rng(SeedOf(board));
    std::vector<solve::TPosition> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(ReachablePosition(board, TDraws{rng}));
    return positions;
}

}  // namespace support
