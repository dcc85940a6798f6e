// The window's pixels: where the board lies, pixel to cell and back, and the room a board needs.
#pragma once

#include <algorithm>
#include <cstdint>

#include "pento/Board.h"
#include "pento/Types.h"

namespace pento {

struct TCell {
    int Col = 0;
    int Row = 0;
    bool operator==(const TCell&) const = default;
};

// Client pixels of the main window: the board's top-left corner at
// (OriginX, OriginY), square cells of CellSize pixels. Every conversion
// between pixels and cells goes through here.
struct TLayout {
    int OriginX = 20;
    int OriginY = 80;
    int CellSize = 40;

    // The bars of the client area and its least size, which keeps every
    // piece button reachable.
    static constexpr int ToolBarHeight = 64;
    static constexpr int StatusBarHeight = 19;
    static constexpr int MinClientWidth = 639;
    static constexpr int MinClientHeight = 344;
    // Between the board's bottom edge and the status bar.
    static constexpr int BottomMargin = 4;

    // a - b pinned to the int range: event coordinates can be anything.
    static int Minus(int a, int b)
    {
        const std::int64_t d = static_cast<std::int64_t>(a) - b;
        return static_cast<int>(std::clamp<std::int64_t>(d, INT32_MIN, INT32_MAX));
    }
    // A client point measured from the board's corner.
    TPoint FromCorner(int x, int y) const { return {Minus(x, OriginX), Minus(y, OriginY)}; }
    // The cell of a client point by the pixel-to-cell rule: signed division
    // truncating toward zero, so up to CellSize - 1 pixels left of or above
    // the board still count as column or row 0.
    TCell CellAt(int x, int y) const
    {
        const TPoint p = FromCorner(x, y);
        return {ToCell(p.x), ToCell(p.y)};
    }
    int ToCell(int fromCorner) const { return CellSize > 0 ? fromCorner / CellSize : 0; }
    int CellLeft(int col) const { return OriginX + col * CellSize; }
    int CellTop(int row) const { return OriginY + row * CellSize; }
    TPoint CellCentre(int col, int row) const { return {CellLeft(col) + CellSize / 2, CellTop(row) + CellSize / 2}; }
    // Whether a client x lies right of the board's right edge: the drop zone.
    bool RightOf(const TBoard& board, int x) const
    {
        return static_cast<std::int64_t>(FromCorner(x, 0).x) >= static_cast<std::int64_t>(board.Cols) * CellSize;
    }
    // Client x of the drop zone label: one cell's width right of the board.
    int DropZoneLeft(const TBoard& board) const { return (board.Cols + 1) * CellSize + OriginX; }
    // The client area a board needs, with a drop zone label labelWidth
    // pixels wide, never less than the least size.
    int ClientWidth(const TBoard& board, int labelWidth) const
    {
        return std::max({MinClientWidth, CellLeft(board.Cols) + 1, DropZoneLeft(board) + labelWidth});
    }
    int ClientHeight(const TBoard& board) const
    {
        return std::max(MinClientHeight, CellTop(board.Rows) + 1 + BottomMargin + StatusBarHeight);
    }
};

}  // namespace pento
