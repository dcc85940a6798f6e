// A board as a value: a rectangle of squares with some of them holes, and the named boards.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pento {

// The twelve pieces cover this many squares.
constexpr int OpenSquares = 60;
constexpr int MaxSide = 20;
constexpr int MaxSquares = 64;

// Rows x Cols squares and the holes among them; a hole is no part of the
// board and no piece can cover it. Holes is a set of squares, bit
// row * Cols + col, so any board of at most 64 squares fits.
struct TBoard {
    int Rows = 5;
    int Cols = 12;
    std::uint64_t Holes = 0;

    auto operator<=>(const TBoard&) const = default;

    bool Inside(int col, int row) const { return col >= 0 && col < Cols && row >= 0 && row < Rows; }
    // False outside the rectangle.
    bool Hole(int col, int row) const
    {
        return Inside(col, row) && (Holes >> (row * Cols + col) & 1) != 0;
    }
    bool Open(int col, int row) const { return Inside(col, row) && !Hole(col, row); }
    int HoleCount() const;
    int OpenCount() const { return Rows * Cols - HoleCount(); }
    // Sides of 1..20 squares, at most 64 squares, holes only inside.
    bool Shaped() const;
    // Shaped, with exactly 60 open squares: the twelve pieces can fill it.
    bool Playable() const { return Shaped() && OpenCount() == OpenSquares; }
    // The same board with square (col, row) a hole or open; itself for a
    // square outside it.
    TBoard With(int col, int row, bool hole) const;
};

// A board without holes; sides outside 1..20 are brought into it.
TBoard Rectangle(int rows, int cols);

// The boards the Grid menu offers, by a short name that stays the same in
// every version (challenge codes carry it).
struct TNamedBoard {
    const char* Name;
    TBoard Board;
};
extern const TNamedBoard NamedBoards[7];
inline const TBoard& Board3x20 = NamedBoards[0].Board;
inline const TBoard& Board4x15 = NamedBoards[1].Board;
inline const TBoard& Board5x12 = NamedBoards[2].Board;
inline const TBoard& Board6x10 = NamedBoards[3].Board;
// 8 x 8 with the 2 x 2 hole in the middle.
inline const TBoard& Board8x8Centre = NamedBoards[4].Board;
inline const TBoard& Board8x8NoCorners = NamedBoards[5].Board;
// 8 x 8 with holes at (1, 1), (6, 1), (1, 6) and (6, 6).
inline const TBoard& Board8x8FourHoles = NamedBoards[6].Board;

// The name of a named board; null for any other.
const char* NameOf(const TBoard& board);
// The named board of that name; none for any other text.
std::optional<TBoard> NamedBoard(std::string_view name);

// "8x8": rows x columns.
std::string SizeText(const TBoard& board);
// Reads "RxC" with 1 <= R, C <= 20 and R * C <= 64; none for anything else.
std::optional<TBoard> ParseSize(std::string_view text);

// A text that names any board and stays the same in every version: "6x10",
// or with holes "8x8/0000001818000000", the hole bits in 16 hex digits.
std::string BoardKey(const TBoard& board);
// Reads a key as BoardKey writes it; none for anything else, or for a
// board that is not Shaped().
std::optional<TBoard> ParseBoardKey(std::string_view text);

}  // namespace pento
