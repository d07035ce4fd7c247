#include "base/memory/debug_heap.h"

#include "base/memory/allocator.h"
#include "base/memory/memory_report.h"
#include "base/memory/raw_memory.h"
#include "base/time/ticks.h"
#include "base/trap/guarded_call.h"
#include "platform/kernel/dos.h"
#include "platform/kernel/immortal.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kMaxRequest = 0x0FFFFFFF;
constexpr ULONG kHeadSize = sizeof(SDebugHead);
constexpr ULONG kGuardSize = 8;
constexpr BYTE kFreshByte = 0xFF;

// A set of the pointers that callers hold.
class BlockTable {
public:
    void Add(const void* pointer)
    {
        std::lock_guard lock(m_mutex);
        m_sorted.insert(Place(pointer), ToWord(pointer));
    }

    void Remove(const void* pointer)
    {
        std::lock_guard lock(m_mutex);
        if (auto place = Place(pointer); place != m_sorted.end() && *place == ToWord(pointer))
            m_sorted.erase(place);
    }

    bool Contains(const void* pointer)
    {
        std::lock_guard lock(m_mutex);
        auto place = Place(pointer);
        return place != m_sorted.end() && *place == ToWord(pointer);
    }

    std::vector<UWORD> Snapshot()
    {
        std::lock_guard lock(m_mutex);
        return m_sorted;
    }

private:
    std::vector<UWORD>::iterator Place(const void* pointer)
    {
        return m_sorted.begin() + static_cast<std::ptrdiff_t>(_FindBinInList(m_sorted, ToWord(pointer)));
    }

    std::mutex m_mutex;
    std::vector<UWORD> m_sorted;
};

struct Tables {
    BlockTable all;
    BlockTable reported;
};

Tables& Live()
{
    return platform::Immortal<Tables>();
}

SDebugHead* HeadOf(const void* pointer)
{
    return reinterpret_cast<SDebugHead*>(ToWord(pointer) - kHeadSize);
}

BYTE* BytesOf(SDebugHead* head)
{
    return reinterpret_cast<BYTE*>(head + 1);
}

ULONG CommittedSize(ULONG requested)
{
    return RyPageCount(requested + kHeadSize) * platform::kPageSize;
}

SDebugHead* AllocMem(ULONG requested, ULONG committed)
{
    CRyTrapFrame frame("AllocMem", 0, requested, committed);
    ULONG available = 0;
    DosQuerySysInfo(QSV_TOTAVAILMEM, QSV_TOTAVAILMEM, &available, sizeof available);
    void* object = nullptr;
    if (available < committed || DosAllocMem(&object, committed, PAG_COMMIT | PAG_READ | PAG_WRITE) != NO_ERROR)
        RyRaiseFatal({0, requested, committed, RyMemAvail()});

    ULONG now = RyGetUlongTime();
    return new (object) SDebugHead{now, requested + committed + now, requested, committed};
}

// The first `kept` bytes stay; the rest becomes fresh bytes and the guard.
BYTE* Prepare(SDebugHead* head, ULONG kept, ULONG requested)
{
    BYTE* bytes = BytesOf(head);
    head->requested = requested;
    RyMemSet(bytes + kept, kFreshByte, requested - kept);
    RyMemFill(bytes + requested, head->committed - kHeadSize - requested, head, kGuardSize);
    return bytes;
}

BYTE* Allocate(ULONG requested, Tracking tracking)
{
    BYTE* bytes = Prepare(AllocMem(requested, CommittedSize(requested)), 0, requested);
    Live().all.Add(bytes);
    if (tracking == Tracking::Reported)
        Live().reported.Add(bytes);
    return bytes;
}

// Reads nothing but live blocks, and trusts their heads only where these agree with the memory object.
SBlockState Inspect(const void* pointer)
{
    SDebugHead* head = HeadOf(pointer);
    SMemRegion region = RyQueryRegionFrom(head);
    SBlockState state{.pointer = pointer, .error = region.error, .regionSize = region.size, .flags = region.flags};
    if (state.error || !Live().all.Contains(pointer) || head->committed != state.regionSize
        || head->requested > head->committed - kHeadSize)
        return state;

    state.head = head;
    state.damagedBytes = 0;
    const auto* pattern = reinterpret_cast<const BYTE*>(head);
    for (ULONG offset = head->requested; offset < head->committed - kHeadSize; ++offset) {
        if (BytesOf(head)[offset] != pattern[(offset - head->requested) % kGuardSize] && state.damagedBytes++ == 0)
            state.firstOffset = static_cast<LONG>(offset);
    }
    return state;
}

BYTE* Resize(void* pointer, ULONG requested, Tracking tracking)
{
    SBlockState state = Inspect(pointer);
    if (!state.head) {
        RyReportDamage(state, "_RyMallocDebug");
        RyRaiseFatal({ToWord(pointer), requested});
    }

    ULONG kept = std::min(state.head->requested, requested);
    if (state.head->committed == CommittedSize(requested)) {
        // The new guard would hide the damage.
        if (state.damagedBytes)
            RyReportDamage(state, "_RyMallocDebug");
        return Prepare(HeadOf(pointer), kept, requested);
    }

    BYTE* moved = Allocate(requested, tracking);
    RyMemMove(moved, pointer, kept);
    _RyFreeDebug(&pointer);
    return moved;
}

// A trap during the release is swallowed.
ULONG RyFreeMemHandler(const EXCEPTIONREPORTRECORD*, UWORD call, UWORD)
{
    RyLeaveGuardedCall(call);
}

} // namespace

void* _RyMallocDebug(void* pointer, std::size_t size, Tracking tracking)
{
    CRyTrapFrame frame("_RyMallocDebug", 0, 0, 0, pointer, size);
    if (size > kMaxRequest)
        RyRaiseFatal({ToWord(pointer), size, RyQueryMemDebug()});
    if (size == 0) {
        _RyFreeDebug(&pointer);
        return nullptr;
    }
    auto requested = static_cast<ULONG>(size);
    return pointer ? Resize(pointer, requested, tracking) : Allocate(requested, tracking);
}

void _RyFreeDebug(void** pointer)
{
    void* block = std::exchange(*pointer, nullptr);
    if (!block)
        return;
    if (RyQueryMemDebug())
        RyQueryMem(block, "_RyFreeDebug");
    if (!Live().all.Contains(block))
        return;
    Live().all.Remove(block);
    Live().reported.Remove(block);
    RyCallGuarded(RyFreeMemHandler, [block] { DosFreeMem(HeadOf(block)); });
}

std::size_t _FindBinInList(std::span<const UWORD> sorted, UWORD address)
{
    return std::lower_bound(sorted.begin(), sorted.end(), address) - sorted.begin();
}

ULONG RyQueryMem(const void* pointer, const char* caller)
{
    CRyTrapFrame frame("RyQueryMem", 0, 0, 0, pointer);
    if (!pointer)
        return 0;
    SBlockState state = Inspect(pointer);
    if (state.damagedBytes == 0)
        return state.head->requested;
    RyReportDamage(state, caller);
    return 0;
}

void RyClearDebugMem()
{
    CRyTrapFrame frame("RyClearDebugMem");
    std::vector<SBlockState> leaks;
    for (UWORD pointer : Live().reported.Snapshot())
        leaks.push_back(Inspect(reinterpret_cast<void*>(pointer)));
    if (leaks.empty())
        return;

    RyReportLeaks(leaks);
    for (const SBlockState& leak : leaks) {
        void* pointer = const_cast<void*>(leak.pointer);
        _RyFreeDebug(&pointer);
    }
}
