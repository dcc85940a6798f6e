// A challenge's locked pieces: nothing a player does moves them, Restart
// comes back to the challenge as it was given, and it is kept as a value.
#include <gtest/gtest.h>

#include <string>

#include "pento/Game.h"
#include "support/Board.h"
#include "support/GameScript.h"

using pento::TPentoGame;
using support::Act;
using support::ButtonsDown;
using support::Lines;
using support::Picture;

namespace {

// The X and the I of a known 5x12 tiling, locked.
const std::vector<pento::TPlacement> Locked = {{0, 0, 8, 2}, {1, 0, 2, 0}};
const std::string Given = Lines({"11111.......", "........0...", ".......000..", "........0...", "............"});

void Start(TPentoGame& g)
{
    ASSERT_TRUE(g.StartChallenge(pento::Board5x12, Locked, "5x12-easy-7"));
}

}  // namespace

TEST(LockedTest, AChallengeStartsWithItsLockedPiecesDown)
{
    TPentoGame g;
    ASSERT_EQ(Act(g, "p6/0@1,3 b3"), "");
    Start(g);
    EXPECT_EQ(Picture(g), Given);
    EXPECT_FALSE(g.Carrying);
    EXPECT_EQ(ButtonsDown(g), "0 1");
    EXPECT_EQ(g.Locked, 3u);
    EXPECT_EQ(g.Challenge, "5x12-easy-7");
    EXPECT_FALSE(g.CanUndo());
    // A challenge needs pieces that fit, a locked piece and a code.
    TPentoGame other;
    EXPECT_FALSE(other.StartChallenge(pento::Board5x12, {{0, 0, 0, 0}}, "x"));
    EXPECT_FALSE(other.StartChallenge(pento::Board5x12, {}, "x"));
    EXPECT_FALSE(other.StartChallenge(pento::Board5x12, Locked, ""));
    EXPECT_FALSE(other.StartChallenge(pento::Rectangle(8, 8), {{0, 0, 1, 1}}, "x"));
    EXPECT_EQ(other.Locked, 0u);
}

TEST(LockedTest, NothingMovesALockedPiece)
{
    const struct {
        const char* what;
        const char* script;
    } ways[] = {
        {"a left press on it", "L@8,2"},
        {"a right and a middle press", "R@8,1 M@2,0"},
        {"a double press", "L@2,0 L@2,0"},
        {"its button", "b0 b1"},
        {"its letter", "k:X k:shift+I"},
        {"its letter while another piece is carried", "b6 k:X k:esc"},
        {"Undo", "undo undo"},
        {"Restart", "restart"},
        {"Remove, Rotate and Flip on it as the selection", "remove rotate flip"},
        {"a piece put down over it", "b6 L@8,2 L@2,0 k:esc"},
    };
    for (const auto& w : ways) {
        TPentoGame g;
        Start(g);
        // Make a locked piece the selection, as turning it once would have.
        g.Selected = g.Pentos[0];
        ASSERT_EQ(Act(g, w.script), "") << w.what;
        EXPECT_EQ(Picture(g), Given) << w.what;
        EXPECT_EQ(ButtonsDown(g), "0 1") << w.what;
        EXPECT_FALSE(g.Carrying && (g.IsLocked(g.Current))) << w.what;
    }
}

// What was refused on a locked piece is said, with the piece, until the
// next action but a mouse move.
TEST(LockedTest, ARefusalNamesTheLockedPiece)
{
    using TMiss = TPentoGame::TMiss;
    const struct {
        const char* what;
        const char* script;
        TMiss miss;
        int piece;
    } cases[] = {
        {"a left press on it", "L@8,2", TMiss::Locked, 0},
        {"a right press", "R@8,1", TMiss::Locked, 0},
        {"a middle press", "M@2,0", TMiss::Locked, 1},
        {"a double click", "2L@2,0", TMiss::Locked, 1},
        {"its button", "b1", TMiss::Locked, 1},
        {"its letter", "k:X", TMiss::Locked, 0},
        {"its letter with Shift", "k:shift+I", TMiss::Locked, 1},
        {"its letter while another piece is carried", "b6 k:X", TMiss::Locked, 0},
        {"Remove on it as the selection", "remove", TMiss::Locked, 0},
        {"Rotate", "rotate", TMiss::Locked, 0},
        {"Flip", "flip", TMiss::Locked, 0},
        {"a mouse move keeps it", "b1 m@5,3", TMiss::Locked, 1},
        {"a press elsewhere forgets it", "b1 L@5,3", TMiss::None, -1},
        {"a key forgets it", "k:X k:left", TMiss::None, -1},
        {"a free piece's button forgets it", "k:X b6", TMiss::None, -1},
        {"Undo forgets it", "L@8,2 undo", TMiss::None, -1},
        {"Restart forgets it", "L@8,2 restart", TMiss::None, -1},
        {"a letter with Ctrl is no letter", "k:ctrl+X", TMiss::None, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TPentoGame g;
        Start(g);
        // Make a locked piece the selection, as turning it once would have.
        g.Selected = g.Pentos[0];
        ASSERT_EQ(Act(g, c.script), "");
        EXPECT_EQ(g.LastMiss, c.miss);
        EXPECT_EQ(g.MissPiece, c.piece);
        EXPECT_FALSE(g.Carrying && g.IsLocked(g.Current));
    }
}

TEST(LockedTest, RestartGoesBackToTheChallengeAsGiven)
{
    TPentoGame g;
    Start(g);
    ASSERT_EQ(Act(g, "p9/2@7,0 p2/0@1,2 b6"), "");
    ASSERT_EQ(Act(g, "restart"), "");
    EXPECT_EQ(Picture(g), Given);
    EXPECT_FALSE(g.Carrying);
    // Undo takes the Restart back, and never goes before the challenge.
    ASSERT_EQ(Act(g, "undo"), "");
    EXPECT_EQ(ButtonsDown(g), "0 1 2 9");
    ASSERT_EQ(Act(g, "undo undo undo undo"), "");
    EXPECT_EQ(Picture(g), Given);
}

TEST(LockedTest, APasteOrAGridChangeEndsTheChallenge)
{
    TPentoGame g;
    Start(g);
    ASSERT_TRUE(g.Paste(pento::Board5x12, {{6, 0, 1, 1}}));
    EXPECT_EQ(g.Locked, 0u);
    EXPECT_EQ(g.Challenge, "");
    EXPECT_EQ(ButtonsDown(g), "6");
    Start(g);
    ASSERT_EQ(Act(g, "grid6x10"), "");
    EXPECT_EQ(g.Locked, 0u);
    EXPECT_EQ(g.Challenge, "");
}

TEST(LockedTest, AChallengeInProgressComesBack)
{
    TPentoGame g;
    ASSERT_TRUE(g.StartChallenge(pento::Board5x12, Locked, "5x12-medium-3", "2026-12-16"));
    ASSERT_EQ(Act(g, "p9/2@7,0 b6"), "");
    const pento::TGameState s = g.State();
    TPentoGame back;
    ASSERT_EQ(back.SetState(s), pento::TStateProblem::None);
    EXPECT_EQ(back.Locked, 3u);
    EXPECT_EQ(back.Challenge, "5x12-medium-3");
    EXPECT_EQ(back.Daily, "2026-12-16");
    ASSERT_EQ(Act(back, "L@8,2 restart"), "");
    EXPECT_EQ(Picture(back), Given);
    // Locked pieces without a code, or a code without them, are no game.
    pento::TGameState noCode = s;
    noCode.Challenge.clear();
    EXPECT_EQ(TPentoGame::Check(noCode), pento::TStateProblem::Locked);
    pento::TGameState noLocked = s;
    noLocked.Locked = 0;
    EXPECT_EQ(TPentoGame::Check(noLocked), pento::TStateProblem::Locked);
}
