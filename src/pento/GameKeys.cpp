// Playing with the keys: a piece's letter, the arrows, R, M, Return, Space,
// Escape, and the hole cursor while holes are chosen.
#include <algorithm>

#include "pento/Game.h"

namespace pento {

namespace {

// v brought into [lo, hi]; the middle of the two when the range is empty
// (a piece longer than the board is side).
int Inside(int v, int lo, int hi)
{
    return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) >> 1;
}

// The cells' extent about the anchor in one orientation.
struct TExtent {
    int MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

TExtent ExtentOf(const TPentomino& p)
{
    TExtent e;
    for (int i = 0; i < 4; ++i) {
        e.MinX = std::min(e.MinX, p.Dx[p.Orientation][i]);
        e.MaxX = std::max(e.MaxX, p.Dx[p.Orientation][i]);
        e.MinY = std::min(e.MinY, p.Dy[p.Orientation][i]);
        e.MaxY = std::max(e.MaxY, p.Dy[p.Orientation][i]);
    }
    return e;
}

}  // namespace

TRepaint TPentoGame::KeyDown(int key, TShiftState shift)
{
    SetMiss(TMiss::None);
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
    // Shift only gives a piece's letter in upper case.
    const int n = key >= 'A' && key <= 'Z' ? PieceOfLetter(static_cast<char>(key)) : -1;
    if (shift & ~(n >= 0 ? ssShift : 0))
        return TRepaint::None;
    if (n >= 0)
        return TakeByKey(n);
    if (HolesEditable())
        return HoleKey(key);
    if (!Carrying)
        return TRepaint::None;
    switch (key) {
    case VK_LEFT: return MoveCarried(-1, 0);
    case VK_RIGHT: return MoveCarried(1, 0);
    case VK_UP: return MoveCarried(0, -1);
    case VK_DOWN: return MoveCarried(0, 1);
    case 'R':
    case 'M': {
        ShowIfHidden();
        const TRepaint r = TurnCarried(key == 'R' ? &TPentoGame::RotateSelected : &TPentoGame::FlipSelected, CarryX, CarryY);
        // Turned near an edge, the piece comes back wholly onto the board.
        const TCell at = CarriedCell();
        ShowInside(at.Col, at.Row);
        return r;
    }
    case VK_RETURN:
    case VK_SPACE: {
        ShowIfHidden();
        const TCell at = Layout.CellAt(CarryX, CarryY);
        const TMiss miss = MissAt(Current, Current->Orientation, at.Col, at.Row);
        const TRepaint r = Press(TMouseButton::mbLeft, false, CarryX, CarryY);
        if (Carrying)
            LastMiss = miss;
        return r;
    }
    default: return TRepaint::None;
    }
}

TPentoGame::TMiss TPentoGame::MissAt(const TPentomino* p, int orientation, int col, int row) const
{
    // Off the rectangle first, then a hole, then a piece: the reason that
    // taking a piece off would not mend comes first.
    const TShape& shape = ShapeOf(p->Index);
    TMiss miss = TMiss::None;
    for (int k = -1; k < 4; ++k) {
        const int c = col + (k < 0 ? 0 : shape.Dx[orientation][k]), r = row + (k < 0 ? 0 : shape.Dy[orientation][k]);
        if (!Grid.Inside(c, r))
            return TMiss::OffBoard;
        if (Grid.Hole(c, r))
            miss = TMiss::Hole;
        else if (Board[r][c] != EmptyCell && miss == TMiss::None)
            miss = TMiss::Taken;
    }
    return miss;
}

TRepaint TPentoGame::HoleKey(int key)
{
    int dx = 0, dy = 0;
    switch (key) {
    case VK_LEFT: dx = -1; break;
    case VK_RIGHT: dx = 1; break;
    case VK_UP: dy = -1; break;
    case VK_DOWN: dy = 1; break;
    case VK_SPACE:
    case VK_RETURN:
        if (!HoleCursorShown) {
            HoleCursorShown = true;
            ++BoardVersion;
            return TRepaint::Invalidate;
        }
        return ToggleHole(HoleCursor);
    default: return TRepaint::None;
    }
    // The first arrow shows the cursor where it is.
    if (HoleCursorShown)
        HoleCursor = {std::clamp(HoleCursor.Col + dx, 0, Cols - 1), std::clamp(HoleCursor.Row + dy, 0, Rows - 1)};
    HoleCursorShown = true;
    ++BoardVersion;
    return TRepaint::Invalidate;
}

TRepaint TPentoGame::TakeByKey(int n)
{
    TPentomino* p = Pentos[n];
    // Its own letter gives the carried piece back, as its button does.
    if (Carrying && Current == p)
        return ClickButton(n);
    if (Locked >> n & 1) {
        SetMiss(TMiss::Locked, n);
        return TRepaint::None;
    }
    if (!p->Placed && !Grid.Playable())
        return TRepaint::None;
    // Another piece's letter gives the carried one back and takes that one.
    if (Carrying)
        StopCarrying(true);
    if (p->Placed) {
        // Picked up where it lies, as a click on it would.
        const TPlacement at = p->Where();
        TakeOff(PlacedList.IndexOf(p));
        StartCarrying(p);
        ShowAtCell(at.Col, at.Row);
        return TRepaint::Invalidate;
    }
    ClickButton(n);
    ShowInMiddle();
    return TRepaint::Now;
}

TRepaint TPentoGame::MoveCarried(int dx, int dy)
{
    if (!carryShown) {
        ShowInMiddle();
        return TRepaint::Now;
    }
    const TCell at = CarriedCell();
    ShowInside(at.Col + dx, at.Row + dy);
    return TRepaint::Now;
}

TCell TPentoGame::CarriedCell() const
{
    // From the cell under the anchor, or the nearest board cell when the
    // mouse left the piece off the board.
    const TCell c = Layout.CellAt(CarryX, CarryY);
    return {std::clamp(c.Col, 0, Cols - 1), std::clamp(c.Row, 0, Rows - 1)};
}

void TPentoGame::ShowAtCell(int col, int row)
{
    carryShown = true;
    const TPoint p = Layout.CellCentre(col, row);
    CarryX = p.x;
    CarryY = p.y;
}

void TPentoGame::ShowInside(int col, int row)
{
    const TExtent e = ExtentOf(*Current);
    ShowAtCell(Inside(col, -e.MinX, Cols - 1 - e.MaxX), Inside(row, -e.MinY, Rows - 1 - e.MaxY));
}

void TPentoGame::ShowInMiddle()
{
    const TExtent e = ExtentOf(*Current);
    ShowInside(Cols / 2 - ((e.MinX + e.MaxX) >> 1), Rows / 2 - ((e.MinY + e.MaxY) >> 1));
}

void TPentoGame::ShowIfHidden()
{
    if (!carryShown)
        ShowInMiddle();
}

}  // namespace pento
