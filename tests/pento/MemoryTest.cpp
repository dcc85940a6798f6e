// Running out of memory: one message, then exit status -1.
#include <gtest/gtest.h>

#include "pento/Game.h"
#include "pento/Memory.h"

namespace {

int allocationsLeft = 0;

bool FailAfterCountdown()
{
    return allocationsLeft-- <= 0;
}

void FailAfter(int n)
{
    allocationsLeft = n;
    pento::AllocationFault = FailAfterCountdown;
}

}  // namespace

TEST(MemoryDeathTest, BoardAllocationFailureReportsAndExits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The row table, then the third row.
    for (int n : {0, 3}) {
        EXPECT_EXIT(
            {
                FailAfter(n);
                pento::TPentoGame g;
            },
            testing::ExitedWithCode(255), "^Insuffisant Memory: Could not allocate.\n$");
    }
}

TEST(MemoryDeathTest, OrientationTableFailureReportsAndExits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Dx of the first piece (after the 6 board arrays); an inner table of piece 6.
    for (int n : {6, 6 + 4 + 6 + 40 + 5}) {
        EXPECT_EXIT(
            {
                FailAfter(n);
                pento::TPentoGame g;
            },
            testing::ExitedWithCode(255), "^Insuffisant Memory: Could not allocate.\n$");
    }
}

TEST(MemoryTest, NoFaultMeansNoFailure)
{
    pento::AllocationFault = nullptr;
    pento::TPentoGame g;
    EXPECT_NE(g.Board, nullptr);
    EXPECT_NE(g.Pentos[11], nullptr);
}
