// The allocator of the whole program. In memory-debug mode every block has pages of its own with a guard pattern
// behind it; damage is reported in "QueryMem.dbg" and blocks never freed in "ClearMem.dbg".
#pragma once

#include "platform/kernel/types.h"

#include <memory>

// Allocates (null pointer), frees (size 0, returns null) or resizes. Pointer values 1 to 16 count as null. Raises
// XCPT_RY_FATAL when the memory cannot be had, so the result of a non-zero request is never null.
void* RyMalloc(void* pointer, std::size_t size);

// Frees the block and clears the variable. Anything but a live block is ignored, or reported in debug mode.
void RyFree(void** pointer);

template <typename T>
void RyFree(T** pointer)
{
    void* block = const_cast<std::remove_cv_t<T>*>(*pointer);
    RyFree(&block);
    *pointer = static_cast<T*>(block);
}

struct RyDeleter {
    void operator()(const void* block) const { RyFree(&block); }
};

// Owns a block from RyMalloc. No destructor of T is run.
template <typename T>
using RyPointer = std::unique_ptr<T, RyDeleter>;

// Set once, before the first allocation.
void RySetMemDebug(bool debug);
bool RyQueryMemDebug();

// Checks a debug block. Returns its requested size, or reports the damage and returns 0.
ULONG RyQueryMem(const void* pointer, const char* caller);

// At the end of the program: reports and frees the debug blocks that are still live.
void RyClearDebugMem();

// The number of accessible bytes at the address, or 0. This does not tell whether an object there is still alive.
ULONG RyIfMem(const void* pointer);

// Debug blocks in either mode, which RyClearDebugMem leaves alone.
void* RyBigMalloc(void* pointer, std::size_t size);
void RyBigFree(void** pointer);

// The allocation log collects every pointer that RyMalloc returns in debug mode.
void RySetMemLog(bool on);
void RyFreeMemLog();
ULONG RyQueryMemLogCount();

ULONG RyMemAvail();
