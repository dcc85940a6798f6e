// A board's cells as bits, its symmetries and every placement of every piece on it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "pento/Board.h"
#include "pento/PieceSet.h"
#include "pento/Placement.h"

namespace solve {

using pento::PieceCount;
using pento::TBoard;

// A set of cells, one bit each (see TGeometry::Bit).
using TMask = std::uint64_t;

// The symmetries of a square; a rectangle that is not square has the first
// one, HalfTurn and the two mirrors. Quarter turns are clockwise on screen.
enum class TSymmetry : std::uint8_t {
    Identity,
    QuarterTurn,
    HalfTurn,
    ThreeQuarterTurn,
    MirrorLeftRight,
    MirrorTopBottom,
    Transpose,      // about the diagonal through (0, 0)
    AntiTranspose,  // about the other diagonal
};
constexpr int SymmetryKinds = 8;
// Whether it turns a piece over (swaps a piece's orientations 0-3 with 4-7).
constexpr bool Mirrors(TSymmetry s)
{
    return s >= TSymmetry::MirrorLeftRight;
}

// The symmetry that undoes this one.
constexpr TSymmetry Inverse(TSymmetry s)
{
    return s == TSymmetry::QuarterTurn ? TSymmetry::ThreeQuarterTurn
           : s == TSymmetry::ThreeQuarterTurn ? TSymmetry::QuarterTurn
                                              : s;
}

// The board turned or mirrored by a symmetry of its rectangle: the same
// size, its holes moved. Quarter turns and diagonal mirrors of a board that
// is not square give the board as it is.
TBoard ImageOfBoard(const TBoard& board, TSymmetry symmetry);

// One way to put a piece down: how a player puts it there, and its cells.
struct TPlaced : pento::TPlacement {
    TMask Mask = 0;
};

// Everything fixed about one board, computed once and never changed.
class TGeometry {
public:
    // Any Shaped() board; the search and the tables answer only for
    // Playable() ones.
    explicit TGeometry(const TBoard& board);

    TBoard Board;
    int Rows;
    int Cols;
    int Cells;   // Rows * Cols, holes included
    TMask Full;  // the open cells

    // Cells are numbered along the board's short side first, so that the
    // lowest empty cell walks down the short side and the search's
    // frontier stays short: cell (col, row) is bit col * Rows + row when
    // there are no more rows than columns, row * Cols + col otherwise.
    int Bit(int col, int row) const { return byColumns ? col * Rows + row : row * Cols + col; }
    int ColOfBit(int bit) const { return byColumns ? bit / Rows : bit % Cols; }
    int RowOfBit(int bit) const { return byColumns ? bit % Rows : bit / Cols; }
    // The cells that share an edge with some cell of mask, holes left out.
    TMask Neighbours(TMask mask) const
    {
        return (((mask << 1) & ~firstOfLine) | ((mask >> 1) & ~lastOfLine) | (mask << line) | (mask >> line)) & Full;
    }

    // The board's own symmetries, Identity first: those of its rectangle
    // that map its holes onto its holes.
    std::vector<TSymmetry> Symmetries;
    TMask Image(TMask mask, TSymmetry symmetry) const;

    // Sorted by (lowest cell, piece, orientation); a piece's repeated
    // orientations appear once, under the lower number.
    std::vector<TPlaced> Placements;
    // Placements[i].Mask, packed for the search.
    std::vector<TMask> Masks;
    // Placements of piece p whose lowest cell is c: [First(c, p), End(c, p)).
    // For the P, those in orientations 0-3 (not mirrored) come first and end
    // at PlainEnd(c, p).
    int First(int cell, int piece) const { return starts[static_cast<std::size_t>(cell * PieceCount + piece)]; }
    int End(int cell, int piece) const { return starts[static_cast<std::size_t>(cell * PieceCount + piece + 1)]; }
    int PlainEnd(int cell, int piece) const { return plainEnds[static_cast<std::size_t>(cell * PieceCount + piece)]; }

    // The placement of piece with exactly these cells; -1 if there is none.
    int Find(int piece, TMask mask) const;
    // The placement covering the image of placement i's cells under the
    // board's k-th symmetry (Symmetries[k]).
    int ImageOf(int placement, int k) const
    {
        return images[static_cast<std::size_t>(k)][static_cast<std::size_t>(placement)];
    }

private:
    bool byColumns;
    int line;  // cells along the short side
    TMask firstOfLine = 0;
    TMask lastOfLine = 0;
    std::vector<int> starts;
    std::vector<int> plainEnds;
    std::vector<std::vector<std::int16_t>> images;
};

// The geometry of a board, built on first use (thread-safe) and shared: the
// last KeptGeometries boards asked for are kept, and a geometry lives on
// while anyone holds it. Hold the pointer for as long as its geometry is
// read. A board that is not Shaped() gives the geometry of 1 x 1.
std::shared_ptr<const TGeometry> Geometry(const TBoard& board);
// About 0.1 MB each; a board needs its own and often that of the image its
// search runs on: two for each table kept.
constexpr int KeptGeometries = 32;

}  // namespace solve
