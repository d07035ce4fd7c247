// Measuring, filling, moving and showing plain bytes.
#pragma once

#include "platform/kernel/errors.h"
#include "platform/kernel/memory.h"

#include <cstdio>

// What the memory object holding an address offers from there to its end.
struct SMemRegion {
    APIRET error = NO_ERROR;
    ULONG size = 0;
    ULONG flags = 0;
};

// Asks for all bytes up to the end of the region; after an error, size and flags are 0. Allocates nothing, so a trap
// handler may use it.
inline SMemRegion RyQueryRegionFrom(const void* address)
{
    constexpr ULONG kToRegionEnd = ~ULONG{0};
    SMemRegion region{.size = kToRegionEnd};
    if (APIRET error = DosQueryMem(address, &region.size, &region.flags))
        return {.error = error};
    return region;
}

// The number of whole pages that hold so many bytes.
constexpr ULONG RyPageCount(ULONG size)
{
    return size / platform::kPageSize + (size % platform::kPageSize != 0);
}

void RyMemSet(void* destination, BYTE value, std::size_t count);

// Repeats the pattern; the last copy is cut.
void RyMemFill(void* destination, std::size_t count, const void* pattern, std::size_t patternLength);

// The ranges may overlap.
void RyMemMove(void* destination, const void* source, std::size_t count);

// Sixteen bytes a line, in hexadecimal and as characters.
void RyDumpHex(std::FILE* file, const void* address, std::size_t count);
