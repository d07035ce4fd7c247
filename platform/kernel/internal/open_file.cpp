#include "platform/kernel/internal/open_file.h"

#include "platform/kernel/errors.h"

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

constexpr ULONG kSlotCount = 1024;
constexpr ULONG kFirstLimit = 64;
constexpr ULONG kStandardHandles = HF_STDERR + 1;
constexpr ULONG kGenerations = 0x100000;

// A handle is a slot's index plus a multiple of kSlotCount that changes with each reuse.
struct Slot {
    HFILE handle = 0; // 0 once closed
    ULONG generation = 0;
    int uses = 0; // the handle counts as one; a slot without uses is free
    int descriptor = 0;
    FileKind kind = FileKind::Disk;
};

constinit std::mutex mutex;
constinit Slot slots[kSlotCount];
constinit ULONG limit = kFirstLimit;

Slot& SlotOf(HFILE handle)
{
    return slots[handle % kSlotCount];
}

// Returns the descriptor after the last use, to be closed outside the lock.
Descriptor EndUse(Slot& slot)
{
    return --slot.uses == 0 ? Descriptor(slot.descriptor) : Descriptor();
}

} // namespace

OpenFile::OpenFile(HFILE handle)
    : m_handle(handle)
{
    if (handle < kStandardHandles) {
        m_descriptor = static_cast<int>(handle);
        return;
    }
    std::lock_guard lock(mutex);
    if (Slot& slot = SlotOf(handle); slot.handle == handle) {
        ++slot.uses;
        m_descriptor = slot.descriptor;
        m_kind = slot.kind;
    }
}

OpenFile::~OpenFile()
{
    if (m_handle < kStandardHandles || m_descriptor < 0)
        return;
    Descriptor unused;
    std::lock_guard lock(mutex);
    unused = EndUse(SlotOf(m_handle));
}

APIRET OpenFile::Add(Descriptor descriptor, FileKind kind, HFILE* handle)
{
    std::lock_guard lock(mutex);
    for (ULONG index = kStandardHandles; index < limit; ++index) {
        Slot& slot = slots[index];
        if (slot.uses > 0)
            continue;
        *handle = slot.generation * kSlotCount + index;
        slot = {*handle, (slot.generation + 1) % kGenerations, 1, descriptor.Release(), kind};
        return NO_ERROR;
    }
    return ERROR_TOO_MANY_OPEN_FILES;
}

APIRET OpenFile::Close(HFILE handle)
{
    if (handle < kStandardHandles)
        return ERROR_ACCESS_DENIED; // the host would hand the number to the next file that anyone opens
    Descriptor unused;
    std::lock_guard lock(mutex);
    Slot& slot = SlotOf(handle);
    if (slot.handle != handle)
        return ERROR_INVALID_HANDLE;
    slot.handle = 0;
    unused = EndUse(slot);
    return NO_ERROR;
}

ULONG OpenFile::ChangeLimit(LONG change)
{
    std::lock_guard lock(mutex);
    limit = std::clamp<std::int64_t>(std::int64_t{limit} + change, kFirstLimit, kSlotCount);
    return limit;
}

} // namespace platform
