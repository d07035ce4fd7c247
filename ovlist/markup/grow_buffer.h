// The memory that holds row texts and compiled cells.
#pragma once

#include "platform/kernel/bytes.h"

namespace ovlist {

// From the program's allocator, so that its debug mode sees these blocks.
void* Malloc(ULONG size);
void Free(void** block);

} // namespace ovlist

// Keeps its block when it is emptied, so a buffer that is used again and again soon stops allocating.
struct SGrowBuf {
    ULONG used = 0;
    ULONG size = 0;
    BYTE* data = nullptr;

    SGrowBuf() = default;
    SGrowBuf(const SGrowBuf&) = delete;
    SGrowBuf& operator=(const SGrowBuf&) = delete;
    ~SGrowBuf();

    platform::ByteView View() const { return {data, used}; }

    // The bytes must not lie in this buffer.
    void Append(platform::ByteView bytes);
    void AppendByte(BYTE value) { Append({&value, 1}); }
    void AppendNumber(ULONG value) { Append(platform::AsBytes(&value, sizeof value)); }
    void Swap(SGrowBuf& other);

    // Reserves a length field; CloseLength sets it to the number of bytes appended since.
    ULONG OpenLength();
    void CloseLength(ULONG offset);

private:
    void GrowCompileBuffer(ULONG needed);
};
