// Array allocation for the model, with the one failure the program reports itself.
#pragma once

#include <cstddef>
#include <new>

namespace pento {

// Shows a message to the user; the front end replaces the default, which
// writes "caption: text" to standard error.
using TMessageHook = void (*)(const char* text, const char* caption, unsigned flags);
extern TMessageHook OutOfMemoryMessage;

// Test seam: when set and returning true, the next model allocation fails.
using TAllocationFault = bool (*)();
extern TAllocationFault AllocationFault;

// Reports "Could not allocate." and ends the process with status -1.
[[noreturn]] void OutOfMemory();

// Array new of n value-initialised objects; never returns null.
template <class T>
T* NewArray(std::size_t n)
{
    T* p = (AllocationFault && AllocationFault()) ? nullptr : new (std::nothrow) T[n]();
    if (!p)
        OutOfMemory();
    return p;
}

}  // namespace pento
