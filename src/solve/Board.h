// The four board sizes as 60-bit masks and every placement of every piece on them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pento/PieceSet.h"

namespace solve {

using pento::PieceCount;
constexpr int CellCount = 60;

enum class TBoardSize : std::uint8_t { B3x20, B4x15, B5x12, B6x10 };
constexpr int BoardSizeCount = 4;
constexpr std::array<TBoardSize, BoardSizeCount> AllBoardSizes = {
    TBoardSize::B3x20, TBoardSize::B4x15, TBoardSize::B5x12, TBoardSize::B6x10};

int RowsOf(TBoardSize size);
int ColsOf(TBoardSize size);
// "3x20", "4x15", "5x12", "6x10".
const char* SizeName(TBoardSize size);
// The size with these rows and columns; none for any other board.
std::optional<TBoardSize> SizeOf(int rows, int cols);
// Reads a size written exactly as SizeName writes it.
std::optional<TBoardSize> ParseSize(std::string_view text);

// A set of cells. Cell (col, row) is bit col * Rows + row: every size has
// fewer rows than columns, so the lowest empty bit walks down the short side
// and the search's frontier stays short.
using TMask = std::uint64_t;

// The three symmetries of a rectangle besides the identity.
enum class TSymmetry : std::uint8_t { HalfTurn, MirrorLeftRight, MirrorTopBottom };
constexpr std::array<TSymmetry, 3> AllSymmetries = {
    TSymmetry::HalfTurn, TSymmetry::MirrorLeftRight, TSymmetry::MirrorTopBottom};

// One way to put a piece down: its cells, and how a player puts it there
// (the model's orientation number and the anchor cell of that orientation).
struct TPlacement {
    TMask Mask = 0;
    std::int8_t Piece = 0;
    std::int8_t Orientation = 0;
    std::int8_t Col = 0;
    std::int8_t Row = 0;
};

// Everything fixed about one board size, computed once and never changed.
class TGeometry {
public:
    explicit TGeometry(TBoardSize size);

    TBoardSize Size;
    int Rows;
    int Cols;
    TMask Full;  // the 60 cells

    int Bit(int col, int row) const { return col * Rows + row; }
    int ColOfBit(int bit) const { return bit / Rows; }
    int RowOfBit(int bit) const { return bit % Rows; }
    TMask Image(TMask mask, TSymmetry symmetry) const;
    // The cells that share an edge with some cell of mask.
    TMask Neighbours(TMask mask) const
    {
        return (((mask << 1) & ~topRow) | ((mask >> 1) & ~bottomRow) | (mask << Rows) | (mask >> Rows)) & Full;
    }

    // Sorted by (lowest cell, piece, orientation); the Z's repeated
    // orientations appear once, under the lower number.
    std::vector<TPlacement> Placements;
    // Placements[i].Mask, packed for the search.
    std::vector<TMask> Masks;
    // Placements of piece p whose lowest cell is c: [First(c, p), End(c, p)).
    // For the P, those in orientations 0-3 (not mirrored) come first and end
    // at PlainEnd(c, p).
    int First(int cell, int piece) const { return starts[cell * PieceCount + piece]; }
    int End(int cell, int piece) const { return starts[cell * PieceCount + piece + 1]; }
    int PlainEnd(int cell, int piece) const { return plainEnds[cell * PieceCount + piece]; }

    // The placement of piece with exactly these cells; -1 if there is none.
    int Find(int piece, TMask mask) const;
    // The placement covering the image of placement i's cells.
    int ImageOf(int placement, TSymmetry symmetry) const
    {
        return images[static_cast<int>(symmetry)][static_cast<std::size_t>(placement)];
    }

private:
    TMask topRow = 0;
    TMask bottomRow = 0;
    std::vector<int> starts;
    std::vector<int> plainEnds;
    std::array<std::vector<std::int16_t>, 3> images;
};

// The geometry of a size, built on first use (thread-safe) and kept.
const TGeometry& Geometry(TBoardSize size);

}  // namespace solve
