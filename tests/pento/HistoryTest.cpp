// Undo, Redo and Restart: what the history records and what it puts back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pento/Game.h"
#include "pento/History.h"
#include "support/Board.h"
#include "support/GameScript.h"

using pento::TPentoGame;
using support::Act;
using support::Lines;
using support::Picture;

namespace {

// In these pictures a line is a row of the board and a character is a cell: a dot for an open one,
// a digit for the number of the piece lying there.
const std::string Empty = Lines({"............", "............", "............", "............", "............"});
// The P with its anchor on (1,1) and the I with its anchor on (8,4).
const std::string P = Lines({"66..........", "666.........", "............", "............", "............"});
const std::string PI = Lines({"66..........", "666.........", "............", "............", "......11111."});
const std::string I = Lines({"............", "............", "............", "............", "......11111."});
// The P's anchor has gone from (1,1) to (5,2), so its squares are four columns to the right and
// one row down from those in P.
const std::string PMoved = Lines({"............", "....66......", "....666.....", "............", "............"});

}  // namespace

// Each case plays its script on a new game, so no history carries over from one to the next.
TEST(HistoryTest, UndoRedoAndRestart)
{
    struct TCase {
        const char* what;
        // The words are played from left to right: p6/0@1,1 puts piece 6 down in orientation 0
        // with its anchor on (1,1), L@ presses on a cell, m@ moves the mouse there, b6 presses a
        // piece's button and k: a key.
        const char* script;
        std::string picture;
        bool carrying, canUndo, canRedo;
    };
    const TCase cases[] = {
        {"at start there is nothing to undo or redo", "", Empty, false, false, false},
        {"putting a piece down is one step", "p6/0@1,1 undo", Empty, false, false, true},
        {"redo puts it down again", "p6/0@1,1 undo redo", P, false, true, false},
        {"lifting a piece and putting it down elsewhere is one step", "p6/0@1,1 L@1,1 L@5,2", PMoved, false, true, false},
        {"undoing it puts the piece back where it was", "p6/0@1,1 L@1,1 L@5,2 undo", P, false, true, true},
        {"undo while carrying a lifted piece puts it back", "p6/0@1,1 L@1,1 m@5,2 undo", P, false, true, false},
        {"undo while carrying a piece from the toolbar gives it back", "p6/0@1,1 b1 m@8,4 undo", P, false, true, false},
        {"a piece put back on its own cells makes no step", "p6/0@1,1 L@1,1 L@1,1 undo", Empty, false, false, true},
        {"Escape after lifting is a step", "p6/0@1,1 L@1,1 k:esc undo", P, false, true, true},
        {"taking a piece off with its button is a step", "p6/0@1,1 b6 undo", P, false, true, true},
        {"turning a piece in place from the menu is a step", "p8/1@3,1 rotate undo",
         Lines({"............", "...88.......", "...8........", "...8........", "...8........"}), false, true, true},
        {"Remove from the menu is a step", "b6 R300,200 R300,200 R300,200 R300,200 L@1,1 remove undo", P, false, true, true},
        {"a new step drops the steps after the current one", "p6/0@1,1 p1/0@8,4 undo undo p1/0@8,4 redo", I, false, true, false},
        {"undo twice, redo twice", "p6/0@1,1 p1/0@8,4 undo undo redo redo", PI, false, true, false},
        {"restart takes every piece off as one step", "p6/0@1,1 p1/0@8,4 restart", Empty, false, true, false},
        {"undoing a restart puts every piece back", "p6/0@1,1 p1/0@8,4 restart undo", PI, false, true, true},
        {"restart gives a carried piece back", "p6/0@1,1 L@1,1 restart", Empty, false, true, false},
        {"restart while carrying, undone: the lifted piece is back", "p6/0@1,1 L@1,1 restart undo", P, false, true, true},
        {"redo while carrying ends carrying", "p6/0@1,1 undo b2 m@8,2 redo", P, false, true, false},
        {"a confirmed grid change clears the history", "p6/0@1,1 grid6x10",
         Lines({"..........", "..........", "..........", "..........", "..........", ".........."}), false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TPentoGame g;
        // Act answers with an empty text when the whole script was played. A failure here ends the
        // test, the remaining cases included, as the checks below would look at a half-played
        // game.
        ASSERT_EQ(Act(g, c.script), "");
        EXPECT_EQ(Picture(g), c.picture);
        EXPECT_EQ(g.Carrying, c.carrying);
        EXPECT_EQ(g.CanUndo(), c.canUndo);
        EXPECT_EQ(g.CanRedo(), c.canRedo);
        // The list, the flags and the buttons follow the board.
        for (int n = 0; n < pento::PieceCount; ++n) {
            // A negative index means that the piece is not in the list.
            const bool listed = g.PlacedList.IndexOf(g.Pentos[n]) >= 0;
            EXPECT_EQ(g.Pentos[n]->Placed != 0, listed) << "piece " << n;
            EXPECT_EQ(g.ButtonDown[n], listed) << "piece " << n;
            // This is checked both ways for each cell, so it catches a number left on the board
            // after its piece has gone as well as a piece whose cells were never written. The size
            // comes from the game because the last case changes the grid.
            for (int r = 0; r < g.Rows; ++r)
                for (int col = 0; col < g.Cols; ++col)
                    EXPECT_EQ(g.Pentos[n]->Covers(col, r), g.Board[r][col] == n) << "piece " << n;
        }
    }
}

TEST(HistoryTest, UndoAndRedoDoNothingWhenThereIsNothingToDo)
{
    TPentoGame g;
    EXPECT_EQ(g.Undo(), pento::TRepaint::None);
    EXPECT_EQ(g.Redo(), pento::TRepaint::None);
    // There is one step to take back, so the second and third undo must stop at the start and
    // still leave that step for redo.
    ASSERT_EQ(Act(g, "p6/0@1,1 undo undo undo"), "");
    EXPECT_EQ(Picture(g), Empty);
    ASSERT_EQ(Act(g, "redo redo redo"), "");
    EXPECT_EQ(Picture(g), P);
    g.Close();
    // The P was a step that could be undone until now, so this shows that Close ends the history
    // too.
    EXPECT_FALSE(g.CanUndo());
    EXPECT_EQ(g.Undo(), pento::TRepaint::None);
    EXPECT_EQ(g.Restart(), pento::TRepaint::None);
}

TEST(HistoryTest, RedoPutsPiecesBackInTheirOrderAndOrientation)
{
    TPentoGame g;
    // The pieces go down in the order 6, 8, 1, which is not the order of their numbers, so a list
    // rebuilt by number would fail.
    ASSERT_EQ(Act(g, "p6/0@1,1 p8/5@4,0 p1/0@8,4 undo undo undo redo redo redo"), "");
    ASSERT_EQ(g.PlacedList.Count(), 3);
    EXPECT_EQ(g.PlacedList.Items(0), g.Pentos[6]);
    EXPECT_EQ(g.PlacedList.Items(1), g.Pentos[8]);
    EXPECT_EQ(g.PlacedList.Items(2), g.Pentos[1]);
    EXPECT_EQ(g.Pentos[8]->Orientation, 5);
    EXPECT_EQ(g.Pentos[8]->Col, 4);
}

TEST(HistoryTest, TheListKeepsTheCurrentBoardAndDropsTheRest)
{
    pento::THistory h;
    // The records differ only in their first cell, which is enough to tell which one the history
    // is at.
    auto board = [](int cell) { return pento::TBoardRecord{{}, {cell, -1}}; };
    h.Reset(board(-1));
    EXPECT_FALSE(h.Add(board(-1)));  // the same cells
    EXPECT_TRUE(h.Add(board(1)));
    EXPECT_TRUE(h.Add(board(2)));
    // Back moves as well as answers, so these two lines must stay in this order: from 2 to 1, then
    // from 1 to the starting board.
    EXPECT_EQ(h.Back().Cells[0], 1);
    EXPECT_EQ(h.Back().Cells[0], -1);
    EXPECT_FALSE(h.CanBack());
    EXPECT_TRUE(h.Add(board(3)));  // drops 1 and 2
    // The starting board counts as an entry: it and the new board make two.
    EXPECT_EQ(h.Count(), 2);
    EXPECT_FALSE(h.CanForward());
    EXPECT_EQ(h.Current().Cells[0], 3);
}

TEST(HistoryTest, PutDownIsOneStepAfterGivingTheCarriedPieceBack)
{
    TPentoGame g;
    ASSERT_EQ(Act(g, "p6/0@1,1 L@1,1 m@5,3"), "");  // the P lifted again, carried
    // The fields are piece, orientation, column and row. An entry that cannot go down is skipped
    // and the ones after it are still tried. The anchors near the limits of int must be refused
    // without a cell offset overflowing when it is added to them.
    const std::vector<pento::TPlacement> pieces = {
        {0, 0, 8, 2},   // the X
        {1, 0, 8, 4},   // the I along the bottom row
        {2, 0, 8, 1},   // the T would overlap the X: left off
        {6, 0, 1, 1},   // the P, given back first, goes down here
        {12, 0, 0, 0},  // no such piece
        {3, 9, 0, 0},   // no such orientation
        {4, 0, 2147483647, 0},   // no such cell
        {5, 0, 1, -2147483647},
    };
    EXPECT_EQ(g.PutDown(pieces), pento::TRepaint::Invalidate);
    EXPECT_FALSE(g.Carrying);
    EXPECT_EQ(Picture(g), Lines({"66..........", "666.....0...", ".......000..", "........0...", "......11111."}));
    for (int n = 0; n < pento::PieceCount; ++n)
        EXPECT_EQ(g.ButtonDown[n], n == 0 || n == 1 || n == 6) << n;
    EXPECT_EQ(g.Pentos[2]->Orientation, 0);
    // One step: Undo goes back to the board before the P was lifted.
    g.Undo();
    EXPECT_EQ(Picture(g), P);
    g.Redo();
    EXPECT_EQ(g.PlacedList.Count(), 3);
}

TEST(HistoryTest, OnlyTheActionThatPutsTheTwelfthPieceDownFillsTheBoard)
{
    TPentoGame g;
    // The loop stops one piece short, so that the twelfth goes down by itself below.
    const auto& pieces = support::Tiling5x12.pieces;
    for (int i = 0; i + 1 < pento::PieceCount; ++i) {
        ASSERT_EQ(support::Put(g, pieces[i]), "");
        EXPECT_FALSE(g.LastFilled) << "piece " << i;
    }
    ASSERT_EQ(support::Put(g, pieces[pento::PieceCount - 1]), "");
    EXPECT_TRUE(g.LastFilled);

    // Coming back to the full board by the history fills nothing.
    g.Undo();
    EXPECT_FALSE(g.LastFilled);
    g.Redo();
    EXPECT_FALSE(g.LastFilled);
    ASSERT_EQ(g.PlacedList.Count(), pento::PieceCount);

    // Putting down pieces that fill it does; on a full board it does not.
    g.Undo();
    const support::TPlacement& p = pieces[pento::PieceCount - 1];
    // The two placement types are distinct, so the fields are passed over one by one, in the order
    // piece, orientation, column, row.
    const pento::TPlacement last{p.piece, p.orientation, p.col, p.row};
    g.PutDown({last});
    EXPECT_TRUE(g.LastFilled);
    // The flag tells what the latest action did, not how the board looks: the board is still full
    // here, yet the flag must be false again.
    g.PutDown({last});
    EXPECT_FALSE(g.LastFilled);
}
