// The saved game's text columns: the pieces of a step and the pieces' orientations.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pento/GameState.h"

namespace store {

// "6/1@2,3 0/0@5,2": piece/orientation@col,row for each piece in put-down
// order; the empty text for an empty board.
std::string StepText(const std::vector<pento::TPlacement>& pieces);
// A step as StepText writes it, each number of one or two digits; none for
// any other text. Whether the pieces make a game is TPentoGame::Check's call.
std::optional<std::vector<pento::TPlacement>> ParseStep(std::string_view text);

// One digit a piece, by piece number: "000000000000".
std::string OrientationsText(const std::array<int, pento::PieceCount>& orientations);
std::optional<std::array<int, pento::PieceCount>> ParseOrientations(std::string_view text);

}  // namespace store
