// The allocator's debug mode. Each block is a memory object of its own: a head, the caller's bytes, and up to the end
// of the last page a guard pattern.
#pragma once

#include "platform/kernel/types.h"

#include <span>

struct SDebugHead {
    // These two make the guard pattern.
    ULONG allocationTime;
    ULONG check;
    ULONG requested;
    ULONG committed;
};

// Whether RyClearDebugMem reports a block that is never freed.
enum class Tracking { Reported, Ignored };

void* _RyMallocDebug(void* pointer, std::size_t size, Tracking tracking);
void _RyFreeDebug(void** pointer);

// The index at which the address is, or would be inserted.
std::size_t _FindBinInList(std::span<const UWORD> sorted, UWORD address);
