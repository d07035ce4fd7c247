#include "base/memory/allocator.h"

#include "base/memory/debug_heap.h"
#include "base/memory/plain_heap.h"
#include "base/memory/raw_memory.h"
#include "base/trap/trap_frame.h"
#include "platform/kernel/immortal.h"
#include "platform/kernel/memory.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <vector>

namespace {

constexpr UWORD kHighestNullValue = 16;

struct AllocationLog {
    std::mutex mutex;
    bool on = false;
    std::vector<void*> pointers;
};

std::atomic<bool> memoryDebug = false;

AllocationLog& Log()
{
    return platform::Immortal<AllocationLog>();
}

void* Logged(void* pointer)
{
    std::lock_guard lock(Log().mutex);
    if (pointer && Log().on)
        Log().pointers.push_back(pointer);
    return pointer;
}

void* Normalized(void* pointer)
{
    return ToWord(pointer) <= kHighestNullValue ? nullptr : pointer;
}

} // namespace

void* RyMalloc(void* pointer, std::size_t size)
{
    CRyTrapFrame frame("RyMalloc", 0, 0, 0, pointer, size);
    if (memoryDebug)
        return Logged(_RyMallocDebug(Normalized(pointer), size, Tracking::Reported));
    return _RyMalloc(Normalized(pointer), size);
}

void RyFree(void** pointer)
{
    CRyTrapFrame frame("RyFree");
    *pointer = Normalized(*pointer);
    if (memoryDebug)
        _RyFreeDebug(pointer);
    else
        _RyFree(pointer);
}

void RySetMemDebug(bool debug)
{
    memoryDebug = debug;
}

bool RyQueryMemDebug()
{
    return memoryDebug;
}

ULONG RyIfMem(const void* pointer)
{
    CRyTrapFrame frame("RyIfMem", 0, 0, 0, pointer);
    if (std::size_t blockSize = RyQueryPlainBlockSize(pointer))
        return static_cast<ULONG>(std::min<std::size_t>(blockSize, std::numeric_limits<ULONG>::max()));
    if (!pointer)
        return 0;
    SMemRegion region = RyQueryRegionFrom(pointer);
    if (region.error != NO_ERROR)
        return 0;
    return region.flags & (PAG_READ | PAG_WRITE | PAG_COMMIT) ? region.size : 0;
}

void* RyBigMalloc(void* pointer, std::size_t size)
{
    CRyTrapFrame frame("RyBigMalloc");
    return _RyMallocDebug(Normalized(pointer), size, Tracking::Ignored);
}

void RyBigFree(void** pointer)
{
    CRyTrapFrame frame("RyBigFree");
    *pointer = Normalized(*pointer);
    _RyFreeDebug(pointer);
}

void RySetMemLog(bool on)
{
    std::lock_guard lock(Log().mutex);
    Log().on = on;
}

void RyFreeMemLog()
{
    std::lock_guard lock(Log().mutex);
    Log().pointers = std::vector<void*>();
}

ULONG RyQueryMemLogCount()
{
    std::lock_guard lock(Log().mutex);
    return static_cast<ULONG>(Log().pointers.size());
}

ULONG RyMemAvail()
{
    ULONG available = 0;
    DosMemAvail(&available);
    return available;
}
