// A position: a board size and where each placed piece lies; its text form and the game's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "solve/Board.h"

namespace pento {
class TPentoGame;
}

namespace solve {

// Pieces not in Placement are free. A completion is a position with all
// twelve pieces placed (a tiling of the whole board).
struct TPosition {
    TBoardSize Size = TBoardSize::B6x10;
    // Index into Geometry(Size).Placements, by piece number; -1 for a free piece.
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
    const TPlacement& PlacementOf(int piece) const;
    TMask Occupied() const;
    // Each placement index is in range and names its own piece, and no two
    // pieces share a cell. Positions made here are always valid; the
    // queries answer "no completion" for the others.
    bool Valid() const;
};

// The empty board of a size.
TPosition EmptyPosition(TBoardSize size);

// The pieces on the game's board. None when the board is not one of the
// four sizes or the game's state disagrees with itself (cells, piece flags
// and the list of placed pieces).
std::optional<TPosition> PositionFromGame(const pento::TPentoGame& game);

// The 60 cells, rows top to bottom, each row left to right: '.' for an
// empty cell, the upper-case shape letter of the piece covering it
// otherwise. An invalid position reads as the empty board.
std::string Letters(const TPosition& position);

// Rows lines of Cols characters, each ended by '\n': '.' for an empty cell,
// the upper-case shape letter of the piece covering it otherwise.
std::string PositionText(const TPosition& position);

// What is wrong with a text position and where: Line and Column count from
// 1; 0 means the message names no line or column.
struct TParseError {
    int Line = 0;
    int Column = 0;
    std::string Message;
    // "line 3, column 7: 'q' is not a shape letter"
    std::string Text() const;
};

struct TParsed {
    std::optional<TPosition> Position;
    TParseError Error;  // when Position is empty
};

// Reads Rows lines of Cols characters: '.' or a shape letter in either case.
// A line may end in "\r\n"; the last line may lack its end. Anything else,
// and a letter whose cells are not exactly one placement of its piece, is
// an error.
TParsed ParsePosition(TBoardSize size, std::string_view text);

}  // namespace solve
