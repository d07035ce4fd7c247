// A table of byte-string keys with attached bytes, sorted by key or kept in the order of insertion.
#pragma once

#include "base/containers/mem.h"

#include <cstring>

// Not locked. Like CMem, it is emptied by the clean-up list of the thread that made it.
class CWord {
public:
    static constexpr ULONG kWholeKey = 0xFFFFFFFF;
    static constexpr ULONG kIntegerKeys = sizeof(LONG);

    CWord();
    CWord(const CWord& other);
    CWord& operator=(const CWord& other);

    ULONG Count() const { return m_index.Length() / sizeof(Entry); }
    ULONG Waste() const { return m_state.waste; }
    // Where the last Search found its key, or would insert it.
    ULONG LastPosition() const { return m_state.lastPosition; }

    // In append mode new entries go to the end and nothing is searched. Also compacts.
    void SetAppend(bool append);
    // kIntegerKeys makes 4-byte keys compare as signed numbers; 0 is for byte strings.
    void SetKeySize(ULONG size) { m_state.keySize = size; }
    // At most this many leading bytes are compared.
    void SetCompareLimit(ULONG limit) { m_state.compareLimit = limit; }

    // The record is the key followed by its attached bytes. It goes in front of equal keys. Returns its position.
    ULONG Add(const void* record, ULONG keyLength, ULONG attachedLength);
    ULONG Add(const void* key, ULONG keyLength, const void* attached, ULONG attachedLength);
    // Returns the new count. The bytes stay in the buffer until Compact.
    ULONG Remove(ULONG position);
    void Clear();
    void Compact();

    // Where the key is or would go; the count in append mode.
    ULONG FindPos(const void* key, ULONG keyLength) const;
    // In append mode it only tells whether there are entries.
    bool Search(const void* key, ULONG keyLength);
    int Compare(const void* key, ULONG keyLength, const void* entryKey, ULONG entryKeyLength) const;
    // 0 when the entry has exactly this key.
    int CompareAt(const void* key, ULONG keyLength, ULONG position) const;

    // The key with its attached bytes behind it, unaligned and valid until the next change. Null or 0 out of range.
    const BYTE* GetKey(ULONG position) const;
    BYTE* GetKey(ULONG position);
    ULONG GetLen(ULONG position) const;
    ULONG GetAttachedLen(ULONG position) const;

    // A copy of a key or of attached bytes that hold a T; T{} out of range.
    template <typename T>
    T KeyAs(ULONG position) const
    {
        return GetLen(position) < sizeof(T) ? T{} : Load<T>(GetKey(position));
    }
    template <typename T>
    T AttachedAs(ULONG position) const
    {
        return GetAttachedLen(position) < sizeof(T) ? T{} : Load<T>(GetKey(position) + GetLen(position));
    }

    // The entry's place in the buffer. An offset that would put it outside is ignored.
    ULONG GetOffset(ULONG position) const;
    void SetOffset(ULONG position, ULONG offset);

    // Hands the buffer's data to the caller, who frees it with RyFree; empties and unregisters the table.
    BYTE* Detach();

private:
    struct Entry {
        ULONG offset;
        ULONG attachedLength;
        ULONG keyLength;
    };

    struct State {
        ULONG compareLimit = kWholeKey;
        ULONG waste = 0;
        ULONG keySize = 0;
        bool append = false;
        ULONG lastPosition = 0;
    };

    template <typename T>
    static T Load(const void* bytes)
    {
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    static void Cleanup(ULONG flag, void* table, UWORD);
    std::span<Entry> Entries();
    std::span<const Entry> Entries() const;

    CMem m_index;
    CMem m_buffer;
    State m_state;
    CCleanupLink m_cleanup{{Cleanup, this}};
};
