// Orientation tables, turning, placement and drawing of one pentomino.
#include "pento/Pentomino.h"

#include <cassert>
#include <cstring>

#include "pento/Memory.h"
#include "pento/PieceSet.h"

namespace pento {

namespace {

// Entry j turns an offset by j + 1 quarter turns clockwise on the screen.
constexpr int TurnCos[3] = {0, -1, 0};
// With y growing downward, (x, y) becomes (cos * x - sin * y, sin * x + cos * y). Entry 0 sends
// (1, 0) to (0, 1): a cell to the right of the anchor moves below it, which is clockwise on the
// screen.
constexpr int TurnSin[3] = {1, 0, -1};

// Zero and negative counts give 1, so orientation 0 has room in every piece.
int SupportedCount(int count)
{
    if (count >= 8)
        return 8;
    if (count >= 4)
        return 4;
    if (count >= 2)
        return 2;
    return 1;
}

}  // namespace

TPentomino::TPentomino(const char* name, int index, int orientationCount,
                       int dx0, int dx1, int dx2, int dx3,
                       int dy0, int dy1, int dy2, int dy3)
{
    // A null name leaves Name as its initialiser made it, empty. strncpy adds no terminator when
    // it fills its 15 characters, hence the explicit one.
    if (name) {
        std::strncpy(Name, name, sizeof Name - 1);
        Name[sizeof Name - 1] = '\0';
    }
    Index = index;
    OrientationCount = SupportedCount(orientationCount);
    Orientation = 0;
    // The step Flip takes: 4, 2, 1 or 0 for 8, 4, 2 or 1 orientations.
    HalfCount = OrientationCount / 2;
    Placed = 0;
    Col = -1;
    Row = -1;

    // NewArray ends the process rather than return null, so the arrays are used unchecked from
    // here on.
    Dx = NewArray<int*>(static_cast<std::size_t>(OrientationCount));
    Dy = NewArray<int*>(static_cast<std::size_t>(OrientationCount));
    for (int i = 0; i < OrientationCount; ++i) {
        Dx[i] = NewArray<int>(4);
        Dy[i] = NewArray<int>(4);
    }
    const int dx[4] = {dx0, dx1, dx2, dx3};
    const int dy[4] = {dy0, dy1, dy2, dy3};
    for (int i = 0; i < 4; ++i) {
        Dx[0][i] = dx[i];
        Dy[0][i] = dy[i];
    }
    BuildOrientations();
}

TPentomino::~TPentomino()
{
    for (int i = 0; i < OrientationCount; ++i) {
        delete[] Dx[i];
        delete[] Dy[i];
    }
    delete[] Dx;
    delete[] Dy;
}

// Goes through a TShape so that a piece and the table behind ShapeOf get their orientations from
// the same routine and number them alike. Orientation 0 must be in Dx and Dy before the call.
void TPentomino::BuildOrientations()
{
    TShape shape;
    shape.Count = OrientationCount;
    for (int i = 0; i < 4; ++i) {
        shape.Dx[0][i] = Dx[0][i];
        shape.Dy[0][i] = Dy[0][i];
    }
    DeriveOrientations(shape);
    for (int o = 1; o < OrientationCount; ++o)
        for (int i = 0; i < 4; ++i) {
            Dx[o][i] = shape.Dx[o][i];
            Dy[o][i] = shape.Dy[o][i];
        }
}

void DeriveOrientations(TShape& shape)
{
    const int count = shape.Count;
    if (count == 1)
        return;
    // Each turn starts from orientation 0, not from the previous turn. For example, offset (-1,
    // -1) at k = 1 gives x = 0 * -1 - 1 * -1 = 1 and y = 1 * -1 + 0 * -1 = -1, so upper left
    // becomes upper right.
    for (int k = 1; k <= 3; ++k) {
        for (int i = 0; i < 4; ++i) {
            const int x = shape.Dx[0][i], y = shape.Dy[0][i];
            shape.Dx[k][i] = TurnCos[k - 1] * x - TurnSin[k - 1] * y;
            shape.Dy[k][i] = TurnSin[k - 1] * x + TurnCos[k - 1] * y;
        }
        // With two orientations a half turn covers the same cells again, so only k = 1 is filled.
        if (count == 2)
            break;
    }
    if (count != 8)
        return;
    // Negating Dy mirrors top to bottom. The loop below turns this mirrored shape, so row 4 must
    // be complete first.
    for (int i = 0; i < 4; ++i) {
        shape.Dx[4][i] = shape.Dx[0][i];
        shape.Dy[4][i] = -shape.Dy[0][i];
    }
    for (int k = 5; k <= 7; ++k) {
        for (int i = 0; i < 4; ++i) {
            const int x = shape.Dx[4][i], y = shape.Dy[4][i];
            shape.Dx[k][i] = TurnCos[k - 5] * x - TurnSin[k - 5] * y;
            shape.Dy[k][i] = TurnSin[k - 5] * x + TurnCos[k - 5] * y;
        }
    }
}

// With 8 orientations, 3 goes back to 0 and 7 back to 4, so turning never mirrors the piece. With
// 2 or 4 it simply wraps to 0.
void TPentomino::Rotate()
{
    if (OrientationCount == 1)
        return;
    if (OrientationCount == 8) {
        // Turning stays within the plain (0..3) or the mirrored (4..7) group.
        const bool plain = Orientation < HalfCount;
        ++Orientation;
        if (Orientation == (plain ? HalfCount : OrientationCount))
            Orientation -= HalfCount;
    } else if (++Orientation == OrientationCount) {
        Orientation = 0;
    }
    // The cells that SetCell checked were those of the old orientation, so the piece needs a new
    // position check before it can be placed.
    fits = false;
}

// With 8 orientations this swaps k and 4 + k: 1 goes to 5, and 6 goes to 10 - 8 = 2. With 4 it
// amounts to a half turn, with 2 to a quarter turn. Flipping twice restores the orientation.
void TPentomino::Flip()
{
    if (OrientationCount == 1)
        return;
    Orientation += HalfCount;
    if (Orientation >= OrientationCount)
        Orientation -= OrientationCount;
    fits = false;
}

bool TPentomino::Covers(int col, int row) const
{
    if (!Placed)
        return false;
    if (col == boardCol && row == boardRow)
        return true;
    for (int i = 0; i < 4; ++i)
        if (col == boardCol + Dx[boardOrientation][i] && row == boardRow + Dy[boardOrientation][i])
            return true;
    return false;
}

bool TPentomino::SetPosition(TPoint point, int cellSize, int cols, int rows)
{
    // PixelToCell answers 0 for such a size, which would pass for a real column or row.
    if (cellSize <= 0) {
        fits = false;
        return false;
    }
    return SetCell(PixelToCell(point.x, cellSize), PixelToCell(point.y, cellSize), cols, rows);
}

// An anchor off the board leaves Col and Row as they were. If only another cell falls outside, Col
// and Row do move, but fits stays false.
bool TPentomino::SetCell(int col, int row, int cols, int rows)
{
    fits = false;
    if (col < 0 || col >= cols || row < 0 || row >= rows)
        return false;
    Col = col;
    Row = row;
    for (int i = 0; i < 4; ++i) {
        const int cc = Col + Dx[Orientation][i];
        const int rr = Row + Dy[Orientation][i];
        if (cc < 0 || cc >= cols || rr < 0 || rr >= rows)
            return false;
    }
    fits = true;
    return true;
}

// The board is indexed row first, and -1 marks an empty cell. The indices rely on fits, so the
// board must have at least the cols and rows given to the last position check.
bool TPentomino::CanPlace(int* const* board) const
{
    if (Placed || !fits || !board)
        return false;
    if (board[Row][Col] != -1)
        return false;
    for (int i = 0; i < 4; ++i)
        if (board[Row + Dy[Orientation][i]][Col + Dx[Orientation][i]] != -1)
            return false;
    return true;
}

// Overwrites whatever the five cells hold; CanPlace is the call that looks whether they are empty.
void TPentomino::Place(int* const* board)
{
    if (Placed || !fits || !board)
        return;
    Placed = 1;
    boardCol = Col;
    boardRow = Row;
    boardOrientation = Orientation;
    board[Row][Col] = Index;
    for (int i = 0; i < 4; ++i)
        board[Row + Dy[Orientation][i]][Col + Dx[Orientation][i]] = Index;
}

// Leaves fits alone, so a piece not turned since its last successful position check can be placed
// again at (Col, Row) without another one.
void TPentomino::Lift(int* const* board)
{
    if (!Placed || !board)
        return;
    Placed = 0;
    board[boardRow][boardCol] = -1;
    for (int i = 0; i < 4; ++i)
        board[boardRow + Dy[boardOrientation][i]][boardCol + Dx[boardOrientation][i]] = -1;
}

// Clears fits as well, because the next board may have other dimensions than those checked.
void TPentomino::Forget()
{
    Placed = 0;
    fits = false;
}

// (left, top) is the top-left pixel of the anchor cell; the other four cells lie whole cells away
// from it.
void TPentomino::DrawCells(TCanvas& canvas, int cellSize, int left, int top, int orientation) const
{
    canvas.SetPenColor(OutlineColor);
    assert(Index >= 0 && Index < PieceCount);
    // Where assert is compiled out, the unsigned remainder still keeps the index within the colour
    // table.
    canvas.SetBrushColor(PieceColors[static_cast<unsigned>(Index) % PieceCount]);
    canvas.Rectangle(left, top, left + cellSize, top + cellSize);
    for (int i = 0; i < 4; ++i) {
        const int x = left + Dx[orientation][i] * cellSize;
        const int y = top + Dy[orientation][i] * cellSize;
        canvas.Rectangle(x, y, x + cellSize, y + cellSize);
    }
}

void TPentomino::Draw(TCanvas& canvas, int cellSize, int x, int y) const
{
    if (!Placed)
        return;
    DrawCells(canvas, cellSize, x + boardCol * cellSize, y + boardRow * cellSize, boardOrientation);
}

// Centres the anchor cell on (x, y) and uses the current Orientation, whether or not the piece is
// placed. With cells of 40, x = 100 puts the left edge at 80.
void TPentomino::DrawAt(TCanvas& canvas, int cellSize, int x, int y) const
{
    const int half = cellSize / 2;
    DrawCells(canvas, cellSize, x - half, y - half, Orientation);
}

}  // namespace pento
