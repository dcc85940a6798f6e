// Hints, solves and the status text the game shows, from the tilings.
#include <gtest/gtest.h>

#include <string>

#include "solve/Advice.h"
#include "solve/Solver.h"

using namespace solve;

namespace {

TPosition Parse(TBoardSize size, const std::string& text)
{
    const TParsed parsed = ParsePosition(size, text);
    EXPECT_TRUE(parsed.Position) << parsed.Error.Text();
    return parsed.Position ? *parsed.Position : EmptyPosition(size);
}

// Puts the advised pieces on the position, as the game does.
TPosition With(TPosition position, const std::vector<pento::TPlacedPiece>& pieces)
{
    const TGeometry& g = Geometry(position.Size);
    for (const pento::TPlacedPiece& p : pieces)
        for (int i = 0; i < static_cast<int>(g.Placements.size()); ++i) {
            const TPlacement& q = g.Placements[static_cast<std::size_t>(i)];
            if (q.Piece == p.Index && q.Orientation == p.Orientation && q.Col == p.Col && q.Row == p.Row)
                position.Placement[static_cast<std::size_t>(p.Index)] = static_cast<std::int16_t>(i);
        }
    return position;
}

const std::string Dead5x12 = ".X..........\n"
                             "XXX.........\n"
                             ".X..........\n"
                             "............\n"
                             "............\n";

}  // namespace

TEST(AdviceTest, HintIsTheFirstCompletionsPieceOnTheFirstEmptyCell)
{
    for (TBoardSize size : AllBoardSizes) {
        SCOPED_TRACE(SizeName(size));
        const TTilingTable& table = Table(size);
        TPosition position = EmptyPosition(size);
        for (int placed = 0; placed < 12; ++placed) {
            const auto hint = Advise(table, position, TAdvice::Hint);
            ASSERT_TRUE(hint);
            ASSERT_EQ(hint->size(), 1u);
            const TPosition next = With(position, *hint);
            ASSERT_EQ(next.PlacedCount(), placed + 1);
            // The piece covers the first empty cell row by row, where the
            // first completion has it; the completion stays the first.
            const TPosition first = *FirstCompletion(table, position);
            EXPECT_EQ(next.Placement[static_cast<std::size_t>(hint->front().Index)],
                      first.Placement[static_cast<std::size_t>(hint->front().Index)]);
            const std::string before = Letters(position), after = Letters(next);
            EXPECT_NE(after[before.find('.')], '.');
            EXPECT_EQ(*FirstCompletion(table, next), first);
            position = next;
        }
        EXPECT_TRUE(position.Complete());
        const auto nothing = Advise(table, position, TAdvice::Hint);
        ASSERT_TRUE(nothing);
        EXPECT_TRUE(nothing->empty());
    }
}

TEST(AdviceTest, SolvePutsDownEveryFreePieceOfTheFirstCompletion)
{
    const TTilingTable& table = Table(TBoardSize::B6x10);
    const TPosition position = Parse(TBoardSize::B6x10, "IIIII.....\n"
                                                        "..........\n"
                                                        "..........\n"
                                                        "..........\n"
                                                        "..........\n"
                                                        "..........\n");
    const auto pieces = Advise(table, position, TAdvice::Solve);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pieces->size(), 11u);
    EXPECT_EQ(With(position, *pieces), *FirstCompletion(table, position));
}

TEST(AdviceTest, ADeadPositionHasNoAdvice)
{
    const TTilingTable& table = Table(TBoardSize::B5x12);
    const TPosition dead = Parse(TBoardSize::B5x12, Dead5x12);
    EXPECT_FALSE(Advise(table, dead, TAdvice::Hint));
    EXPECT_FALSE(Advise(table, dead, TAdvice::Solve));
}

TEST(AdviceTest, FinishTexts)
{
    const TTilingTable& t5 = Table(TBoardSize::B5x12);
    const TTilingTable& t6 = Table(TBoardSize::B6x10);
    const TPosition solved = t6.Solution(17);
    TPosition oneLeft = t5.Tiling(0);
    oneLeft.Placement[3] = -1;
    const struct {
        const char* what;
        const TTilingTable& table;
        TPosition position;
        bool ways;
        std::string text;
    } cases[] = {
        {"empty board, ways hidden", t6, EmptyPosition(TBoardSize::B6x10), false, ""},
        {"empty board", t6, EmptyPosition(TBoardSize::B6x10), true, "9,356 ways to finish"},
        {"empty 5 x 12", t5, EmptyPosition(TBoardSize::B5x12), true, "4,040 ways to finish"},
        {"one piece missing", t5, oneLeft, true, "1 ways to finish"},
        {"dead", t5, Parse(TBoardSize::B5x12, Dead5x12), true, "No way to finish: take a piece off"},
        {"dead, ways hidden", t5, Parse(TBoardSize::B5x12, Dead5x12), false, ""},
        {"solved, ways hidden", t6, solved, false, "Solved: solution 17 of 2339"},
        {"solved, ways shown", t6, solved, true, "Solved: solution 17 of 2339"},
        {"solved, turned half a turn", t6, Image(solved, TSymmetry::HalfTurn), false, "Solved: solution 17 of 2339"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FinishText(c.table, c.position, c.ways), c.text) << c.what;
}

TEST(AdviceTest, ThousandsAreSeparatedByCommas)
{
    const struct {
        long long n;
        const char* text;
    } cases[] = {{0, "0"},         {7, "7"},           {999, "999"},         {1000, "1,000"},
                 {9356, "9,356"}, {100000, "100,000"}, {1234567, "1,234,567"}, {-4040, "-4,040"}};
    for (const auto& c : cases)
        EXPECT_EQ(WithThousands(c.n), c.text);
}
