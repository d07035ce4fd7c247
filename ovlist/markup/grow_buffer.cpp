/*
 * A byte buffer that grows by moving to a larger block. All appending goes through Append, which
 * may free the old block, so a pointer or View taken earlier does not survive it, while an offset
 * does.
 */
#include "ovlist/markup/grow_buffer.h"

#include "base/memory/allocator.h"

namespace {

constexpr ULONG kSpareBytes = 256;

} // namespace

void* ovlist::Malloc(ULONG size)
{
    return RyMalloc(nullptr, size);
}

void ovlist::Free(void** block)
{
    if (*block)
        RyFree(block);
}

SGrowBuf::~SGrowBuf()
{
    void* block = data;
    ovlist::Free(&block);
}

void SGrowBuf::Append(platform::ByteView bytes)
{
    // Also keeps memcpy away from null pointers.
    if (bytes.empty())
        return;
    const auto count = static_cast<ULONG>(bytes.size());
    if (count > size - used)
        GrowCompileBuffer(used + count);
    std::memcpy(data + used, bytes.data(), count);
    used += count;
}

void SGrowBuf::Swap(SGrowBuf& other)
{
    std::swap(used, other.used);
    std::swap(size, other.size);
    std::swap(data, other.data);
}

ULONG SGrowBuf::OpenLength()
{
    AppendNumber(0);
    return used - sizeof(ULONG);
}

void SGrowBuf::CloseLength(ULONG offset)
{
    const ULONG length = used - offset - sizeof(ULONG);
    std::memcpy(data + offset, &length, sizeof length);
}

void SGrowBuf::GrowCompileBuffer(ULONG needed)
{
    SGrowBuf larger;
    // With size 1000 and 1001 bytes needed this gives 1500, the larger of 1257 and 1500.
    larger.size = std::max(needed + kSpareBytes, size + size / 2);
    larger.data = static_cast<BYTE*>(ovlist::Malloc(larger.size));
    larger.Append(View());
    // The old block is now in larger, whose destructor frees it.
    Swap(larger);
}
