// The allocation fault seam of the model, driven by a countdown.
#include "support/Allocations.h"

#include "pento/Memory.h"

namespace support {

namespace {

int allocationsLeft = -1;
int allocationsSeen = 0;

bool CountAndFail()
{
    ++allocationsSeen;
    return allocationsLeft >= 0 && allocationsLeft-- == 0;
}

}  // namespace

void FailAllocation(int n)
{
    allocationsLeft = n;
    allocationsSeen = 0;
    pento::AllocationFault = CountAndFail;
}

int AllocationsSeen()
{
    return allocationsSeen;
}

int CountAllocations(const std::function<void()>& f)
{
    FailAllocation(-1);
    f();
    pento::AllocationFault = nullptr;
    return allocationsSeen;
}

}  // namespace support
