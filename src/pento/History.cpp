// The list of boards behind Undo and Redo.
#include "pento/History.h"

#include <cassert>
#include <utility>

namespace pento {

// Keeps the boards in a vector with the index of the current one. Back and Forward move only the
// index, so undone boards stay until Add cuts them off. Reset or Load must come first, as the
// index starts at -1.
void THistory::Reset(TBoardRecord first)
{
    records.clear();
    records.push_back(std::move(first));
    current = 0;
}

void THistory::Load(std::vector<TBoardRecord> boards, int position)
{
    assert(!boards.empty() && position >= 0 && position < static_cast<int>(boards.size()));
    records = std::move(boards);
    current = position;
}

bool THistory::Add(TBoardRecord board)
{
    assert(current >= 0);
    if (board.Cells == Current().Cells)
        return false;
    // With 5 records and current at 1, records 0 and 1 stay and the new board becomes record 2.
    records.resize(static_cast<std::size_t>(current) + 1);
    records.push_back(std::move(board));
    ++current;
    return true;
}

const TBoardRecord& THistory::Back()
{
    assert(CanBack());
    return records[static_cast<std::size_t>(--current)];
}

const TBoardRecord& THistory::Forward()
{
    assert(CanForward());
    return records[static_cast<std::size_t>(++current)];
}

const TBoardRecord& THistory::Current() const
{
    assert(current >= 0 && current < Count());
    return records[static_cast<std::size_t>(current)];
}

}  // namespace pento
