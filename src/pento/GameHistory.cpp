// The history of boards behind Undo, Redo and Restart, and pieces put down
// in one step.
#include <cassert>

#include "pento/Game.h"

namespace pento {

// Turns the board into records and records back into a board. Snapshot copies the placed pieces
// and the cells, and Remember offers that copy to the history, which refuses it when the cells
// have not changed. Undo and Redo move the history's position and let Restore rebuild the board
// from the record they reach, adding none. PutDown and Restart change the board first and call
// Remember last, while Paste onto another grid starts the history afresh.
TBoardRecord TPentoGame::Snapshot() const
{
    TBoardRecord board;
    for (int i = 0; i < PlacedList.Count(); ++i) {
        const TPentomino* p = PlacedList.Items(i);
        board.Pieces.push_back(p->Where());
    }
    board.Cells.reserve(static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Cols));
    for (int r = 0; r < Rows; ++r)
        board.Cells.insert(board.Cells.end(), Board[r], Board[r] + Cols);
    return board;
}

void TPentoGame::Remember()
{
    // A carried piece is off the board, so a record taken now would make half a move a step of its
    // own.
    if (!closed && !Carrying) {
        history.Add(Snapshot());
        NoteEmpty();
    }
}

void TPentoGame::NoteEmpty()
{
    if (PlacedList.Count() == 0) {
        Helped = false;
        ElapsedMs = 0;
    }
}

void TPentoGame::Restore(const TBoardRecord& board)
{
    // All pieces come off before the first is put down, since a piece of the record may need cells
    // that another one holds now.
    for (int i = 0; i < PlacedList.Count(); ++i)
        PlacedList.Items(i)->Lift(Board);
    PlacedList.Clear();
    for (int i = 0; i < PieceCount; ++i)
        ButtonDown[i] = false;
    for (const TPlacement& placed : board.Pieces) {
        const bool fits = placed.Piece >= 0 && placed.Piece < PieceCount &&
                          PlaceAt(Pentos[placed.Piece], placed.Orientation, placed.Col, placed.Row);
        assert(fits);
        (void)fits;
    }
    NoteEmpty();
    ++BoardVersion;
}

TRepaint TPentoGame::PutDown(const std::vector<TPlacement>& pieces)
{
    SetMiss(TMiss::None);
    if (closed)
        return TRepaint::None;
    if (Carrying)
        StopCarrying(true);
    // Taken before the placing, so that LastFilled is set only when this call fills the board, not
    // when it was full already.
    const bool full = PlacedList.Count() == PieceCount;
    for (const TPlacement& placed : pieces)
        if (placed.Piece >= 0 && placed.Piece < PieceCount)
            PlaceAt(Pentos[placed.Piece], placed.Orientation, placed.Col, placed.Row);
    LastFilled = !full && PlacedList.Count() == PieceCount;
    Remember();
    return TRepaint::Invalidate;
}

bool TPentoGame::Paste(const TBoard& board, const std::vector<TPlacement>& pieces)
{
    if (closed || !board.Playable())
        return false;
    // Tried on a board of its own first, so that nothing changes when a piece does not fit.
    {
        TPentoGame trial;
        trial.ChangeGrid(board);
        for (const TPlacement& placed : pieces)
            if (placed.Piece < 0 || placed.Piece >= PieceCount ||
                !trial.PlaceAt(trial.Pentos[placed.Piece], placed.Orientation, placed.Col, placed.Row))
                return false;
    }
    // On a challenge, a paste ends it: a new game, as on another board.
    if (board == Grid && !choosingHoles && !Locked) {
        if (Carrying)
            StopCarrying(true);
        // TakeOff shortens the list, so index 0 is another piece each round; the button is
        // released first, while that index still names the piece.
        while (PlacedList.Count() > 0) {
            ButtonDown[PlacedList.Items(0)->Index] = false;
            TakeOff(0);
        }
        PutDown(pieces);
        return true;
    }
    ChangeGrid(board);
    for (const TPlacement& placed : pieces)
        PlaceAt(Pentos[placed.Piece], placed.Orientation, placed.Col, placed.Row);
    LastFilled = PlacedList.Count() == PieceCount;
    // A record does not hold its grid, so the steps made on the former board cannot stay in the
    // history.
    history.Reset(Snapshot());
    return true;
}

bool TPentoGame::CanUndo() const
{
    // A carried piece can be undone even at position 0, because Undo then has no need of Back.
    return !closed && (Carrying || history.CanBack());
}

bool TPentoGame::CanRedo() const
{
    return !closed && history.CanForward();
}

TRepaint TPentoGame::Undo()
{
    SetMiss(TMiss::None);
    if (!CanUndo())
        return TRepaint::None;
    const bool carrying = Carrying;
    Carrying = false;
    carryShown = false;
    // With a piece in hand only the carrying is undone: at position 3 the first call restores
    // record 3, and the next one record 2.
    Restore(carrying ? history.Current() : history.Back());
    return TRepaint::Invalidate;
}

TRepaint TPentoGame::Redo()
{
    SetMiss(TMiss::None);
    if (!CanRedo())
        return TRepaint::None;
    Carrying = false;
    carryShown = false;
    Restore(history.Forward());
    return TRepaint::Invalidate;
}

TRepaint TPentoGame::Restart()
{
    SetMiss(TMiss::None);
    if (closed)
        return TRepaint::None;
    if (Carrying)
        StopCarrying(true);
    // A challenge goes back to how it was given: its locked pieces stay.
    for (int i = PlacedList.Count() - 1; i >= 0; --i)
        if (!IsLocked(PlacedList.Items(i))) {
            // Counting down keeps the indices still to be visited valid as the list shrinks.
            ButtonDown[PlacedList.Items(i)->Index] = false;
            TakeOff(i);
        }
    // Restarting is a step like any other, so Undo brings the pieces back.
    Remember();
    return TRepaint::Invalidate;
}

}  // namespace pento
