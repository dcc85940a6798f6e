// The bitboard search: completions of a position, and the distinct solutions of a board size.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "solve/Position.h"

namespace solve {

// Set by another thread to stop a long operation early; may be null.
using TCancel = const std::atomic<bool>*;

enum class TSearchEnd {
    Done,       // every completion was visited
    Stopped,    // the visitor returned false
    Cancelled,  // the cancel flag was seen set
};

// Receives each completion found; returns false to stop the search.
using TVisit = std::function<bool(const TPosition&)>;

// Visits every completion of the position once, in no particular order.
// An invalid position has none.
TSearchEnd SearchCompletions(const TPosition& position, const TVisit& visit, TCancel cancel = nullptr);

// Visits one tiling of each distinct solution of a Playable() board (a
// tiling and its images under the board's symmetries are one solution):
// the X goes first, only at one placement of each set of its placements
// that the symmetries map onto each other; where a symmetry maps that
// placement onto itself, the P is kept to its unmirrored orientations, or
// the tilings that are not the smallest of their images under such
// symmetries are skipped.
TSearchEnd SearchDistinct(const TBoard& board, const TVisit& visit, TCancel cancel = nullptr);

// The search's placement lists of the last boards searched are kept: about
// 1.7 MB each, and needed only while a table is built, so a few do for a
// build on each thread and a search or two beside them. Searches going round
// more boards than this make the lists again each time.
constexpr int KeptSearchIndexes = 4;

}  // namespace solve
