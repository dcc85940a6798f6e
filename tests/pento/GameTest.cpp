// The rules of taking, carrying, turning and placing pieces, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pento/Game.h"
#include "pento/PixelCanvas.h"
#include "support/Board.h"

using pento::TMouseButton;
using pento::TPentoGame;
using pento::TRepaint;
using support::Picture;

namespace {

constexpr auto Left = TMouseButton::mbLeft;
constexpr auto Right = TMouseButton::mbRight;
constexpr auto Middle = TMouseButton::mbMiddle;

// Client pixel at the middle of board cell (col, row).
int X(int col) { return support::CellCentre(col, 0).x; }
int Y(int row) { return support::CellCentre(0, row).y; }

// Takes piece n from its button, turns it to orientation o with the mouse and
// puts its anchor on (col, row).
void Put(TPentoGame& g, int n, int o, int col, int row)
{
    ASSERT_EQ(support::Put(g, {n, o, col, row}), "");
}

}  // namespace

TEST(GameTest, TypicalRoadPutsAPieceDown)
{
    TPentoGame g;
    EXPECT_EQ(g.PieceButtonClick(6), TRepaint::None);
    EXPECT_TRUE(g.Carrying);
    EXPECT_EQ(g.Current, g.Pentos[6]);
    EXPECT_FALSE(g.CarriedVisible());  // shows only from the next move

    EXPECT_EQ(g.MouseMove(300, 150), TRepaint::Now);
    EXPECT_TRUE(g.CarriedVisible());
    EXPECT_EQ(g.MouseDown(Right, false, 310, 160), TRepaint::Now);
    EXPECT_EQ(g.Selected, g.Pentos[6]);
    EXPECT_EQ(g.Pentos[6]->Orientation, 1);
    EXPECT_EQ(g.CarryX, 310);

    EXPECT_EQ(g.MouseDown(Left, false, X(1), Y(1)), TRepaint::Invalidate);
    EXPECT_FALSE(g.Carrying);
    EXPECT_EQ(g.PlacedList.Count(), 1);
    EXPECT_TRUE(g.ButtonDown[6]);
    EXPECT_EQ(Picture(g),
              ".66.........\n"
              ".66.........\n"
              ".6..........\n"
              "............\n"
              "............\n");
}

TEST(GameTest, LeftPressWhileCarryingDependsOnWhereItFalls)
{
    struct TCase {
        const char* what;
        int x, y;
        bool carrying;  // afterwards
        int placed;
    };
    // The X needs a free cell on every side of its anchor.
    const TCase cases[] = {
        {"inside", X(1), Y(1), false, 1},
        {"39 px left of the board counts as column 0, arm sticks out", 20 - 39, Y(2), true, 0},
        {"39 px above counts as row 0, arm sticks out", X(3), 80 - 39, true, 0},
        {"40 px above, within the board's width", X(3), 80 - 40, true, 0},
        {"below the board", X(3), 80 + 200 + 5, true, 0},
        {"drop zone at board height", 500, Y(2), false, 0},
        {"drop zone far above the board", 501, -3000, false, 0},
        {"drop zone far below", 100000, 100000, false, 0},
        {"huge negative", -2147483647 - 1, -2147483647 - 1, true, 0},
        {"just inside the right edge", 499, Y(2), true, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TPentoGame g;
        g.PieceButtonClick(0);
        g.MouseDown(Left, false, c.x, c.y);
        EXPECT_EQ(g.Carrying, c.carrying);
        EXPECT_EQ(g.PlacedList.Count(), c.placed);
        EXPECT_EQ(g.ButtonDown[0], c.placed == 1);
    }
}

TEST(GameTest, BlockedPlacementLeavesThePieceCarried)
{
    TPentoGame g;
    Put(g, 1, 0, 2, 0);  // the I across row 0, columns 0..4
    g.PieceButtonClick(0);
    const std::string before = Picture(g);
    EXPECT_EQ(g.MouseDown(Left, false, X(2), Y(1)), TRepaint::None);  // upper arm on the I
    EXPECT_TRUE(g.Carrying);
    EXPECT_EQ(Picture(g), before);
}

TEST(GameTest, AnyButtonPicksUpAPieceWhileIdle)
{
    for (TMouseButton b : {Left, Right, Middle}) {
        TPentoGame g;
        Put(g, 2, 0, 1, 1);
        Put(g, 3, 0, 6, 2);
        EXPECT_EQ(g.MouseDown(b, false, X(9), Y(4)), TRepaint::None);  // empty cell
        EXPECT_FALSE(g.Carrying);
        EXPECT_EQ(g.MouseDown(b, true, X(1), Y(2)), TRepaint::None);  // double-click flag
        EXPECT_FALSE(g.Carrying);
        EXPECT_EQ(g.MouseDown(b, false, X(1), Y(2)), TRepaint::Invalidate);
        EXPECT_TRUE(g.Carrying);
        EXPECT_EQ(g.Current, g.Pentos[2]);
        EXPECT_EQ(g.Pentos[2]->Placed, 0);
        EXPECT_EQ(g.PlacedList.Count(), 1);
        EXPECT_EQ(g.PlacedList.Items(0), g.Pentos[3]);
        EXPECT_TRUE(g.ButtonDown[2]);  // stays down while carried
        EXPECT_FALSE(g.CarriedVisible());
    }
}

TEST(GameTest, DoubleClicksOnAndOffThePiece)
{
    TPentoGame g;
    Put(g, 2, 0, 1, 1);
    Put(g, 3, 0, 6, 2);
    // On the anchor: picked up, then put straight back at the end of the list.
    g.MouseDown(Left, false, X(1), Y(1));
    g.MouseDown(Left, true, X(1), Y(1));
    EXPECT_FALSE(g.Carrying);
    EXPECT_EQ(g.PlacedList.Items(1), g.Pentos[2]);
    // On another cell: put down with the anchor there when it fits.
    g.MouseDown(Left, false, X(1), Y(2));
    g.MouseDown(Left, true, X(1), Y(2));
    EXPECT_FALSE(g.Carrying);
    EXPECT_EQ(g.Pentos[2]->Row, 2);
    // A double click that puts a piece down does not pick it up again.
    g.PieceButtonClick(0);
    g.MouseDown(Left, false, X(9), Y(2));
    g.MouseDown(Left, true, X(9), Y(2));
    EXPECT_FALSE(g.Carrying);
    EXPECT_EQ(g.Pentos[0]->Placed, 1);
}

TEST(GameTest, GivingBackKeepsTheOrientation)
{
    TPentoGame g;
    // Escape.
    g.PieceButtonClick(9);
    g.MouseDown(Right, false, 0, 0);
    EXPECT_EQ(g.KeyDown('A'), TRepaint::None);
    EXPECT_TRUE(g.Carrying);
    EXPECT_EQ(g.KeyDown(27), TRepaint::Invalidate);
    EXPECT_FALSE(g.Carrying);
    EXPECT_EQ(g.Pentos[9]->Orientation, 1);
    EXPECT_EQ(g.KeyDown(27), TRepaint::None);
    // Its own button.
    g.PieceButtonClick(9);
    EXPECT_EQ(g.PieceButtonClick(9), TRepaint::Invalidate);
    EXPECT_FALSE(g.Carrying);
    // A piece picked up from the board comes back up through the drop zone.
    Put(g, 9, 1, 3, 1);
    g.MouseDown(Left, false, X(3), Y(1));
    EXPECT_TRUE(g.ButtonDown[9]);
    g.MouseDown(Left, false, 700, 10);
    EXPECT_FALSE(g.ButtonDown[9]);
    EXPECT_EQ(g.PlacedList.Count(), 0);
}

TEST(GameTest, PieceButtonsWhileCarrying)
{
    TPentoGame g;
    Put(g, 1, 0, 2, 0);
    g.PieceButtonClick(4);
    // Another piece off the board: nothing, no exchange.
    EXPECT_EQ(g.PieceButtonClick(5), TRepaint::None);
    EXPECT_EQ(g.Current, g.Pentos[4]);
    EXPECT_TRUE(g.Carrying);
    // A piece on the board: its button stays down and nothing else changes.
    EXPECT_EQ(g.PieceButtonClick(1), TRepaint::None);
    EXPECT_TRUE(g.ButtonDown[1]);
    EXPECT_EQ(g.Pentos[1]->Placed, 1);
    EXPECT_EQ(g.Current, g.Pentos[4]);
    // Captions outside 0..11 are ignored.
    EXPECT_EQ(g.PieceButtonClick(12), TRepaint::None);
    EXPECT_EQ(g.PieceButtonClick(-1), TRepaint::None);
}

TEST(GameTest, IdleButtonClickTakesAPieceOffWithoutCarrying)
{
    TPentoGame g;
    Put(g, 6, 0, 1, 1);
    g.MouseDown(Right, false, 0, 0);  // idle: no effect, nothing selected
    EXPECT_EQ(g.Selected, nullptr);
    EXPECT_EQ(g.PieceButtonClick(6), TRepaint::Invalidate);
    EXPECT_FALSE(g.Carrying);
    EXPECT_EQ(g.Pentos[6]->Placed, 0);
    EXPECT_EQ(g.PlacedList.Count(), 0);
    EXPECT_FALSE(g.ButtonDown[6]);
    EXPECT_EQ(g.Selected, nullptr);
    g.PieceButtonClick(6);
    EXPECT_TRUE(g.Carrying);
}

TEST(GameTest, ManipulateMenu)
{
    TPentoGame g;
    EXPECT_EQ(g.RotateSelected(), TRepaint::None);
    EXPECT_EQ(g.FlipSelected(), TRepaint::None);
    EXPECT_EQ(g.RemoveSelected(), TRepaint::None);

    // Selected while carried: Rotate turns it, Remove does nothing.
    g.PieceButtonClick(8);
    g.MouseDown(Right, false, 0, 0);
    EXPECT_EQ(g.RotateSelected(), TRepaint::None);
    EXPECT_EQ(g.Pentos[8]->Orientation, 2);
    EXPECT_EQ(g.RemoveSelected(), TRepaint::None);
    EXPECT_TRUE(g.Carrying);

    // Put down, it stays selected; Remove takes it off and raises its button.
    g.MouseDown(Left, false, X(4), Y(2));
    ASSERT_EQ(g.Pentos[8]->Placed, 1);
    EXPECT_EQ(g.RemoveSelected(), TRepaint::Invalidate);
    EXPECT_EQ(g.Pentos[8]->Placed, 0);
    EXPECT_FALSE(g.ButtonDown[8]);
    EXPECT_EQ(g.PlacedList.Count(), 0);
    EXPECT_EQ(g.RemoveSelected(), TRepaint::None);
    EXPECT_EQ(g.Selected, g.Pentos[8]);
}

TEST(GameTest, TurningASelectedPieceOnTheBoardKeepsTheBoardConsistent)
{
    TPentoGame g;
    g.PieceButtonClick(8);
    g.MouseDown(Right, false, 0, 0);  // L, orientation 1: anchor, one right, three down
    g.MouseDown(Left, false, X(3), Y(1));
    ASSERT_EQ(Picture(g),
              "............\n"
              "...88.......\n"
              "...8........\n"
              "...8........\n"
              "...8........\n");
    EXPECT_EQ(g.RotateSelected(), TRepaint::Invalidate);
    EXPECT_EQ(g.Pentos[8]->Orientation, 2);
    EXPECT_EQ(Picture(g),
              "............\n"
              "8888........\n"
              "...8........\n"
              "............\n"
              "............\n");
    // Orientation 3 would reach three rows above row 1: refused.
    EXPECT_EQ(g.RotateSelected(), TRepaint::None);
    EXPECT_EQ(g.Pentos[8]->Orientation, 2);
    // Its mirror fits about the same anchor.
    EXPECT_EQ(g.FlipSelected(), TRepaint::Invalidate);
    EXPECT_EQ(g.Pentos[8]->Orientation, 6);
    EXPECT_EQ(Picture(g),
              "...8........\n"
              "8888........\n"
              "............\n"
              "............\n"
              "............\n");
    EXPECT_EQ(g.PlacedList.Count(), 1);
    for (int r = 0; r < g.Rows; ++r)
        for (int c = 0; c < g.Cols; ++c)
            EXPECT_EQ(g.Board[r][c] == 8, g.Pentos[8]->Covers(c, r)) << c << "," << r;
    // Taking it off clears exactly its turned cells.
    g.RemoveSelected();
    EXPECT_EQ(Picture(g), "............\n............\n............\n............\n............\n");
}

TEST(GameTest, ChangeGridEndsCarryingAndEmptiesTheBoard)
{
    TPentoGame g;
    Put(g, 6, 0, 1, 1);
    g.PieceButtonClick(3);
    g.MouseDown(Middle, false, 0, 0);
    g.ChangeGrid(3, 20);
    EXPECT_FALSE(g.Carrying);
    EXPECT_EQ(g.PlacedList.Count(), 0);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(g.Pentos[i]->Placed, 0);
        EXPECT_FALSE(g.ButtonDown[i]);
    }
    EXPECT_EQ(g.Selected, g.Pentos[3]);
    EXPECT_EQ(g.Pentos[3]->Orientation, 2);
    EXPECT_EQ(g.RemoveSelected(), TRepaint::None);
    Put(g, 1, 0, 17, 1);  // fits only on the new board
}

TEST(GameTest, FullGameFillsTheBoard)
{
    TPentoGame g;
    for (const support::TPlacement& t : support::Tiling5x12.pieces)
        ASSERT_EQ(support::Put(g, t), "");
    EXPECT_EQ(Picture(g), support::Tiling5x12.picture);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(g.ButtonDown[i]);
}

TEST(GameTest, PaintShowsBoardThenCarriedPiece)
{
    TPentoGame g;
    Put(g, 0, 0, 1, 1);
    g.PieceButtonClick(1);
    g.MouseMove(400, 300);
    pento::TPixelCanvas c(640, 400);
    g.PaintBoard(c);
    g.PaintCarried(c);
    EXPECT_EQ(c.Pixel(19, 79), pento::clBlue);
    EXPECT_EQ(c.Pixel(500, 280), pento::clBlue);
    EXPECT_EQ(c.Pixel(501, 281), pento::clWhite);
    EXPECT_EQ(c.Pixel(25, 85), pento::clSilver);
    EXPECT_EQ(c.Pixel(X(1), Y(1)), pento::PieceColors[0]);
    EXPECT_EQ(c.Pixel(400, 300), pento::PieceColors[1]);
}

TEST(GameTest, NothingHappensAfterClose)
{
    TPentoGame g;
    Put(g, 0, 0, 1, 1);
    g.PieceButtonClick(1);
    g.Close();
    EXPECT_EQ(g.Board, nullptr);
    EXPECT_EQ(g.Pentos[0], nullptr);
    EXPECT_EQ(g.PlacedList.Count(), 0);
    EXPECT_EQ(g.MouseMove(100, 100), TRepaint::None);
    EXPECT_EQ(g.MouseDown(Left, false, X(1), Y(1)), TRepaint::None);
    EXPECT_EQ(g.KeyDown(27), TRepaint::None);
    EXPECT_EQ(g.PieceButtonClick(0), TRepaint::None);
    EXPECT_EQ(g.RotateSelected(), TRepaint::None);
    EXPECT_EQ(g.RemoveSelected(), TRepaint::None);
    g.ChangeGrid(6, 10);
    EXPECT_EQ(g.Board, nullptr);
    pento::TPixelCanvas c(64, 64);
    g.PaintBoard(c);
    g.PaintCarried(c);
    EXPECT_EQ(c.Pixel(19, 79), pento::clWhite);
}

TEST(GameTest, CarriedBoundsAreExactlyWhatPaintCarriedCovers)
{
    TPentoGame g;
    int l, t, r, b;
    EXPECT_FALSE(g.CarriedBounds(l, t, r, b));
    for (int n = 0; n < 12; ++n) {
        g.PieceButtonClick(n);
        EXPECT_FALSE(g.CarriedBounds(l, t, r, b));  // not shown before a move
        g.MouseMove(300, 200);
        for (int o = 0; o < g.Current->OrientationCount; ++o) {
            SCOPED_TRACE("piece " + std::to_string(n) + " orientation " + std::to_string(o));
            pento::TPixelCanvas c(640, 480, pento::clWhite);
            g.PaintCarried(c);
            int minX = 640, minY = 480, maxX = -1, maxY = -1;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x)
                    if (c.Pixel(x, y) != pento::clWhite) {
                        minX = std::min(minX, x);
                        maxX = std::max(maxX, x);
                        minY = std::min(minY, y);
                        maxY = std::max(maxY, y);
                    }
            ASSERT_TRUE(g.CarriedBounds(l, t, r, b));
            EXPECT_EQ(l, minX);
            EXPECT_EQ(t, minY);
            EXPECT_EQ(r, maxX + 1);
            EXPECT_EQ(b, maxY + 1);
            g.MouseDown(o == 3 ? Middle : Right, false, 300, 200);
        }
        g.KeyDown(27);
    }
}
