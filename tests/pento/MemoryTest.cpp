// Running out of memory: one message, then exit status -1.
#include <gtest/gtest.h>

#include "pento/Game.h"
#include "pento/Memory.h"
#include "support/Allocations.h"

namespace {

// Model allocations of a new game: the board first, then the pieces.
struct TStartupCounts {
    int board = 0;
    int total = 0;
};

TStartupCounts CountStartup()
{
    TStartupCounts counts;
    counts.total = support::CountAllocations([] { pento::TPentoGame g; });
    pento::TPentoGame g;
    g.FreeBoard();
    counts.board = support::CountAllocations([&g] { g.AllocBoard(); });
    return counts;
}

void ExpectReportAndExit(int failing)
{
    EXPECT_EXIT(
        {
            support::FailAllocation(failing);
            pento::TPentoGame g;
        },
        testing::ExitedWithCode(255), "^Insuffisant Memory: Could not allocate.\n$");
}

}  // namespace

TEST(MemoryDeathTest, AllocationFailureAtStartReportsAndExits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TStartupCounts counts = CountStartup();
    // The 5 x 12 board: its row table and five rows; the pieces: two tables
    // and two rows per orientation each.
    ASSERT_EQ(counts.board, 6);
    ASSERT_EQ(counts.total, counts.board + 12 * 2 + 2 * (1 + 2 + 4 * 4 + 8 * 6));
    const struct {
        const char* what;
        int failing;
    } cases[] = {
        {"the board's row table", 0},
        {"the board's last row", counts.board - 1},
        {"the first piece's orientation table", counts.board},
        {"an inner table of a piece in the middle", counts.board + (counts.total - counts.board) / 2},
        {"the last piece's last inner table", counts.total - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectReportAndExit(c.failing);
    }
}

TEST(MemoryTest, NoFaultMeansNoFailure)
{
    pento::AllocationFault = nullptr;
    pento::TPentoGame g;
    EXPECT_NE(g.Board, nullptr);
    EXPECT_NE(g.Pentos[11], nullptr);
}
