// The game state and the transitions of carrying, turning and placing pieces.
#include "pento/Game.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>

#include "pento/Memory.h"

namespace pento {

namespace {

// Event coordinates can be anything; keep the origin subtraction defined.
int Minus(int a, int b)
{
    const std::int64_t d = static_cast<std::int64_t>(a) - b;
    return static_cast<int>(std::clamp<std::int64_t>(d, INT32_MIN, INT32_MAX));
}

}  // namespace

TPentoGame::TPentoGame()
{
    AllocBoard();
    for (int i = 0; i < PieceCount; ++i)
        Pentos[i] = NewPiece(i);
    history.Reset(Snapshot());
}

TPentoGame::~TPentoGame()
{
    Close();
}

void TPentoGame::AllocBoard()
{
    Board = NewArray<int*>(static_cast<std::size_t>(Rows));
    for (int r = 0; r < Rows; ++r)
        Board[r] = NewArray<int>(static_cast<std::size_t>(Cols));
    for (int r = 0; r < Rows; ++r)
        std::fill(Board[r], Board[r] + Cols, -1);
    ++BoardVersion;
}

void TPentoGame::FreeBoard()
{
    if (!Board)
        return;
    for (int r = 0; r < Rows; ++r)
        delete[] Board[r];
    delete[] Board;
    Board = nullptr;
}

TPentomino* TPentoGame::YatilPento(TPoint point) const
{
    const int c = PixelToCell(point.x, CellSize);
    const int r = PixelToCell(point.y, CellSize);
    for (int i = 0; i < PlacedList.Count(); ++i)
        if (PlacedList.Items(i)->Covers(c, r))
            return PlacedList.Items(i);
    return nullptr;
}

void TPentoGame::TakeOff(int listIndex)
{
    assert(listIndex >= 0 && listIndex < PlacedList.Count());
    PlacedList.Items(listIndex)->Lift(Board);
    PlacedList.Delete(listIndex);
    ++BoardVersion;
}

void TPentoGame::StartCarrying(TPentomino* piece)
{
    Carrying = true;
    Current = piece;
    // A piece just taken shows only from the next move over the window.
    carryShown = false;
}

TRepaint TPentoGame::StopCarrying(bool raiseButton)
{
    assert(Carrying && Current);
    Carrying = false;
    carryShown = false;
    if (raiseButton)
        ButtonDown[Current->Index] = false;
    return TRepaint::Invalidate;
}

TRepaint TPentoGame::PieceButtonClick(int n)
{
    const TRepaint r = ClickButton(n);
    Remember();
    return r;
}

TRepaint TPentoGame::ClickButton(int n)
{
    if (closed || n < 0 || n >= PieceCount)
        return TRepaint::None;
    TPentomino* p = Pentos[n];
    // The toolbar releases a button when it is clicked.
    ButtonDown[n] = false;
    if (Carrying) {
        if (p == Current)
            return StopCarrying(false);
        if (p->Placed)
            ButtonDown[n] = true;
        return TRepaint::None;
    }
    Current = p;
    if (p->Placed) {
        // Whatever was selected before is no longer selected.
        Selected = nullptr;
        return Remove(p);
    }
    StartCarrying(p);
    return TRepaint::None;
}

TRepaint TPentoGame::MouseDown(TMouseButton button, bool doubleClick, int x, int y)
{
    const TRepaint r = Press(button, doubleClick, x, y);
    Remember();
    return r;
}

TRepaint TPentoGame::Press(TMouseButton button, bool doubleClick, int x, int y)
{
    if (closed)
        return TRepaint::None;
    const int bx = Minus(x, OriginX);
    const int by = Minus(y, OriginY);
    if (!Carrying) {
        if (doubleClick)
            return TRepaint::None;
        const int c = PixelToCell(bx, CellSize);
        const int r = PixelToCell(by, CellSize);
        for (int i = 0; i < PlacedList.Count(); ++i) {
            TPentomino* q = PlacedList.Items(i);
            if (q->Covers(c, r)) {
                TakeOff(i);
                StartCarrying(q);
                return TRepaint::Invalidate;
            }
        }
        return TRepaint::None;
    }
    switch (button) {
    case TMouseButton::mbLeft: {
        const bool inside = Current->SetPosition({bx, by}, CellSize, Cols, Rows);
        if (inside) {
            if (!Current->CanPlace(Board))
                return TRepaint::None;
            Current->Place(Board);
            Carrying = false;
            carryShown = false;
            PlacedList.Add(Current);
            ButtonDown[Current->Index] = true;
            ++BoardVersion;
            return TRepaint::Invalidate;
        }
        if (static_cast<std::int64_t>(bx) >= static_cast<std::int64_t>(Cols) * CellSize)
            return StopCarrying(true);
        return TRepaint::None;
    }
    case TMouseButton::mbRight:
        return TurnCarried(&TPentoGame::RotateSelected, x, y);
    case TMouseButton::mbMiddle:
        return TurnCarried(&TPentoGame::FlipSelected, x, y);
    }
    return TRepaint::None;
}

TRepaint TPentoGame::TurnCarried(TRepaint (TPentoGame::*command)(), int x, int y)
{
    Selected = Current;
    (this->*command)();
    carryShown = true;
    CarryX = x;
    CarryY = y;
    return TRepaint::Now;
}

TRepaint TPentoGame::MouseMove(int x, int y)
{
    if (closed || !Carrying)
        return TRepaint::None;
    carryShown = true;
    CarryX = x;
    CarryY = y;
    return TRepaint::Now;
}

TRepaint TPentoGame::KeyDown(int key, TShiftState shift)
{
    const TRepaint r = Key(key, shift);
    Remember();
    return r;
}

TRepaint TPentoGame::Key(int key, TShiftState shift)
{
    if (closed)
        return TRepaint::None;
    if (key == VK_ESCAPE)
        return Carrying ? StopCarrying(true) : TRepaint::None;
    const bool letter = key >= 'A' && key <= 'Z';
    if (shift & ~(letter ? ssShift : 0))
        return TRepaint::None;
    const int n = letter ? PieceOfLetter(static_cast<char>(key)) : -1;
    if (n >= 0)
        return TakeByKey(n);
    if (!Carrying)
        return TRepaint::None;
    switch (key) {
    case VK_LEFT: return MoveCarried(-1, 0);
    case VK_RIGHT: return MoveCarried(1, 0);
    case VK_UP: return MoveCarried(0, -1);
    case VK_DOWN: return MoveCarried(0, 1);
    case 'R':
        ShowIfHidden();
        return TurnCarried(&TPentoGame::RotateSelected, CarryX, CarryY);
    case 'M':
        ShowIfHidden();
        return TurnCarried(&TPentoGame::FlipSelected, CarryX, CarryY);
    case VK_RETURN:
    case VK_SPACE:
        ShowIfHidden();
        return Press(TMouseButton::mbLeft, false, CarryX, CarryY);
    default: return TRepaint::None;
    }
}

TRepaint TPentoGame::TakeByKey(int n)
{
    const bool wasCarrying = Carrying;
    const TRepaint r = ClickButton(n);
    if (wasCarrying || !Carrying)
        return r;
    ShowAtCell(Cols / 2, Rows / 2);
    return TRepaint::Now;
}

TRepaint TPentoGame::MoveCarried(int dx, int dy)
{
    if (!carryShown) {
        ShowAtCell(Cols / 2, Rows / 2);
        return TRepaint::Now;
    }
    // From the cell under the anchor, or the nearest board cell when the
    // mouse left the piece off the board.
    const int col = std::clamp(PixelToCell(Minus(CarryX, OriginX), CellSize), 0, Cols - 1);
    const int row = std::clamp(PixelToCell(Minus(CarryY, OriginY), CellSize), 0, Rows - 1);
    ShowAtCell(std::clamp(col + dx, 0, Cols - 1), std::clamp(row + dy, 0, Rows - 1));
    return TRepaint::Now;
}

void TPentoGame::ShowAtCell(int col, int row)
{
    carryShown = true;
    CarryX = OriginX + col * CellSize + CellSize / 2;
    CarryY = OriginY + row * CellSize + CellSize / 2;
}

void TPentoGame::ShowIfHidden()
{
    if (!carryShown)
        ShowAtCell(Cols / 2, Rows / 2);
}

TRepaint TPentoGame::TurnSelected(void (TPentomino::*turn)())
{
    if (closed || !Selected)
        return TRepaint::None;
    TPentomino* p = Selected;
    if (!p->Placed) {
        (p->*turn)();
        return TRepaint::None;
    }
    // On the board: turn in place about the anchor if the new shape fits there.
    const int before = p->Orientation;
    const TPoint anchor{p->Col * CellSize, p->Row * CellSize};
    p->Lift(Board);
    (p->*turn)();
    const bool turned = p->Orientation != before && p->SetPosition(anchor, CellSize, Cols, Rows) &&
                        p->CanPlace(Board);
    if (!turned) {
        for (int i = 0; i < 8 && p->Orientation != before; ++i)
            (p->*turn)();
        p->SetPosition(anchor, CellSize, Cols, Rows);
    }
    p->Place(Board);
    if (!turned)
        return TRepaint::None;
    ++BoardVersion;
    return TRepaint::Invalidate;
}

TRepaint TPentoGame::RotateSelected()
{
    const TRepaint r = TurnSelected(&TPentomino::Rotate);
    Remember();
    return r;
}

TRepaint TPentoGame::FlipSelected()
{
    const TRepaint r = TurnSelected(&TPentomino::Flip);
    Remember();
    return r;
}

TRepaint TPentoGame::RemoveSelected()
{
    if (closed || !Selected || !Selected->Placed)
        return TRepaint::None;
    const TRepaint r = Remove(Selected);
    Remember();
    return r;
}

TRepaint TPentoGame::Remove(TPentomino* piece)
{
    assert(piece->Placed);
    TakeOff(PlacedList.IndexOf(piece));
    // Unlike a bare lift, the screen and the button follow at once.
    ButtonDown[piece->Index] = false;
    return TRepaint::Invalidate;
}

void TPentoGame::ChangeGrid(int rows, int cols)
{
    if (closed)
        return;
    Carrying = false;
    carryShown = false;
    for (int i = 0; i < PieceCount; ++i) {
        ButtonDown[i] = false;
        Pentos[i]->Forget();
    }
    PlacedList.Clear();
    FreeBoard();
    Rows = std::max(rows, 1);
    Cols = std::max(cols, 1);
    AllocBoard();
    history.Reset(Snapshot());
}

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
        if (p->Placed || placed.Orientation < 0 || placed.Orientation >= p->OrientationCount)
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

void TPentoGame::Close()
{
    if (closed)
        return;
    FreeBoard();
    Selected = nullptr;
    PlacedList.Clear();
    for (TPentomino*& p : Pentos) {
        delete p;
        p = nullptr;
    }
    Carrying = false;
    carryShown = false;
    Current = nullptr;
    closed = true;
}

void TPentoGame::PaintBoard(TCanvas& canvas) const
{
    if (closed)
        return;
    canvas.SetBrushColor(clSilver);
    canvas.SetPenColor(clBlue);
    canvas.Rectangle(OriginX - 1, OriginY - 1, OriginX + Cols * CellSize + 1, OriginY + Rows * CellSize + 1);
    for (int i = 0; i < PlacedList.Count(); ++i)
        PlacedList.Items(i)->Draw(canvas, CellSize, OriginX, OriginY);
}

void TPentoGame::PaintCarried(TCanvas& canvas) const
{
    if (CarriedVisible())
        Current->DrawAt(canvas, CellSize, CarryX, CarryY);
}

bool TPentoGame::CarriedBounds(int& left, int& top, int& right, int& bottom) const
{
    if (!CarriedVisible())
        return false;
    const int o = Current->Orientation;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, Current->Dx[o][i]);
        maxX = std::max(maxX, Current->Dx[o][i]);
        minY = std::min(minY, Current->Dy[o][i]);
        maxY = std::max(maxY, Current->Dy[o][i]);
    }
    const int x = CarryX - CellSize / 2;
    const int y = CarryY - CellSize / 2;
    left = x + minX * CellSize;
    top = y + minY * CellSize;
    right = x + (maxX + 1) * CellSize;
    bottom = y + (maxY + 1) * CellSize;
    return true;
}

int TakeText(const TPentomino& piece, char* buf, int size)
{
    const int n = std::snprintf(buf, static_cast<std::size_t>(size), "Take the pentomino : %d : %s", piece.Index, piece.Name);
    return std::clamp(n, 0, std::max(size - 1, 0));
}

int ManipulateText(const TPentomino& piece, char* buf, int size)
{
    const int n = std::snprintf(buf, static_cast<std::size_t>(size), "Manipulate the pentomino : %d : %s", piece.Index, piece.Name);
    return std::clamp(n, 0, std::max(size - 1, 0));
}

}  // namespace pento
