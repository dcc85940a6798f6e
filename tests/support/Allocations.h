// Counting the model's allocations and making a chosen one fail.
#pragma once

#include <functional>

namespace support {

// From now on, model allocation number n (from 0) fails; n < 0 fails none
// but still counts.
void FailAllocation(int n);
// Model allocations since the last FailAllocation.
int AllocationsSeen();
// Counts the model allocations that f makes; nothing fails.
int CountAllocations(const std::function<void()>& f);

}  // namespace support
