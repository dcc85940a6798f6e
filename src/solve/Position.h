// A position: a board and where each placed piece lies; its text form and the game's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solve/Board.h"

namespace pento {
class TPentoGame;
}

namespace solve {

// Pieces not in Placement are free. A completion is a position with all
// twelve pieces placed (a tiling of the whole board).
struct TPosition {
    TBoard Board = pento::Board6x10;
    // Index into Geometry(Board)->Placements, by piece number; -1 for a free piece.
    std::array<std::int16_t, PieceCount> Placement = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    bool operator==(const TPosition&) const = default;

    bool Placed(int piece) const
    {
        return piece >= 0 && piece < PieceCount && Placement[static_cast<std::size_t>(piece)] >= 0;
    }
    int PlacedCount() const;
    bool Complete() const { return PlacedCount() == PieceCount; }
    // Where a placed piece lies: its cells, orientation and anchor cell. A
    // free piece, or an index out of range, gives a placement of no cells.
    TPlaced PlacementOf(int piece) const;
    // Where each placed piece lies, in piece order: the pieces a game puts down.
    std::vector<pento::TPlacement> Placements() const;
    TMask Occupied() const;
    // The board is Playable(), each placement index is in range and names
    // its own piece, and no two pieces share a cell. Positions made here
    // are always valid; the queries answer "no completion" for the others.
    bool Valid() const;
};

// The empty board.
TPosition EmptyPosition(const TBoard& board);

// The image of a position under the k-th symmetry of its board
// (Geometry(board)->Symmetries[k]); an invalid position is returned as it is.
TPosition Image(const TPosition& position, int k);

// The pieces on the game's board. None when the board is not Playable()
// or the game's state disagrees with itself (cells, holes, piece flags and
// the list of placed pieces).
std::optional<TPosition> PositionFromGame(const pento::TPentoGame& game);

// Every square, rows top to bottom, each row left to right: '#' for a hole,
// '.' for an empty square, the upper-case shape letter of the piece
// covering it otherwise. An invalid position reads as its empty board.
std::string Letters(const TPosition& position);

// Rows lines of Cols characters as Letters writes them, each ended by '\n'.
std::string PositionText(const TPosition& position);

// What is wrong with a text position: a fact, worded by whoever shows it.
enum class TParseProblem {
    Empty,         // there is no line at all
    TooLong,       // more than MaxPositionText bytes
    Size,          // Rows x Cols is no board: a side over 20, over 64 squares
    NotALetter,    // Byte at (Line, Column) is not '.', '#' or a shape letter
    LineLength,    // line Line has Count characters, Expected wanted
    TooManyLines,  // line Line is one too many, Expected wanted
    TooFewLines,   // Count lines, Expected wanted
    PieceCells,    // the piece Letter has Count cells, starting at (Line, Column)
    PieceShape,    // the five cells of Letter, from (Line, Column), are not its shape
    OpenSquares,   // Rows x Cols with Count holes leaves no 60 open squares
};

struct TParseError {
    TParseProblem Problem = TParseProblem::Empty;
    // Count from 1; 0 when the problem has no line or column.
    int Line = 0;
    int Column = 0;
    char Byte = 0;
    char Letter = 0;
    int Count = 0;
    int Expected = 0;
    int Rows = 0;
    int Cols = 0;
};

// No board's text is longer: 20 lines of 3 squares and CR LF make 100 bytes.
constexpr std::size_t MaxPositionText = 4096;

struct TParsed {
    std::optional<TPosition> Position;
    TParseError Error;  // when Position is empty
};

// Reads Rows lines of Cols characters: '#' for a hole, '.' for an empty
// square or a shape letter in either case, after a first line holding a
// challenge code, if there is one. A line may end in "\r\n"; the last line
// may lack its end. Anything else, a letter whose cells are not
// exactly one placement of its piece, and holes that do not leave 60 open
// squares are errors.
TParsed ParsePosition(int rows, int cols, std::string_view text);
// The same, with the board's size read from the text: its lines and the
// length of its first line.
TParsed ParseBoardText(std::string_view text);

}  // namespace solve
