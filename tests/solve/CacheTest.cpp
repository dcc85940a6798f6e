// The data kept for each board: only that of the last boards used, and any
// of it still held by someone stays alive and readable until let go.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "solve/Solver.h"
#include "support/RandomPosition.h"

using namespace solve;

namespace {

constexpr unsigned Seed = 20240611;
constexpr int ManyBoards = 100;
constexpr std::size_t TableEvery = 5;

// Distinct 8 x 8 boards of four holes, as a player may try one after another.
std::vector<TBoard> Boards(int count)
{
    std::vector<TBoard> boards = support::DistinctPlayableHoles(8, 8, 4, count, Seed);
    EXPECT_EQ(static_cast<int>(boards.size()), count);
    return boards;
}

// Boards with no tiling, whose tables are made at once: holes at (1, 0) and
// (0, 1) shut in the corner square; the other two tell them apart.
std::vector<TBoard> ShutInCorners(int count)
{
    std::vector<TBoard> boards;
    for (int k = 0; k < count; ++k) {
        const int square = 16 + k;
        const TBoard corner = pento::Rectangle(8, 8).With(1, 0, true).With(0, 1, true);
        boards.push_back(corner.With(square % 8, square / 8, true).With(7, 7, true));
    }
    return boards;
}

void ExpectWithinBounds(const TCachedBoards& live)
{
    // This thread's last geometry is held beside the kept ones.
    EXPECT_LE(live.Geometries, KeptGeometries + 1);
    EXPECT_LE(live.SearchIndexes, KeptSearchIndexes);
    EXPECT_LE(live.Tables, KeptTables);
}

}  // namespace

TEST(CacheTest, ManyBoardsKeepOnlyTheLastOnes)
{
    const std::vector<TBoard> boards = Boards(ManyBoards);
    std::vector<TBoard> tabled;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        // Each board gets its geometries and the search's index, the part
        // that weighs (a search stopped at its first tiling); every few its
        // table too, which takes most of a second under the sanitizers.
        SearchDistinct(boards[i], [](const TPosition&) { return false; });
        if (i % TableEvery == 0) {
            ASSERT_EQ(Table(boards[i])->Board(), boards[i]);
            tabled.push_back(boards[i]);
        }
        ExpectWithinBounds(CachedBoards());
        if (testing::Test::HasFailure())
            return;
    }
    const TCachedBoards live = CachedBoards();
    EXPECT_GE(live.Geometries, KeptGeometries);
    EXPECT_EQ(live.SearchIndexes, KeptSearchIndexes);
    EXPECT_EQ(live.Tables, KeptTables);
    // The last KeptTables tables are still there; the others were freed.
    ASSERT_GT(tabled.size(), static_cast<std::size_t>(KeptTables));
    for (std::size_t i = 0; i < tabled.size(); ++i)
        EXPECT_EQ(TableReady(tabled[i]), i + KeptTables >= tabled.size()) << i;
}

TEST(CacheTest, AHeldTableOutlivesItsEvictionAndGoesWithItsLastHolder)
{
    const TBoard board = Boards(1).front();
    std::shared_ptr<const TTilingTable> held = Table(board);
    const std::weak_ptr<const TTilingTable> watch = held;
    for (const TBoard& other : ShutInCorners(KeptTables))
        Table(other);
    EXPECT_EQ(CachedBoards().Tables, KeptTables + 1);

    // Read through: a freed table would be seen by the address sanitizer.
    const std::unique_ptr<const TTilingTable> again = TTilingTable::Build(board);
    ASSERT_GT(again->TilingCount(), 0);
    ASSERT_EQ(held->TilingCount(), again->TilingCount());
    ASSERT_EQ(held->DistinctCount(), again->DistinctCount());
    for (int i = 0; i < held->TilingCount(); ++i)
        EXPECT_EQ(Letters(held->Tiling(i)), Letters(again->Tiling(i))) << i;
    for (int n = 1; n <= held->DistinctCount(); ++n)
        EXPECT_EQ(held->Number(held->Solution(n)), n);

    held.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(CachedBoards().Tables, KeptTables);
    EXPECT_FALSE(TableReady(board));
}

TEST(CacheTest, ATableStillHeldIsHandedOutAgainNotBuiltTwice)
{
    const TBoard board = Boards(1).front();
    const std::vector<TBoard> others = ShutInCorners(KeptTables);
    const std::shared_ptr<const TTilingTable> held = Table(board);
    for (const TBoard& other : others)
        Table(other);
    EXPECT_EQ(ReadyTable(board), held);
    EXPECT_EQ(Table(board), held);
    EXPECT_EQ(BuildTable(board), held);
    // Kept again, so the least recently used other one went.
    EXPECT_EQ(CachedBoards().Tables, KeptTables);
    EXPECT_FALSE(TableReady(others.front()));
    EXPECT_TRUE(TableReady(others.back()));
}

// A build on a worker holds the geometry and index it searches while this
// thread goes through more boards than are kept.
TEST(CacheTest, AWorkersSearchKeepsItsDataWhileOtherBoardsComeAndGo)
{
    const std::vector<TBoard> boards = Boards(KeptGeometries + 2);
    const TBoard worked = pento::Board6x10;
    std::atomic<bool> done{false};
    int builds = 0;
    std::thread worker([&] {
        while (!done) {
            const std::unique_ptr<const TTilingTable> t = TTilingTable::Build(worked);
            EXPECT_EQ(t->TilingCount(), 9356);
            ++builds;
        }
    });
    for (const TBoard& board : boards) {
        // Makes the board's geometries and index; stops at the first tiling.
        SearchDistinct(board, [](const TPosition&) { return false; });
        // The worker's index may be one more.
        EXPECT_LE(CachedBoards().SearchIndexes, KeptSearchIndexes + 1);
    }
    done = true;
    worker.join();
    EXPECT_GT(builds, 0);
}
