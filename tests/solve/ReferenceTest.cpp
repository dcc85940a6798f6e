// The fast solver against the Dancing Links reference on seeded random positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/DancingLinks.h"
#include "support/RandomPosition.h"
#include "solve/Solver.h"

using namespace solve;

namespace {

std::vector<std::string> ReferenceCompletions(const TPosition& pos)
{
    std::vector<std::string> all;
    dlx::Completions(RowsOf(pos.Size), ColsOf(pos.Size), Letters(pos), [&all](const std::string& letters) {
        all.push_back(letters);
        return true;
    });
    std::sort(all.begin(), all.end());
    return all;
}

// Every completion is a tiling of the whole board keeping the placed pieces.
void ExpectKeeps(const TPosition& completion, const TPosition& pos)
{
    ASSERT_TRUE(completion.Valid());
    ASSERT_TRUE(completion.Complete());
    EXPECT_EQ(completion.Occupied(), Geometry(pos.Size).Full);
    for (int p = 0; p < PieceCount; ++p)
        if (pos.Placed(p)) {
            EXPECT_EQ(completion.Placement[static_cast<std::size_t>(p)], pos.Placement[static_cast<std::size_t>(p)]);
        }
}

}  // namespace

// Half the positions are drawn as a player puts pieces down, which mostly
// leaves no completion; the other half keep 2 to 11 pieces of a tiling.
TEST(ReferenceTest, TableAndSearchAgreeWithDancingLinksOnRandomPositions)
{
    std::mt19937 rng(20261216);
    int withCompletions = 0;
    for (int round = 0; round < 300; ++round) {
        const TBoardSize size = AllBoardSizes[static_cast<std::size_t>(round % BoardSizeCount)];
        TPosition pos = support::RandomReachablePosition(size, rng);
        if (round % 2) {
            const TTilingTable& table = Table(size);
            pos = table.Tiling(std::uniform_int_distribution<int>(0, table.TilingCount() - 1)(rng));
            std::vector<int> pieces(PieceCount);
            std::iota(pieces.begin(), pieces.end(), 0);
            std::shuffle(pieces.begin(), pieces.end(), rng);
            const int drop = std::uniform_int_distribution<int>(1, 10)(rng);
            for (int k = 0; k < drop; ++k)
                pos.Placement[static_cast<std::size_t>(pieces[static_cast<std::size_t>(k)])] = -1;
        }
        SCOPED_TRACE(PositionText(pos));
        const std::vector<std::string> expected = ReferenceCompletions(pos);
        withCompletions += !expected.empty();

        std::vector<std::string> fromTable;
        ForEachCompletion(pos, [&](const TPosition& c) {
            ExpectKeeps(c, pos);
            fromTable.push_back(Letters(c));
            return true;
        });
        // The table gives them in letter order, which makes the first one first.
        EXPECT_EQ(fromTable, expected);
        EXPECT_EQ(CountCompletions(pos), static_cast<std::int64_t>(expected.size()));
        const std::optional<TPosition> first = FirstCompletion(pos);
        ASSERT_EQ(first.has_value(), !expected.empty());
        if (first) {
            EXPECT_EQ(Letters(*first), expected.front());
        }

        std::vector<std::string> fromSearch;
        EXPECT_EQ(SearchCompletions(pos, [&](const TPosition& c) {
                      ExpectKeeps(c, pos);
                      fromSearch.push_back(Letters(c));
                      return true;
                  }),
                  TSearchEnd::Done);
        std::sort(fromSearch.begin(), fromSearch.end());
        EXPECT_EQ(fromSearch, expected);
    }
    // The drawn positions must exercise both answers.
    EXPECT_GE(withCompletions, 150);
    EXPECT_LT(withCompletions, 280);
}

TEST(ReferenceTest, CountCapStopsEarly)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        const TPosition pos = support::RandomReachablePosition(TBoardSize::B6x10, rng);
        const std::int64_t all = CountCompletions(pos);
        for (std::int64_t cap : {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, all, all + 1})
            EXPECT_EQ(CountCompletions(pos, cap), std::min(all, std::max<std::int64_t>(cap, 0))) << "cap " << cap;
    }
}

TEST(ReferenceTest, DistinctSolutionsOfTheShortBoardsMatchTheReference)
{
    for (TBoardSize size : {TBoardSize::B3x20, TBoardSize::B4x15}) {
        std::set<std::string> expected;
        dlx::DistinctSolutions(RowsOf(size), ColsOf(size), [&](const std::string& letters) {
            expected.insert(letters);
            return true;
        });
        const TTilingTable& table = Table(size);
        std::set<std::string> got;
        for (int n = 1; n <= table.DistinctCount(); ++n)
            got.insert(Letters(table.Solution(n)));
        EXPECT_EQ(got, expected) << SizeName(size);
    }
    // Without the X cut the reference finds every tiling and keeps one in four.
    std::set<std::string> plain;
    EXPECT_EQ(dlx::DistinctSolutions(3, 20, [&](const std::string& letters) { return plain.insert(letters), true; }, false), 2);
    EXPECT_EQ(plain, (std::set<std::string>{Letters(Table(TBoardSize::B3x20).Solution(1)),
                                            Letters(Table(TBoardSize::B3x20).Solution(2))}));
}
