// The history of boards behind Undo, Redo and Restart, and pieces put down
// in one step.
#include <cassert>

#include "pento/Game.h"

namespace pento {

TBoardRecord TPentoGame::Snapshot() const
{
    TBoardRecord board;
    for (int i = 0; i < PlacedList.Count(); ++i) {
        const TPentomino* p = PlacedList.Items(i);
        board.Pieces.push_back({p->Index, p->Orientation, p->Col, p->Row});
    }
    board.Cells.reserve(static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Cols));
    for (int r = 0; r < Rows; ++r)
        board.Cells.insert(board.Cells.end(), Board[r], Board[r] + Cols);
    return board;
}

void TPentoGame::Remember()
{
    if (!closed && !Carrying)
        history.Add(Snapshot());
}

void TPentoGame::Restore(const TBoardRecord& board)
{
    for (int i = 0; i < PlacedList.Count(); ++i)
        PlacedList.Items(i)->Lift(Board);
    PlacedList.Clear();
    for (const TPlacedPiece& placed : board.Pieces) {
        TPentomino* p = Pentos[placed.Index];
        p->Orientation = placed.Orientation;
        const bool fits = p->SetPosition({placed.Col * CellSize, placed.Row * CellSize}, CellSize, Cols, Rows) &&
                          p->CanPlace(Board);
        assert(fits);
        if (!fits)
            continue;
        p->Place(Board);
        PlacedList.Add(p);
    }
    for (int i = 0; i < PieceCount; ++i)
        ButtonDown[i] = Pentos[i]->Placed != 0;
    ++BoardVersion;
}

TRepaint TPentoGame::PutDown(const std::vector<TPlacedPiece>& pieces)
{
    if (closed)
        return TRepaint::None;
    if (Carrying)
        StopCarrying(true);
    for (const TPlacedPiece& placed : pieces) {
        if (placed.Index < 0 || placed.Index >= PieceCount)
            continue;
        TPentomino* p = Pentos[placed.Index];
        if (p->Placed || placed.Orientation < 0 || placed.Orientation >= p->OrientationCount || placed.Col < 0 ||
            placed.Col >= Cols || placed.Row < 0 || placed.Row >= Rows)
            continue;
        const int before = p->Orientation;
        p->Orientation = placed.Orientation;
        if (!p->SetPosition({placed.Col * CellSize, placed.Row * CellSize}, CellSize, Cols, Rows) ||
            !p->CanPlace(Board)) {
            p->Orientation = before;
            continue;
        }
        p->Place(Board);
        PlacedList.Add(p);
        ButtonDown[placed.Index] = true;
        ++BoardVersion;
    }
    Remember();
    return TRepaint::Invalidate;
}

bool TPentoGame::CanUndo() const
{
    return !closed && (Carrying || history.CanBack());
}

bool TPentoGame::CanRedo() const
{
    return !closed && history.CanForward();
}

TRepaint TPentoGame::Undo()
{
    if (!CanUndo())
        return TRepaint::None;
    const bool carrying = Carrying;
    Carrying = false;
    carryShown = false;
    Restore(carrying ? history.Current() : history.Back());
    return TRepaint::Invalidate;
}

TRepaint TPentoGame::Redo()
{
    if (!CanRedo())
        return TRepaint::None;
    Carrying = false;
    carryShown = false;
    Restore(history.Forward());
    return TRepaint::Invalidate;
}

TRepaint TPentoGame::Restart()
{
    if (closed)
        return TRepaint::None;
    if (Carrying)
        StopCarrying(true);
    while (PlacedList.Count() > 0) {
        ButtonDown[PlacedList.Items(0)->Index] = false;
        TakeOff(0);
    }
    Remember();
    return TRepaint::Invalidate;
}

}  // namespace pento
