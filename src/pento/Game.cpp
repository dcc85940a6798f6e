// The game state and the transitions of carrying, turning and placing pieces.
#include "pento/Game.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>

#include "pento/Memory.h"

namespace pento {

int TPentoGame::Minus(int a, int b)
{
    const std::int64_t d = static_cast<std::int64_t>(a) - b;
    return static_cast<int>(std::clamp<std::int64_t>(d, INT32_MIN, INT32_MAX));
}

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
