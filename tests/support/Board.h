// Test helpers for the model: boards as text pictures, known tilings, and
// putting a piece down the way a player does.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "pento/Game.h"

namespace support {

// A board as text, one line per row: '.' an empty cell, '#' a hole, '0'..'9',
// 'a', 'b' the piece number, '?' any other value. cell(col, row) gives the value.
std::string Picture(int rows, int cols, const std::function<int(int col, int row)>& cell);
std::string Picture(const pento::TPentoGame& game);
// A picture written as its rows: each string a row, without its line end.
std::string Lines(std::initializer_list<const char*> rows);
// The pieces whose button the game holds down, as "0 6 11".
std::string ButtonsDown(const pento::TPentoGame& game);

// The client pixel at the middle of board cell (col, row), for the window's
// fixed geometry (board corner at (20, 80), 40-pixel cells).
pento::TPoint CellCentre(int col, int row);

// One placement of a tiling: piece, orientation, anchor column and row.
struct TPlacement {
    int piece, orientation, col, row;
};

struct TTiling {
    int rows, cols;
    TPlacement pieces[pento::PieceCount];
    const char* picture;  // as Picture() draws the full board
};

extern const TTiling Tiling5x12;
extern const TTiling Tiling3x20;

// The turning presses that bring a piece from orientation `from` to `to`:
// a flip (middle press) first when the mirror group differs, then `rotations`
// quarter turns (right presses).
struct TTurns {
    bool flip = false;
    int rotations = 0;
};
TTurns TurnsBetween(const pento::TPentomino& piece, int to);

// Takes the piece from its button, turns it with mouse presses and puts its
// anchor on (col, row) with a left press, all through the game's own input
// members. Returns what went wrong, or an empty string.
std::string Put(pento::TPentoGame& game, const TPlacement& p);

}  // namespace support
