// The two text files in which the allocator's debug mode reports damaged and unfreed blocks.
#pragma once

#include "base/memory/debug_heap.h"

// What a check found at a pointer. The defaults describe something that is no block at all.
struct SBlockState {
    static constexpr ULONG kUnknownCount = 0xFFFFFFFF;

    const void* pointer = nullptr;
    // From DosQueryMem of the head.
    APIRET error = 0;
    ULONG regionSize = 0;
    ULONG flags = 0;
    // Null unless it can be trusted.
    const SDebugHead* head = nullptr;
    ULONG damagedBytes = kUnknownCount;
    LONG firstOffset = -static_cast<LONG>(sizeof(SDebugHead));
};

// Both beep, and append to their file in the current directory if it can be opened.
void RyReportDamage(const SBlockState& block, const char* caller);
void RyReportLeaks(std::span<const SBlockState> blocks);
