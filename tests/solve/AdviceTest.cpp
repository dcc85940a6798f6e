// Hints, solves and the status text the game shows, from the tilings.
#include <gtest/gtest.h>

#include <string>

#include "cli/SolveCommand.h"
#include "solve/Advice.h"
#include "solve/Solver.h"

using namespace solve;

namespace {

// Always gives back a position to go on with: a picture that does not parse marks the test failed,
// and an empty 6 x 10 board stands in. EXPECT rather than ASSERT, since gtest's ASSERT macros need
// a function that returns void.
TPosition Parse(const std::string& text)
{
    const TParsed parsed = ParseBoardText(text);
    EXPECT_TRUE(parsed.Position) << cli::ParseErrorText(parsed.Error);
    return parsed.Position ? *parsed.Position : EmptyPosition(pento::Board6x10);
}

// Puts the advised pieces on the position, as the game does.
TPosition With(TPosition position, const std::vector<pento::TPlacement>& pieces)
{
    // A position keeps, for each piece, an index into its board's Placements, or -1 when the piece
    // is off. So each advised placement is looked up by value and its index stored. One that
    // matches nothing leaves the position as it was, without a word; callers notice by the piece
    // count or by comparing positions.
    const auto g = Geometry(position.Board);
    for (const pento::TPlacement& p : pieces)
        for (int i = 0; i < static_cast<int>(g->Placements.size()); ++i)
            if (static_cast<const pento::TPlacement&>(g->Placements[static_cast<std::size_t>(i)]) == p)
                position.Placement[static_cast<std::size_t>(p.Piece)] = static_cast<std::int16_t>(i);
    return position;
}

// The X covers both neighbours of the top left corner, so that square stands alone and no piece of
// five squares can ever take it.
const std::string Dead5x12 = ".X..........\n"
                             "XXX.........\n"
                             ".X..........\n"
                             "............\n"
                             "............\n";

}  // namespace

// Plays each named board from empty to full by hints alone, one piece a turn.
TEST(AdviceTest, HintIsTheFirstCompletionsPieceOnTheFirstEmptyCell)
{
    for (const pento::TNamedBoard& named : pento::NamedBoards) {
        SCOPED_TRACE(named.Name);
        const auto table = Table(named.Board);
        TPosition position = EmptyPosition(named.Board);
        for (int placed = 0; placed < 12; ++placed) {
            const auto hint = Advise(*table, position, TAdvice::Hint);
            ASSERT_TRUE(hint);
            ASSERT_EQ(hint->size(), 1u);
            const TPosition next = With(position, *hint);
            // Fails if the hint named a piece already down, or a placement the board does not
            // have.
            ASSERT_EQ(next.PlacedCount(), placed + 1);
            // The piece covers the first empty cell row by row, where the
            // first completion has it; the completion stays the first.
            const TPosition first = *FirstCompletion(*table, position);
            EXPECT_EQ(next.Placement[static_cast<std::size_t>(hint->front().Piece)],
                      first.Placement[static_cast<std::size_t>(hint->front().Piece)]);
            // The first empty square row by row, holes skipped.
            const std::string before = Letters(position), after = Letters(next);
            EXPECT_NE(after[before.find('.')], '.');
            // This carries the walk: since each hint leaves the first completion unchanged, the
            // twelve together build the one that was first on the empty board.
            EXPECT_EQ(*FirstCompletion(*table, next), first);
            position = next;
        }
        EXPECT_TRUE(position.Complete());
        // A full board gives an empty list, not a missing one; a missing one means that no
        // completion exists.
        const auto nothing = Advise(*table, position, TAdvice::Hint);
        ASSERT_TRUE(nothing);
        EXPECT_TRUE(nothing->empty());
    }
}

TEST(AdviceTest, SolvePutsDownEveryFreePieceOfTheFirstCompletion)
{
    for (const std::string& text : {std::string("IIIII.....\n"
                                                "..........\n"
                                                "..........\n"
                                                "..........\n"
                                                "..........\n"
                                                "..........\n"),
                                    std::string("........\n"
                                                "........\n"
                                                "........\n"
                                                "...##..I\n"
                                                "...##..I\n"
                                                ".......I\n"
                                                ".......I\n"
                                                ".......I\n")}) {
        const TPosition position = Parse(text);
        const auto table = Table(position.Board);
        const auto pieces = Advise(*table, position, TAdvice::Solve);
        ASSERT_TRUE(pieces) << text;
        EXPECT_EQ(pieces->size(), 11u);
        EXPECT_EQ(With(position, *pieces), *FirstCompletion(*table, position));
    }
}

TEST(AdviceTest, ADeadPositionHasNoAdvice)
{
    const auto table = Table(pento::Board5x12);
    const TPosition dead = Parse(Dead5x12);
    EXPECT_FALSE(Advise(*table, dead, TAdvice::Hint));
    EXPECT_FALSE(Advise(*table, dead, TAdvice::Solve));
}

TEST(AdviceTest, FinishFacts)
{
    using TKind = TFinish::TKind;
    // Ways counts every turned or mirrored tiling on its own, while a solution number stands for
    // all its images: 4 x 2339 = 9356 on the 6 x 10, 8 x 65 = 520 on the 8 x 8.
    const auto t5 = Table(pento::Board5x12);
    const auto t6 = Table(pento::Board6x10);
    const auto t8 = Table(pento::Board8x8Centre);
    const TPosition solved = t6->Solution(17);
    const TPosition solved8 = t8->Solution(65);
    TPosition oneLeft = t5->Tiling(0);
    // Eleven pieces leave five empty squares, in just the shape of the piece taken off, hence the
    // one way expected below.
    oneLeft.Placement[3] = -1;
    const struct {
        const char* What;
        // A reference, so t5, t6 and t8 must outlive the cases.
        const TTilingTable& Table;
        TPosition Position;
        // Passed on to Finish. Unsolved positions give a default TFinish when it is false; solved
        // ones give the same answer either way.
        bool Ways;
        TFinish Finish;
    } cases[] = {
        {"empty board, ways hidden", *t6, EmptyPosition(pento::Board6x10), false, {}},
        {"empty board", *t6, EmptyPosition(pento::Board6x10), true, {TKind::Ways, 0, 0, 9356}},
        {"empty 5 x 12", *t5, EmptyPosition(pento::Board5x12), true, {TKind::Ways, 0, 0, 4040}},
        {"empty 8 x 8 with the hole in the middle", *t8, EmptyPosition(pento::Board8x8Centre), true, {TKind::Ways, 0, 0, 520}},
        {"one piece missing", *t5, oneLeft, true, {TKind::Ways, 0, 0, 1}},
        {"dead", *t5, Parse(Dead5x12), true, {TKind::Ways, 0, 0, 0}},
        {"dead, ways hidden", *t5, Parse(Dead5x12), false, {}},
        {"solved, ways hidden", *t6, solved, false, {TKind::Solved, 17, 2339, 0}},
        {"solved, ways shown", *t6, solved, true, {TKind::Solved, 17, 2339, 0}},
        {"solved, turned half a turn", *t6, Image(solved, 1), false, {TKind::Solved, 17, 2339, 0}},
        {"8 x 8 solved, turned a quarter turn", *t8, Image(solved8, 1), false, {TKind::Solved, 65, 65, 0}},
        {"8 x 8 solved, mirrored on the other diagonal", *t8, Image(solved8, 7), true, {TKind::Solved, 65, 65, 0}},
        {"solved on another board", *t5, solved, true, {TKind::Ways, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Finish(c.Table, c.Position, c.Ways), c.Finish) << c.What;
}
