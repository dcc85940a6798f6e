// The tiling tables: counts, validity, order, solution numbers and the shared tables.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "solve/Solver.h"

using namespace solve;

namespace {

struct TCounts {
    TBoardSize Size;
    int Tilings;
    int Distinct;
};

constexpr TCounts Known[] = {
    {TBoardSize::B3x20, 8, 2},
    {TBoardSize::B4x15, 1472, 368},
    {TBoardSize::B5x12, 4040, 1010},
    {TBoardSize::B6x10, 9356, 2339},
};

}  // namespace

TEST(TableTest, EverySizeHasItsKnownCountsOfValidTilingsInLetterOrder)
{
    for (const TCounts& k : Known) {
        SCOPED_TRACE(SizeName(k.Size));
        const TTilingTable& table = Table(k.Size);
        EXPECT_EQ(table.TilingCount(), k.Tilings);
        EXPECT_EQ(table.DistinctCount(), k.Distinct);
        EXPECT_EQ(CountCompletions(EmptyPosition(k.Size)), k.Tilings);

        const TGeometry& g = Geometry(k.Size);
        std::string previous;
        for (int i = 0; i < table.TilingCount(); ++i) {
            const TPosition t = table.Tiling(i);
            ASSERT_TRUE(t.Valid() && t.Complete()) << i;
            ASSERT_EQ(t.Occupied(), g.Full) << i;
            const std::string letters = Letters(t);
            // Strictly ascending: in letter order, and no tiling twice.
            ASSERT_LT(previous, letters) << i;
            previous = letters;
        }
    }
}

TEST(TableTest, SearchFindsAllTilingsOfTheShortBoardsWithoutTheTable)
{
    for (TBoardSize size : {TBoardSize::B3x20, TBoardSize::B4x15}) {
        std::set<std::string> found;
        EXPECT_EQ(SearchCompletions(EmptyPosition(size), [&](const TPosition& t) {
                      found.insert(Letters(t));
                      return true;
                  }),
                  TSearchEnd::Done);
        std::set<std::string> tabled;
        for (int i = 0; i < Table(size).TilingCount(); ++i)
            tabled.insert(Letters(Table(size).Tiling(i)));
        EXPECT_EQ(found, tabled) << SizeName(size);
    }
}

TEST(TableTest, NumbersAreABijectionOntoOneToMAndKeptByTheSymmetries)
{
    for (const TCounts& k : Known) {
        SCOPED_TRACE(SizeName(k.Size));
        const TTilingTable& table = Table(k.Size);
        std::map<int, int> tilingsPerNumber;
        for (int i = 0; i < table.TilingCount(); ++i) {
            const TPosition t = table.Tiling(i);
            const int n = SolutionNumber(t);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, k.Distinct);
            ++tilingsPerNumber[n];
            for (TSymmetry s : AllSymmetries)
                ASSERT_EQ(SolutionNumber(Image(t, s)), n) << i;
        }
        // Each number is one tiling and its three different images.
        EXPECT_EQ(static_cast<int>(tilingsPerNumber.size()), k.Distinct);
        for (const auto& [n, count] : tilingsPerNumber)
            ASSERT_EQ(count, 4) << n;

        std::string previous;
        for (int n = 1; n <= k.Distinct; ++n) {
            const TPosition s = table.Solution(n);
            ASSERT_EQ(SolutionNumber(s), n);
            const std::string form = Letters(s);
            ASSERT_LT(previous, form) << n;
            previous = form;
            for (TSymmetry sym : AllSymmetries)
                ASSERT_LT(form, Letters(Image(s, sym))) << n;
        }
    }
}

TEST(TableTest, ARebuiltTableNumbersTheSameWay)
{
    for (TBoardSize size : {TBoardSize::B3x20, TBoardSize::B5x12}) {
        const std::unique_ptr<const TTilingTable> again = TTilingTable::Build(size);
        ASSERT_TRUE(again);
        const TTilingTable& shared = Table(size);
        ASSERT_EQ(again->DistinctCount(), shared.DistinctCount());
        for (int n = 1; n <= shared.DistinctCount(); ++n)
            ASSERT_EQ(again->Solution(n), shared.Solution(n)) << n;
        for (int i = 0; i < shared.TilingCount(); ++i)
            ASSERT_EQ(again->Tiling(i), shared.Tiling(i)) << i;
    }
}

TEST(TableTest, TheTwoSolutionsOf3x20)
{
    const TTilingTable& table = Table(TBoardSize::B3x20);
    EXPECT_EQ(PositionText(table.Solution(1)),
              "UUXIIIIINNNFTWYYYYZV\n"
              "UXXXPPLNNFFFTWWYZZZV\n"
              "UUXPPPLLLLFTTTWWZVVV\n");
    EXPECT_EQ(PositionText(table.Solution(2)),
              "UUXIIIIIZWWTTTFLLLLV\n"
              "UXXXPPZZZYWWTFFFNNLV\n"
              "UUXPPPZYYYYWTFNNNVVV\n");
}

TEST(TableTest, QueriesOutsideTheTableAnswerNothing)
{
    const TTilingTable& table = Table(TBoardSize::B3x20);
    TPosition wrongSize = Table(TBoardSize::B4x15).Tiling(0);
    EXPECT_EQ(CountCompletions(table, wrongSize), 0);
    EXPECT_FALSE(FirstCompletion(table, wrongSize));
    EXPECT_EQ(SolutionNumber(table, wrongSize), 0);

    TPosition broken = table.Tiling(0);
    broken.Placement[3] = 30000;  // no such placement
    EXPECT_FALSE(broken.Valid());
    EXPECT_EQ(CountCompletions(broken), 0);
    EXPECT_EQ(SolutionNumber(broken), 0);
    broken.Placement[3] = broken.Placement[4];  // another piece's placement
    EXPECT_EQ(CountCompletions(broken), 0);
    EXPECT_EQ(SearchCompletions(broken, [](const TPosition&) { return true; }), TSearchEnd::Done);

    TPosition notComplete = table.Tiling(0);
    notComplete.Placement[5] = -1;
    EXPECT_EQ(SolutionNumber(notComplete), 0);
    EXPECT_EQ(CountCompletions(notComplete), 1);

    EXPECT_EQ(table.Tiling(-1), EmptyPosition(TBoardSize::B3x20));
    EXPECT_EQ(table.Tiling(8), EmptyPosition(TBoardSize::B3x20));
    EXPECT_EQ(table.Solution(0), EmptyPosition(TBoardSize::B3x20));
    EXPECT_EQ(table.Solution(3), EmptyPosition(TBoardSize::B3x20));
    EXPECT_TRUE(table.TilingsWith(-1).empty());
    EXPECT_TRUE(table.TilingsWith(100000).empty());
}

// Tables are built at most once per process; each test runs in a process
// of its own under ctest, so the 4 x 15 table is not built yet there.
TEST(TableTest, SharedTableIsBuiltOnceAndACancelledBuildLeavesNone)
{
    const TBoardSize size = TBoardSize::B4x15;
    if (TableReady(size))
        GTEST_SKIP() << "the 4x15 table was built by an earlier test in this process";
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(BuildTable(size, &cancelled), nullptr);
    EXPECT_FALSE(TableReady(size));
    EXPECT_EQ(ReadyTable(size), nullptr);

    std::vector<const TTilingTable*> got(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < got.size(); ++i)
        threads.emplace_back([&got, i, size] { got[i] = BuildTable(size); });
    for (std::thread& t : threads)
        t.join();
    ASSERT_NE(got[0], nullptr);
    for (const TTilingTable* t : got)
        EXPECT_EQ(t, got[0]);
    EXPECT_EQ(ReadyTable(size), got[0]);
    EXPECT_EQ(&Table(size), got[0]);
}

TEST(TableTest, CancelStopsTheSearchAndTheBuild)
{
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(TTilingTable::Build(TBoardSize::B6x10, &cancelled), nullptr);
    int visited = 0;
    EXPECT_EQ(SearchCompletions(EmptyPosition(TBoardSize::B6x10), [&](const TPosition&) { return ++visited, true; },
                                &cancelled),
              TSearchEnd::Cancelled);
    EXPECT_LT(visited, 9356);

    // A flag set while the search runs stops it too.
    std::atomic<bool> later{false};
    visited = 0;
    EXPECT_EQ(SearchDistinct(TBoardSize::B6x10, [&](const TPosition&) {
                  if (++visited == 10)
                      later = true;
                  return true;
              }, &later),
              TSearchEnd::Cancelled);
    EXPECT_LT(visited, 2339);

    EXPECT_EQ(SearchDistinct(TBoardSize::B6x10, [&](const TPosition&) { return false; }), TSearchEnd::Stopped);
}

TEST(TableTest, ManyThreadsQueryOneTableAtOnce)
{
    const TTilingTable& table = Table(TBoardSize::B5x12);
    std::vector<std::int64_t> sums(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < sums.size(); ++k)
        threads.emplace_back([&table, &sums, k] {
            for (int i = 0; i < table.TilingCount(); i += 7) {
                TPosition pos = table.Tiling(i);
                for (int p = 0; p < PieceCount; p += 2)
                    pos.Placement[static_cast<std::size_t>(p)] = -1;
                sums[k] += CountCompletions(table, pos) + SolutionNumber(table, table.Tiling(i));
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (std::int64_t s : sums)
        EXPECT_EQ(s, sums[0]);
    EXPECT_GT(sums[0], 0);
}
