// Hints that show before they act, and the pieces that block every solution.
#include <gtest/gtest.h>

#include "solve/Advice.h"
#include "solve/Position.h"
#include "support/Session.h"

using support::TSessionRig;
namespace note = play::note;

namespace {

unsigned Bits(const char* letters)
{
    unsigned bits = 0;
    for (const char* c = letters; *c; ++c)
        bits |= 1u << pento::PieceOfLetter(*c);
    return bits;
}

// The ways to finish the pasted board once the given pieces are off it.
std::int64_t WaysWithout(const char* text, unsigned pieces)
{
    solve::TPosition position = *solve::ParseBoardText(text).Position;
    for (int p = 0; p < pento::PieceCount; ++p)
        if (pieces >> p & 1)
            position.Placement[static_cast<std::size_t>(p)] = -1;
    return solve::Finish(*solve::Table(position.Board), position, true).Ways;
}

}  // namespace

TEST(SessionHint, ShowsFirstThenPutsThePieceDownAsOneStep)
{
    TSessionRig rig;
    const pento::TGameState before = rig->Game.State();
    rig->Hint();
    const auto shown = rig->HintShown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(rig->Game.PlacedList.Count(), 0);
    // Help is marked from the first Hint.
    EXPECT_TRUE(rig->Game.Helped);

    rig->Hint();
    EXPECT_FALSE(rig->HintShown());
    ASSERT_EQ(rig->Game.PlacedList.Count(), 1);
    EXPECT_EQ(rig->Game.Pentos[shown->Piece]->Where(), *shown);
    // One step, which Undo takes back.
    EXPECT_EQ(rig->Game.History().Count(), 2);
    rig->Undo();
    const pento::TGameState after = rig->Game.State();
    EXPECT_EQ(after.Steps[static_cast<std::size_t>(after.Step)], before.Steps[0]);
}

TEST(SessionHint, AnyOtherStepClearsTheOutline)
{
    TSessionRig rig;
    rig->Hint();
    const auto shown = rig->HintShown();
    ASSERT_TRUE(shown);
    // Another piece put down elsewhere: the next Hint shows anew, it puts nothing down.
    const int other = (shown->Piece + 1) % pento::PieceCount;
    const auto tiling = solve::Table(pento::Board5x12)->Tiling(0);
    ASSERT_EQ(support::Put(*rig, pento::TPlacement(tiling.PlacementOf(other))), "");
    EXPECT_FALSE(rig->HintShown());
    const int placed = rig->Game.PlacedList.Count();
    rig->Hint();
    EXPECT_EQ(rig->Game.PlacedList.Count(), placed);
}

TEST(SessionHint, OnAChallengeToo)
{
    TSessionRig rig;
    rig->NewChallenge(solve::TLevel::Hard, 12);
    const int locked = rig->Game.PlacedList.Count();
    rig->Hint();
    rig->Hint();
    EXPECT_EQ(rig->Game.PlacedList.Count(), locked + 1);
}

TEST(SessionBlocking, NamesTheFewestPiecesThatStandInTheWay)
{
    // The X shuts the corner square in; the I along the bottom is fine.
    const char* oneWrong = ".X........\nXXX.......\n.X........\n..........\n..........\nIIIII.....\n";
    // The X and the W each shut a corner square in.
    const char* twoWrong = ".X........\nXXX.......\n.X........\n.........W\n........WW\n.......WW.\n";
    const struct {
        const char* Text;
        const char* Blocking;
    } cases[] = {{oneWrong, "X"}, {twoWrong, "XW"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TSessionRig rig;
        rig->Paste(c.Text);
        ASSERT_TRUE(rig->Game.PlacedList.Count() > 0);
        rig->SetWaysToFinish(true);
        const auto* blocked = std::get_if<note::TBlocked>(&rig->Note());
        ASSERT_TRUE(blocked);
        EXPECT_EQ(blocked->Pieces, Bits(c.Blocking));
        EXPECT_EQ(blocked->Ways, WaysWithout(c.Text, blocked->Pieces));
        EXPECT_GT(blocked->Ways, 0);

        // Hint on such a board says the same, ways to finish off or not.
        TSessionRig hinted;
        hinted->Paste(c.Text);
        hinted->Hint();
        EXPECT_EQ(hinted->Note(), rig->Note());
        EXPECT_FALSE(hinted->HintShown());
    }
}

TEST(SessionBlocking, NeverALockedPiece)
{
    TSessionRig rig;
    rig->ChangeGrid(pento::Board6x10);
    rig->NewChallenge(solve::TLevel::Easy, 40);
    const unsigned locked = rig->Game.Locked;
    ASSERT_NE(locked, 0u);
    // Put every free piece somewhere it fits but not where the answer has it.
    const auto position = solve::PositionFromGame(rig->Game);
    const auto answer = solve::Advise(*solve::Table(position->Board), *position, solve::TAdvice::Solve);
    ASSERT_TRUE(answer);
    bool wrong = false;
    const auto table = solve::Table(position->Board);
    for (int i = 0; i < table->TilingCount() && !wrong; ++i) {
        const solve::TPosition other = table->Tiling(i);
        for (const pento::TPlacement& p : *answer) {
            const pento::TPlacement at = pento::TPlacement(other.PlacementOf(p.Piece));
            if (at == p || rig->Game.Pentos[p.Piece]->Placed)
                continue;
            if (support::Put(*rig, at).empty()) {
                wrong = true;
                break;
            }
        }
    }
    ASSERT_TRUE(wrong);
    rig->SetWaysToFinish(true);
    const auto* blocked = std::get_if<note::TBlocked>(&rig->Note());
    ASSERT_TRUE(blocked);
    EXPECT_NE(blocked->Pieces, 0u);
    EXPECT_EQ(blocked->Pieces & locked, 0u);
}
