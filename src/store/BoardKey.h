// Boards as stable text, the key the record and the saved game keep a board under.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pento/Board.h"

namespace store {

// "6x10" for a rectangle, "8x8/0000001818000000" for a board with holes:
// rows x columns, then the holes as 16 lower-case hex digits (bit
// row * Cols + col). Only Shaped() boards have a key.
std::string BoardKey(const pento::TBoard& board);
// The board of a key exactly as BoardKey writes it; none for any other
// text, so that one board never has two keys.
std::optional<pento::TBoard> ParseBoardKey(std::string_view key);

}  // namespace store
