// Drives the model with a short script of player actions, for table tests.
#pragma once

#include <string>

#include "pento/Game.h"

namespace support {

// Runs a space-separated list of actions on the game:
//   p6/1@2,3   take piece 6, turn it to orientation 1, put its anchor on (2,3)
//   b6         click the button of piece 6
//   L@2,3 R@2,3 M@2,3   a left, right or middle press on the middle of a cell
//   L500,100   a press at a client pixel (also R and M)
//   2L@2,3     a double click: a press, then the second press of a double click
//   m@2,3 m500,100      a mouse move
//   k:P k:left k:right k:up k:down k:return k:space k:esc   a key
//   k:ctrl+P k:shift+P k:alt+left   a key with modifiers held
//   rotate flip remove  the Manipulate commands
//   undo redo restart   the Play commands
//   grid3x20 grid8x8c   a confirmed grid change, to a size or a named board
//   holes               the 8x8 board whose holes the player chooses
// Returns what went wrong, or an empty string.
std::string Act(pento::TPentoGame& game, const std::string& script);

// Where the carried piece shows: "col,row" of the board cell under its
// anchor, "hidden" when it is not drawn, "-" when nothing is carried.
std::string CarriedAt(const pento::TPentoGame& game);

}  // namespace support
