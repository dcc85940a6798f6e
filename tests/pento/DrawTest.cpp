// Pixel coverage of a piece drawn on the board and at a point.
#include <gtest/gtest.h>

#include "pento/Game.h"
#include "pento/PixelCanvas.h"

using pento::clGray;
using pento::PieceColors;
using pento::TPentoGame;
using pento::TPixelCanvas;

namespace {

// Checks that [x1, x2] x [y1, y2] is one square: grey rim, fill inside.
void ExpectSquare(const TPixelCanvas& c, int x1, int y1, int x2, int y2, pento::TColor fill)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const bool rim = x == x1 || x == x2 || y == y1 || y == y2;
            ASSERT_EQ(c.Pixel(x, y), rim ? clGray : fill) << "at " << x << "," << y;
        }
}

}  // namespace

TEST(DrawTest, DrawPutsCellsAtTheirBoardPixels)
{
    TPentoGame g;
    auto* i = g.Pentos[1];  // the I, horizontal: xxAxx
    ASSERT_TRUE(i->SetPosition({2 * 40, 0}, 40, 12, 5));
    TPixelCanvas canvas(640, 400);

    i->Draw(canvas, 40, 20, 80);
    EXPECT_EQ(canvas.Pixel(30, 90), pento::clWhite);  // off the board: nothing

    i->Place(g.Board);
    i->Draw(canvas, 40, 20, 80);
    ExpectSquare(canvas, 20, 80, 59, 119, PieceColors[1]);    // column 0
    ExpectSquare(canvas, 100, 80, 139, 119, PieceColors[1]);  // the anchor, column 2
    ExpectSquare(canvas, 180, 80, 219, 119, PieceColors[1]);  // column 4
    EXPECT_EQ(canvas.Pixel(220, 100), pento::clWhite);
    EXPECT_EQ(canvas.Pixel(20, 120), pento::clWhite);
    // Neighbouring cells each keep their own rim: two grey lines between them.
    EXPECT_EQ(canvas.Pixel(59, 100), clGray);
    EXPECT_EQ(canvas.Pixel(60, 100), clGray);
    EXPECT_EQ(canvas.PenColor, clGray);
    EXPECT_EQ(canvas.BrushColor, PieceColors[1]);

    i->Lift(g.Board);
    TPixelCanvas after(640, 400);
    i->Draw(after, 40, 20, 80);  // Col and Row still hold the old place
    EXPECT_EQ(after.Pixel(100, 80), pento::clWhite);
}

TEST(DrawTest, DrawAtCentresTheAnchorOnThePoint)
{
    TPentoGame g;
    TPixelCanvas big(300, 300);
    g.Pentos[0]->DrawAt(big, 40, 100, 100);
    ExpectSquare(big, 80, 80, 119, 119, PieceColors[0]);
    ExpectSquare(big, 80, 40, 119, 79, PieceColors[0]);  // the X's upper arm

    TPixelCanvas icon(32, 32);
    g.Pentos[6]->DrawAt(icon, 5, 15, 15);
    ExpectSquare(icon, 13, 13, 17, 17, PieceColors[6]);
}

TEST(DrawTest, TheLIconIsCutAtTheImageEdge)
{
    TPentoGame g;
    TPixelCanvas icon(32, 32);
    g.Pentos[8]->DrawAt(icon, 5, 15, 15);
    // Its last square would span columns 28..32: column 32 does not exist.
    EXPECT_EQ(icon.Pixel(28, 15), clGray);
    EXPECT_EQ(icon.Pixel(31, 15), PieceColors[8]);
    EXPECT_EQ(icon.Pixel(31, 13), clGray);
}
