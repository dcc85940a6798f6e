// Out-of-memory reporting shared by the board and the pieces.
#include "pento/Memory.h"

#include <cstdio>
#include <cstdlib>

#include "pento/Types.h"

namespace pento {

namespace {
void WriteToStderr(const char* text, const char* caption, unsigned)
{
    std::fprintf(stderr, "%s: %s\n", caption, text);
}
}  // namespace

TMessageHook OutOfMemoryMessage = WriteToStderr;
TAllocationFault AllocationFault = nullptr;

void OutOfMemory()
{
    OutOfMemoryMessage("Could not allocate.", "Insuffisant Memory", MB_ICONERROR);
    std::exit(-1);
}

}  // namespace pento
