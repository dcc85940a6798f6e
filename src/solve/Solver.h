// What the game asks of a position: its completions, counted, first or all, and solution numbers.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "solve/Table.h"

namespace solve {

// All answers come from a tiling table of the position's board: a position
// of another board, or an invalid one, has no completion and no number.
// Completions are tilings of the whole board that keep every placed piece
// where it lies, ordered by their letters (Letters) in byte order.
// Each call only reads the table: any number of threads may ask at once.

// The number of completions, stopping at cap.
std::int64_t CountCompletions(const TTilingTable& table, const TPosition& position,
                              std::int64_t cap = std::numeric_limits<std::int64_t>::max());
// The completion whose letters come first; none when there is none.
std::optional<TPosition> FirstCompletion(const TTilingTable& table, const TPosition& position);
// Visits the completions in order until visit returns false.
void ForEachCompletion(const TTilingTable& table, const TPosition& position, const TVisit& visit);
// For a complete tiling: its solution number, 1..table.DistinctCount(); 0 otherwise.
int SolutionNumber(const TTilingTable& table, const TPosition& tiling);

// The same with the shared table of the position's board, built first if it
// is not (which takes tens of milliseconds, once per process and board).
std::int64_t CountCompletions(const TPosition& position,
                              std::int64_t cap = std::numeric_limits<std::int64_t>::max());
std::optional<TPosition> FirstCompletion(const TPosition& position);
void ForEachCompletion(const TPosition& position, const TVisit& visit);
int SolutionNumber(const TPosition& tiling);

}  // namespace solve
