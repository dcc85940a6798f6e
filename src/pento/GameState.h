// A game as a value: what is kept between runs, and checked when it comes back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pento/Board.h"
#include "pento/PieceSet.h"
#include "pento/Placement.h"

namespace pento {

struct TGameState {
    TBoard Board = Board5x12;
    // The board is the hole chooser's (see TPentoGame::ChooseHoles).
    bool ChoosingHoles = false;
    // The history: each step the pieces on the board, in the order they
    // were put down; Step is the current one. A carried piece is no part of it.
    std::vector<std::vector<TPlacement>> Steps{{}};
    int Step = 0;
    // Every piece's orientation, on the board or not: a piece keeps it.
    std::array<int, PieceCount> Orientations{};
    // Whether a hint or a solve has put a piece down since the board was
    // last empty.
    bool Helped = false;
    // The pieces a challenge put down, which nothing moves, as a set of
    // piece numbers (bit n for piece n); the first step holds them.
    unsigned Locked = 0;
    // Time spent on this board since it was last empty, as the window counts it.
    std::int64_t ElapsedMs = 0;
    // The code of the challenge on the board, and the date of a daily one
    // ("YYYY-MM-DD"); both empty for any other game. The model keeps them as
    // they come.
    std::string Challenge;
    std::string Daily;

    bool operator==(const TGameState&) const = default;
};

// Why a state is no game of this program.
enum class TStateProblem {
    None,
    Board,        // not a board of 60 open squares (nor the hole chooser's)
    Steps,        // no step, or the current step is none of them
    Piece,        // a piece number or orientation out of range, or a piece twice in a step
    Fit,          // a piece that does not fit where a step puts it
    Orientation,  // a piece's own orientation out of range
    Locked,       // a locked piece missing from a step, or not where the first step has it
};

}  // namespace pento
