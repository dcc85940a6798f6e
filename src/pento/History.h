// The boards the player has made, in order, for Undo and Redo.
#pragma once

#include <vector>

#include "pento/Placement.h"

namespace pento {

// A board: the pieces on it in the order they were put down, and its cells
// row by row (what tells two boards apart: the same cells hold the same
// pieces, whatever the order they came in).
struct TBoardRecord {
    std::vector<TPlacement> Pieces;
    std::vector<int> Cells;
    bool operator==(const TBoardRecord&) const = default;
};

// A list of boards with a current one. Moving back and forth keeps the list;
// adding a board drops those after the current one.
class THistory {
public:
    // Starts anew with one board.
    void Reset(TBoardRecord first);
    // Adds the board after the current one unless it shows the same cells;
    // returns whether it was added.
    bool Add(TBoardRecord board);
    bool CanBack() const { return current > 0; }
    bool CanForward() const { return current + 1 < static_cast<int>(records.size()); }
    // Moves to the board before or after the current one; call only when
    // CanBack or CanForward says so.
    const TBoardRecord& Back();
    const TBoardRecord& Forward();
    // Call only after Reset.
    const TBoardRecord& Current() const;
    int Count() const { return static_cast<int>(records.size()); }
    int Position() const { return current; }
    const std::vector<TBoardRecord>& Records() const { return records; }
    // Starts anew with these boards, the current one at position; call
    // only with at least one board and a position among them.
    void Load(std::vector<TBoardRecord> boards, int position);

private:
    std::vector<TBoardRecord> records;
    int current = -1;
};

}  // namespace pento
