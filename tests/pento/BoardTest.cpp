// The board matrix, the pixel-to-cell rule and putting pieces on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pento/Game.h"
#include "support/Board.h"

using pento::TPentoGame;
using pento::TPentomino;
using pento::TPoint;
using support::Picture;

namespace {

// Positions the piece with its anchor in cell (col, row) and puts it down.
bool PutAt(TPentoGame& g, TPentomino* p, int col, int row)
{
    if (!p->SetPosition({col * g.Layout.CellSize + 5, row * g.Layout.CellSize + 5}, g.Layout.CellSize, g.Cols, g.Rows) || !p->CanPlace(g.Board))
        return false;
    p->Place(g.Board);
    g.PlacedList.Add(p);
    return true;
}

}  // namespace

TEST(BoardTest, EveryPresetStartsEmpty)
{
    TPentoGame g;
    EXPECT_EQ(g.Rows, 5);
    EXPECT_EQ(g.Cols, 12);
    const int presets[][2] = {{3, 20}, {4, 15}, {5, 12}, {6, 10}};
    for (const auto& p : presets) {
        g.ChangeGrid(p[0], p[1]);
        ASSERT_EQ(g.Rows, p[0]);
        ASSERT_EQ(g.Cols, p[1]);
        std::string empty;
        for (int r = 0; r < p[0]; ++r)
            empty += std::string(static_cast<std::size_t>(p[1]), '.') + '\n';
        EXPECT_EQ(Picture(g), empty);
    }
}

struct TPositionCase {
    TPoint point;
    bool inside;
    int col, row;  // Col and Row afterwards
};

TEST(BoardTest, SetPositionFollowsTheTruncatingRule)
{
    // The X reaches one cell in every direction; the probe starts at (3, 2).
    const TPositionCase cases[] = {
        {{-39, -39}, false, 0, 0},     // truncates to cell (0, 0); arms stick out
        {{-40, 0}, false, 3, 2},       // column -1: anchor outside, nothing stored
        {{0, -40}, false, 3, 2},       // row -1
        {{479, 199}, false, 11, 4},    // bottom-right cell; arms stick out
        {{480, 100}, false, 3, 2},     // column 12 is outside
        {{100, 200}, false, 3, 2},     // row 5 is outside
        {{79, 79}, true, 1, 1},
        {{400, 159}, true, 10, 3},
    };
    for (const TPositionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        TPentoGame g;
        TPentomino* x = g.Pentos[0];
        ASSERT_TRUE(x->SetPosition({3 * 40, 2 * 40}, 40, 12, 5));
        EXPECT_EQ(x->SetPosition(c.point, 40, 12, 5), c.inside);
        EXPECT_EQ(x->Col, c.col);
        EXPECT_EQ(x->Row, c.row);
    }
}

TEST(BoardTest, SetPositionWithAnchorInsideTakesTheCorner)
{
    TPentoGame g;
    TPentomino* l = g.Pentos[8];  // reaches three columns right of its anchor
    EXPECT_FALSE(l->SetPosition({9 * 40, 40}, 40, 12, 5));
    EXPECT_EQ(l->Col, 9);
    EXPECT_EQ(l->Row, 1);
    EXPECT_FALSE(l->CanPlace(g.Board));  // the failed fit is never written
    EXPECT_TRUE(l->SetPosition({8 * 40, 40}, 40, 12, 5));
    EXPECT_TRUE(l->CanPlace(g.Board));
}

TEST(BoardTest, PlaceLiftAndCovers)
{
    TPentoGame g;
    TPentomino* p = g.Pentos[6];  // P: xx. / xAx
    ASSERT_TRUE(PutAt(g, p, 1, 1));
    EXPECT_EQ(Picture(g),
              "66..........\n"
              "666.........\n"
              "............\n"
              "............\n"
              "............\n");
    int covered = 0;
    for (int r = -1; r <= g.Rows; ++r)
        for (int c = -1; c <= g.Cols; ++c)
            if (p->Covers(c, r)) {
                ++covered;
                EXPECT_EQ(g.Board[r][c], 6);
            }
    EXPECT_EQ(covered, 5);
    EXPECT_FALSE(p->CanPlace(g.Board));  // already on the board, even at its own cells

    TPentomino* i = g.Pentos[1];
    EXPECT_FALSE(PutAt(g, i, 2, 1));     // one target cell is the P's
    EXPECT_TRUE(PutAt(g, i, 5, 1));

    p->Lift(g.Board);
    EXPECT_EQ(p->Placed, 0);
    EXPECT_EQ(Picture(g),
              "............\n"
              "...11111....\n"
              "............\n"
              "............\n"
              "............\n");
    for (int r = -1; r <= g.Rows; ++r)
        for (int c = -1; c <= g.Cols; ++c)
            EXPECT_FALSE(p->Covers(c, r));
}

TEST(BoardTest, YatilPentoFindsTheCoveringPiece)
{
    TPentoGame g;
    EXPECT_EQ(g.YatilPento({10, 10}), nullptr);
    ASSERT_TRUE(PutAt(g, g.Pentos[2], 1, 1));   // T covers (0..2, 0), (1, 1), (1, 2)
    ASSERT_TRUE(PutAt(g, g.Pentos[0], 5, 2));   // X around (5, 2)
    EXPECT_EQ(g.YatilPento({50, 90}), g.Pentos[2]);
    EXPECT_EQ(g.YatilPento({-39, 0}), g.Pentos[2]);  // truncates to column 0
    EXPECT_EQ(g.YatilPento({210, 130}), g.Pentos[0]);
    EXPECT_EQ(g.YatilPento({10, 50}), nullptr);
    EXPECT_EQ(g.YatilPento({-41, 0}), nullptr);
}

TEST(BoardTest, CallsOutsideTheirPreconditionsLeaveTheBoardAlone)
{
    TPentoGame g;
    TPentomino* l = g.Pentos[8];
    const std::string empty = Picture(g);

    // Never positioned: Col and Row are -1.
    EXPECT_FALSE(l->CanPlace(g.Board));
    l->Place(g.Board);
    l->Lift(g.Board);
    EXPECT_EQ(l->Placed, 0);

    // Turned after a fit: the turned shape was never checked against the edges.
    ASSERT_TRUE(l->SetPosition({8 * 40, 4 * 40}, 40, 12, 5));
    l->Rotate();
    EXPECT_FALSE(l->CanPlace(g.Board));
    l->Place(g.Board);
    EXPECT_EQ(Picture(g), empty);

    // Turned while on the board: Lift clears what Place wrote.
    l->Rotate();
    l->Rotate();
    l->Rotate();
    ASSERT_TRUE(PutAt(g, l, 8, 4));
    l->Rotate();
    l->SetPosition({0, 0}, 40, 12, 5);
    EXPECT_TRUE(l->Covers(11, 4));
    l->Lift(g.Board);
    EXPECT_EQ(Picture(g), empty);

    // A fit on a board that has since been replaced no longer counts.
    ASSERT_TRUE(g.Pentos[1]->SetPosition({17 * 40, 40}, 40, 20, 3));
    g.ChangeGrid(6, 10);
    EXPECT_FALSE(g.Pentos[1]->CanPlace(g.Board));
}
