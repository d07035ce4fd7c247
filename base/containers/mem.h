// A growable byte buffer that is emptied by the clean-up list of the thread that made it.
#pragma once

#include "base/thread/cleanup.h"

#include <span>

// Not locked. A buffer that must outlive the thread that constructs it needs Detach.
class CMem {
public:
    CMem();
    CMem(const CMem& other);
    ~CMem();
    CMem& operator=(const CMem& other);
    bool operator==(const CMem& other) const;

    // Null while the capacity is 0.
    BYTE* Data() { return m_data; }
    const BYTE* Data() const { return m_data; }
    ULONG Length() const { return m_length; }
    ULONG Capacity() const { return m_capacity; }
    std::span<const BYTE> Bytes() const { return {m_data, m_length}; }

    // Returns the offset of the new bytes. A null source only reserves them. The source may lie in the buffer.
    ULONG Add(const void* source, std::size_t count);
    // Returns the added bytes.
    BYTE* AddSize(std::size_t count);
    // Never shrinks the allocation. Returns the data.
    BYTE* SetSize(std::size_t length);
    // Returns the offset behind the new bytes; an offset beyond the length appends and returns what Add does.
    ULONG Insert(ULONG offset, const void* source, std::size_t count);
    // Returns the new length; an offset beyond the length changes nothing and returns 0.
    ULONG Delete(ULONG offset, std::size_t count);

    // Frees the data.
    void Clear();
    // Hands the data to the caller, who frees it with RyFree, and leaves the buffer empty.
    BYTE* Release();
    void Swap(CMem& other);

    void Register() { m_cleanup.Link(); }
    void Unregister() { m_cleanup.Unlink(); }
    // From here on only the destructor frees the data.
    void Detach() { Unregister(); }

private:
    static void Cleanup(ULONG flag, void* buffer, UWORD);
    bool Contains(const void* address) const;
    void Reallocate(std::size_t capacity);

    BYTE* m_data = nullptr;
    ULONG m_capacity = 0;
    ULONG m_length = 0;
    CCleanupLink m_cleanup{{Cleanup, this}};
};
