// Measuring, filling, moving and showing plain bytes.
#pragma once

#include "platform/kernel/memory.h"

#include <cstdio>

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
