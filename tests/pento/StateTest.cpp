// The game as a value: taken after every kind of step on every board, put
// back into a fresh game, and refused whole when it is no game.
#include <gtest/gtest.h>

#include <string>

#include "pento/Game.h"
#include "support/Board.h"
#include "support/GameScript.h"

using pento::TGameState;
using pento::TPentoGame;
using pento::TStateProblem;
using support::Act;
using support::Picture;

namespace {

// A fresh game put in the state shows the same board, the same buttons and
// the same history, step for step.
void ExpectRoundTrip(const TPentoGame& g, const std::string& where)
{
    // The ASSERT lines leave only this helper when they fail; the calling test goes on with its
    // next step.
    const TGameState s = g.State();
    TPentoGame back;
    ASSERT_EQ(back.SetState(s), TStateProblem::None) << where;
    // Taking the state again must give an equal value, so nothing is lost or altered on the way in
    // and out.
    EXPECT_EQ(back.State(), s) << where;
    EXPECT_EQ(Picture(back), Picture(g)) << where;
    // This holds even when g is carrying a piece: the state keeps what lies on the board, and the
    // carried piece comes back in the toolbar.
    EXPECT_FALSE(back.Carrying) << where;
    EXPECT_EQ(back.Grid, g.Grid) << where;
    EXPECT_EQ(back.ChoosingHoles(), g.ChoosingHoles()) << where;
    for (int p = 0; p < pento::PieceCount; ++p) {
        EXPECT_EQ(back.Pentos[p]->Orientation, g.Pentos[p]->Orientation) << where << ", piece " << p;
        EXPECT_EQ(back.ButtonDown[p], back.Pentos[p]->Placed != 0) << where << ", piece " << p;
    }
    // The history holds the same steps, and Undo walks back through them.
    ASSERT_EQ(back.History().Count(), static_cast<int>(s.Steps.size())) << where;
    // The sizes were asserted equal just above, so the index is valid in both lists.
    for (int i = 0; i < back.History().Count(); ++i)
        EXPECT_EQ(back.History().Records()[static_cast<std::size_t>(i)].Pieces, s.Steps[static_cast<std::size_t>(i)])
            << where << ", step " << i;
    EXPECT_EQ(back.History().Position(), s.Step) << where;
    // Undoing changes the restored game, so it comes after all the comparisons. Step counts from
    // 0, which means a state at step 3 must allow exactly three undos.
    int undone = 0;
    while (back.CanUndo()) {
        back.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, s.Step) << where;
}

}  // namespace

TEST(StateTest, EveryKindOfStepOnEveryBoardComesBack)
{
    const char* const boards[] = {"grid3x20", "grid4x15", "grid5x12", "grid6x10", "grid8x8c", "grid8x8n", "grid8x8f"};
    // Put down, turned, picked up (carried), undo, redo, restart, a piece
    // taken from the toolbar and carried, Escape, Remove, menu turns.
    const char* const steps[] = {"p0/0@2,1",   "b6 R@5,2 M@5,2 L@5,2", "L@2,1",  "esc",  "undo",   "redo",
                                 "p1/1@0,2",   "undo undo",            "redo",   "b9 m@3,1", "k:esc", "L@0,2 remove",
                                 "p7/5@2,2 R@9,9", "rotate",           "restart", "undo",  "k:V k:left"};
    // One game per board runs through the whole list, so each step starts from what the earlier
    // ones left behind: "undo undo" and "redo" depend on the pieces put down before them. With the
    // check of the bare board that makes 18 round trips a board.
    for (const char* board : boards) {
        TPentoGame g;
        ASSERT_EQ(Act(g, board), "");
        ExpectRoundTrip(g, board);
        for (const char* step : steps) {
            // Steps that do not fit a board change nothing there.
            Act(g, step);
            ExpectRoundTrip(g, std::string(board) + " after " + step);
        }
    }
}

TEST(StateTest, TheHoleChooserAndPastedBoardsComeBack)
{
    TPentoGame g;
    // Two of the four holes are chosen here, so the state is taken while the chooser is still
    // open. The next two presses complete the four, and only then is a piece put down.
    ASSERT_EQ(Act(g, "holes L@0,0 L@3,3"), "");
    ExpectRoundTrip(g, "two holes chosen");
    ASSERT_EQ(Act(g, "L@7,7 L@5,1 p0/0@1,2"), "");
    ExpectRoundTrip(g, "four holes and a piece");
    // The 4 x 16 rectangle has 64 squares; closing its four corners leaves 60, just enough for
    // twelve pieces of five cells.
    ASSERT_TRUE(g.Paste(pento::Rectangle(4, 16).With(0, 0, true).With(15, 0, true).With(0, 3, true).With(15, 3, true),
                        {{1, 0, 3, 1}}));
    ExpectRoundTrip(g, "a pasted board");
}

TEST(StateTest, ACarriedPieceComesBackInTheToolbar)
{
    TPentoGame g;
    ASSERT_EQ(Act(g, "p0/0@2,1 p1/0@7,4 L@2,1 m@9,2"), "");
    ASSERT_TRUE(g.Carrying);
    const TGameState s = g.State();
    // The board without the X, one step after the board with it.
    ASSERT_EQ(s.Steps.size(), 4u);
    EXPECT_EQ(s.Step, 3);
    EXPECT_EQ(s.Steps[3], (std::vector<pento::TPlacement>{{1, 0, 7, 4}}));
    TPentoGame back;
    ASSERT_EQ(back.SetState(s), TStateProblem::None);
    EXPECT_EQ(support::ButtonsDown(back), "1");
    // Picking up the X was a step of its own, so one Undo puts it back beside the I.
    back.Undo();
    EXPECT_EQ(support::ButtonsDown(back), "0 1");
}

TEST(StateTest, AStateThatIsNoGameChangesNothing)
{
    TGameState good;
    good.Board = pento::Board8x8Centre;
    good.Steps = {{}, {{0, 0, 1, 1}}, {{0, 0, 1, 1}, {1, 1, 7, 2}}};
    good.Step = 2;
    // Works on a copy, so good stays as it is and the changes of one case do not reach the next.
    const auto with = [&good](auto change) {
        TGameState s = good;
        change(s);
        return s;
    };
    const struct {
        const char* what;
        TGameState state;
        TStateProblem problem;
    } cases[] = {
        {"a board of 64 open squares", with([](TGameState& s) { s.Board = pento::Rectangle(8, 8); }), TStateProblem::Board},
        {"no board", with([](TGameState& s) { s.Board = {0, 3, 0}; }), TStateProblem::Board},
        {"a chooser that is not 8x8", with([](TGameState& s) { s.Board = pento::Rectangle(7, 9); s.ChoosingHoles = true; }),
         TStateProblem::Board},
        {"no step", with([](TGameState& s) { s.Steps.clear(); s.Step = 0; }), TStateProblem::Steps},
        {"a step after the last", with([](TGameState& s) { s.Step = 3; }), TStateProblem::Steps},
        {"a step before the first", with([](TGameState& s) { s.Step = -1; }), TStateProblem::Steps},
        {"piece 12", with([](TGameState& s) { s.Steps[1][0].Piece = 12; }), TStateProblem::Piece},
        {"a piece twice", with([](TGameState& s) { s.Steps[2][1] = s.Steps[2][0]; }), TStateProblem::Piece},
        {"orientation 2 of the I", with([](TGameState& s) { s.Steps[2][1].Orientation = 2; }), TStateProblem::Piece},
        {"a piece on a hole", with([](TGameState& s) { s.Steps[1][0].Col = 3; s.Steps[1][0].Row = 2; }), TStateProblem::Fit},
        {"a piece off the board", with([](TGameState& s) { s.Steps[1][0].Col = 7; }), TStateProblem::Fit},
        {"two pieces on one square", with([](TGameState& s) { s.Steps[2][1] = {1, 0, 2, 1}; }), TStateProblem::Fit},
        {"an orientation out of range", with([](TGameState& s) { s.Orientations[6] = 8; }), TStateProblem::Orientation},
        {"a locked piece missing from the first step", with([](TGameState& s) { s.Locked = 1; }), TStateProblem::Locked},
        {"a locked piece that moves", with([](TGameState& s) { s.Steps[0] = {{1, 1, 7, 2}}; s.Steps[1] = {{1, 1, 7, 2}};
                                                                // Locked has one bit per piece, so 2 means piece 1,
                                                                // the I. It lies in column 7 in the first two steps
                                                                // and in column 6 in the last.
                                                                s.Steps[2] = {{1, 1, 6, 2}}; s.Locked = 2; }),
         TStateProblem::Locked},
        {"pieces on the hole chooser's board",
         with([](TGameState& s) { s.Board = pento::Rectangle(8, 8); s.ChoosingHoles = true; }), TStateProblem::Fit},
    };
    TPentoGame g;
    ASSERT_EQ(g.SetState(good), TStateProblem::None);
    // A piece is taken in hand before the refusals, because a carried piece is not part of a
    // state: if SetState put anything back before refusing, Carrying would show it.
    ASSERT_EQ(Act(g, "b6 m@5,5"), "");
    const std::string before = Picture(g);
    for (const auto& c : cases) {
        // Check judges a state without a game, and SetState must give the same verdict and leave g
        // alone. All cases share this one g, so a change made by one would also show in those
        // after it.
        EXPECT_EQ(TPentoGame::Check(c.state), c.problem) << c.what;
        EXPECT_EQ(g.SetState(c.state), c.problem) << c.what;
        EXPECT_EQ(Picture(g), before) << c.what;
        EXPECT_TRUE(g.Carrying) << c.what;
    }
}

TEST(StateTest, HelpAndTimeAreForgottenWhenTheBoardIsEmpty)
{
    TPentoGame g;
    g.PutDown({{0, 0, 2, 1}});
    g.Helped = true;
    g.ElapsedMs = 5000;
    ASSERT_EQ(Act(g, "p1/0@7,4"), "");
    EXPECT_TRUE(g.State().Helped);
    EXPECT_EQ(g.State().ElapsedMs, 5000);
    ASSERT_EQ(Act(g, "restart"), "");
    EXPECT_FALSE(g.State().Helped);
    EXPECT_EQ(g.State().ElapsedMs, 0);
}
