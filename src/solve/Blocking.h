// Which placed pieces of a position with no completion stand in the way of every solution.
#pragma once

#include <cstdint>
#include <optional>

#include "solve/Table.h"

namespace solve {

struct TBlocking {
    unsigned Pieces = 0;    // bit n for piece n: the pieces to take off
    std::int64_t Ways = 0;  // the ways to finish once they are off
    bool operator==(const TBlocking&) const = default;
};

// When the position has no completion: the smallest set of its placed pieces, none of them in
// `locked` (bit n for piece n), whose removal leaves a position with a completion; of the sets of
// that size, the one that leaves the most completions (ties: the smallest bit mask). Ways is then
// what Finish(table, the position without them, true).Ways says. None when the position is
// invalid or of another board, already has a completion, or no such set exists.
// One pass over the table: it only reads it, from any thread.
std::optional<TBlocking> BlockingPieces(const TTilingTable& table, const TPosition& position, unsigned locked);

}  // namespace solve
