// Playing with the keys: a piece's letter, the arrows, R, M, Return, Space, Escape.
#include <algorithm>

#include "pento/Game.h"

namespace pento {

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
    // Shift only gives a piece's letter in upper case.
    const int n = key >= 'A' && key <= 'Z' ? PieceOfLetter(static_cast<char>(key)) : -1;
    if (shift & ~(n >= 0 ? ssShift : 0))
        return TRepaint::None;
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

}  // namespace pento
