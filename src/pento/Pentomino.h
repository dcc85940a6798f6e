// One pentomino: its orientations, where it lies on the board, and how it is drawn.
#pragma once

#include "pento/Canvas.h"
#include "pento/Placement.h"
#include "pento/Types.h"

namespace pento {

// The pixel-to-cell rule: signed division truncating toward zero, so a point
// up to cellSize - 1 pixels left of or above the board still counts as cell 0.
constexpr int PixelToCell(int pixel, int cellSize)
{
    return cellSize > 0 ? pixel / cellSize : 0;
}

// A piece covers its anchor cell (Col, Row) and, for i = 0..3, the cell
// (Col + Dx[o][i], Row + Dy[o][i]) in orientation o. Orientation k (0..3) is
// orientation 0 turned k quarter turns clockwise on the screen; 4 + k is the
// top-to-bottom mirror of orientation 0 turned k quarter turns.
//
// Calls outside their preconditions never touch memory outside the board:
// CanPlace is false and Place does nothing unless the last SetPosition
// succeeded and the orientation has not changed since; Lift does nothing to a
// piece that is off the board and otherwise clears exactly the cells Place
// wrote, even if the piece was turned or repositioned in between.
class TPentomino {
public:
    // Orientation counts other than 1, 2, 4 and 8 are rounded down to the
    // nearest of them; a name longer than 15 characters is cut to 15.
    TPentomino(const char* name, int index, int orientationCount,
               int dx0, int dx1, int dx2, int dx3,
               int dy0, int dy1, int dy2, int dy3);
    ~TPentomino();
    TPentomino(const TPentomino&) = delete;
    TPentomino& operator=(const TPentomino&) = delete;

    void Rotate();
    void Flip();

    bool Covers(int col, int row) const;
    bool SetPosition(TPoint point, int cellSize, int cols, int rows);
    // SetPosition on a cell: the anchor goes to (col, row); true when all
    // five cells lie inside a board of cols x rows.
    bool SetCell(int col, int row, int cols, int rows);
    bool CanPlace(int* const* board) const;
    void Place(int* const* board);
    void Lift(int* const* board);
    // Takes the piece off a board that is being thrown away: Placed becomes 0
    // and no board cell is written.
    void Forget();

    // Where the piece lies on the board; meaningful while Placed.
    TPlacement Where() const { return {Index, boardOrientation, boardCol, boardRow}; }

    void Draw(TCanvas& canvas, int cellSize, int x, int y) const;
    void DrawAt(TCanvas& canvas, int cellSize, int x, int y) const;

    char Name[16] = {};
    int** Dx = nullptr;
    int** Dy = nullptr;
    int OrientationCount = 1;
    int HalfCount = 0;
    int Index = 0;
    int Col = -1;
    int Row = -1;
    int Orientation = 0;
    int Placed = 0;

private:
    void BuildOrientations();
    void DrawCells(TCanvas& canvas, int cellSize, int left, int top, int orientation) const;

    // Whether (Col, Row, Orientation) passed the last SetPosition.
    bool fits = false;
    // Where Place wrote the piece; Covers, Lift and Draw use these.
    int boardCol = -1;
    int boardRow = -1;
    int boardOrientation = 0;
};

}  // namespace pento
