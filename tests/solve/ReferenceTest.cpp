// The fast solver against the Dancing Links reference on seeded random boards and positions.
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
    dlx::Completions(pos.Board.Rows, pos.Board.Cols, Letters(pos), [&all](const std::string& letters) {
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
    EXPECT_EQ(completion.Occupied(), Geometry(pos.Board)->Full);
    for (int p = 0; p < PieceCount; ++p)
        if (pos.Placed(p)) {
            EXPECT_EQ(completion.Placement[static_cast<std::size_t>(p)], pos.Placement[static_cast<std::size_t>(p)]);
        }
}

TBoard Holed(int rows, int cols, std::initializer_list<std::pair<int, int>> holes)
{
    TBoard b = pento::Rectangle(rows, cols);
    for (const auto& [col, row] : holes)
        b = b.With(col, row, true);
    return b;
}

// A board of rows x cols with `holes` random holes that has a tiling.
TBoard RandomTileableBoard(int rows, int cols, int holes, std::mt19937& rng)
{
    for (;;) {
        const TBoard b = support::RandomHoles(rows, cols, holes, rng);
        if (Table(b)->TilingCount() > 0)
            return b;
    }
}

std::string Describe(const TBoard& b)
{
    std::string text = pento::SizeText(b) + " holes";
    for (int r = 0; r < b.Rows; ++r)
        for (int c = 0; c < b.Cols; ++c)
            if (b.Hole(c, r))
                text += " (" + std::to_string(c) + "," + std::to_string(r) + ")";
    return text;
}

}  // namespace

// Whole boards: every tiling in the table is one the reference finds and the
// other way round, and the table's solutions are the reference's canonical
// forms. Seeded boards of each shape that holes allow, and 7 x 9 boards
// whose holes keep two or four symmetries.
TEST(ReferenceTest, BoardsWithHolesHaveTheReferencesTilingsAndSolutions)
{
    std::mt19937 rng(20261217);
    std::vector<TBoard> boards;
    for (int i = 0; i < 3; ++i)
        boards.push_back(RandomTileableBoard(8, 8, 4, rng));
    for (int i = 0; i < 3; ++i)
        boards.push_back(RandomTileableBoard(4, 16, 4, rng));
    boards.push_back(RandomTileableBoard(16, 4, 4, rng));
    boards.push_back(RandomTileableBoard(7, 9, 3, rng));
    boards.push_back(Holed(7, 9, {{0, 3}, {4, 3}, {8, 3}}));
    boards.push_back(Holed(9, 7, {{3, 0}, {3, 4}, {3, 8}}));
    boards.push_back(Holed(7, 9, {{4, 0}, {0, 6}, {8, 6}}));
    for (const TBoard& board : boards) {
        SCOPED_TRACE(Describe(board));
        const std::vector<std::string> expected = ReferenceCompletions(EmptyPosition(board));
        const auto table = Table(board);
        std::vector<std::string> tilings;
        for (int i = 0; i < table->TilingCount(); ++i)
            tilings.push_back(Letters(table->Tiling(i)));
        EXPECT_EQ(tilings, expected);

        std::set<std::string> canonical;
        for (const std::string& t : expected)
            canonical.insert(dlx::Canonical(board.Rows, board.Cols, t));
        std::vector<std::string> solutions;
        for (int n = 1; n <= table->DistinctCount(); ++n)
            solutions.push_back(Letters(table->Solution(n)));
        EXPECT_EQ(solutions, std::vector<std::string>(canonical.begin(), canonical.end()));
        EXPECT_EQ(static_cast<std::size_t>(table->TilingCount()),
                  canonical.size() * dlx::Images(board.Rows, board.Cols, dlx::EmptyLetters(board)).size());
    }
}

// Half the positions are drawn as a player puts pieces down, which mostly
// leaves no completion; the other half keep 2 to 11 pieces of a tiling.
TEST(ReferenceTest, TableAndSearchAgreeWithDancingLinksOnRandomPositions)
{
    std::mt19937 rng(20261216);
    std::vector<TBoard> boards;
    for (const pento::TNamedBoard& n : pento::NamedBoards)
        boards.push_back(n.Board);
    boards.push_back(pento::Rectangle(10, 6));
    boards.push_back(pento::Rectangle(12, 5));
    boards.push_back(RandomTileableBoard(8, 8, 4, rng));
    boards.push_back(RandomTileableBoard(8, 8, 4, rng));
    boards.push_back(RandomTileableBoard(4, 16, 4, rng));
    boards.push_back(RandomTileableBoard(7, 9, 3, rng));
    boards.push_back(Holed(7, 9, {{0, 3}, {4, 3}, {8, 3}}));
    int withCompletions = 0;
    const int rounds = 20 * static_cast<int>(boards.size());
    for (int round = 0; round < rounds; ++round) {
        const TBoard& board = boards[static_cast<std::size_t>(round) % boards.size()];
        TPosition pos = support::RandomReachablePosition(board, rng);
        if (round % 2) {
            const auto table = Table(board);
            pos = table->Tiling(std::uniform_int_distribution<int>(0, table->TilingCount() - 1)(rng));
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
    EXPECT_GE(withCompletions, rounds / 2);
    EXPECT_LT(withCompletions, rounds * 9 / 10);
}

TEST(ReferenceTest, CountCapStopsEarly)
{
    std::mt19937 rng(7);
    for (const TBoard& board : {pento::Board6x10, pento::Board8x8NoCorners}) {
        for (int round = 0; round < 25; ++round) {
            const TPosition pos = support::RandomReachablePosition(board, rng);
            const std::int64_t all = CountCompletions(pos);
            for (std::int64_t cap : {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, all, all + 1})
                EXPECT_EQ(CountCompletions(pos, cap), std::min(all, std::max<std::int64_t>(cap, 0))) << "cap " << cap;
        }
    }
}

// The reference's own distinct search, which keeps the X's centre to the
// first square of each set its board's symmetries map onto each other.
TEST(ReferenceTest, DistinctSolutionsMatchTheReference)
{
    for (const TBoard& board : {pento::Board3x20, pento::Board4x15, pento::Board8x8Centre,
                                Holed(8, 8, {{2, 2}, {2, 5}, {5, 2}, {5, 5}})}) {
        std::set<std::string> expected;
        dlx::DistinctSolutions(board, [&](const std::string& letters) {
            expected.insert(letters);
            return true;
        });
        const auto table = Table(board);
        std::set<std::string> got;
        for (int n = 1; n <= table->DistinctCount(); ++n)
            got.insert(Letters(table->Solution(n)));
        EXPECT_EQ(got, expected) << pento::SizeText(board);

        // The fast search visits one tiling of each.
        std::set<std::string> searched;
        SearchDistinct(board, [&](const TPosition& t) {
            EXPECT_TRUE(searched.insert(Letters(CanonicalTiling(t))).second);
            return true;
        });
        EXPECT_EQ(searched, expected) << pento::SizeText(board);
    }
    // Without the X cut the reference finds every tiling and keeps one of each solution.
    std::set<std::string> plain;
    EXPECT_EQ(dlx::DistinctSolutions(pento::Board3x20, [&](const std::string& letters) { return plain.insert(letters), true; },
                                     false),
              2);
    EXPECT_EQ(plain, (std::set<std::string>{Letters(Table(pento::Board3x20)->Solution(1)),
                                            Letters(Table(pento::Board3x20)->Solution(2))}));
}
