#include "base/containers/word.h"

#include <algorithm>

namespace {

template <typename T>
int Sign(T a, T b)
{
    return (a > b) - (a < b);
}

int CompareBytes(const void* a, const void* b, ULONG count)
{
    return count ? Sign(std::memcmp(a, b, count), 0) : 0;
}

} // namespace

CWord::CWord()
{
    m_cleanup.Link();
}

CWord::CWord(const CWord& other)
    : CWord()
{
    *this = other;
}

CWord& CWord::operator=(const CWord& other)
{
    m_index = other.m_index;
    m_buffer = other.m_buffer;
    m_state = other.m_state;
    return *this;
}

void CWord::SetAppend(bool append)
{
    m_state.append = append;
    Compact();
}

ULONG CWord::Add(const void* record, ULONG keyLength, ULONG attachedLength)
{
    ULONG position = FindPos(record, keyLength);
    Entry entry{m_buffer.Add(record, std::size_t{keyLength} + attachedLength), attachedLength, keyLength};
    m_index.Insert(position * sizeof entry, &entry, sizeof entry);
    return position;
}

ULONG CWord::Add(const void* key, ULONG keyLength, const void* attached, ULONG attachedLength)
{
    CMem record;
    record.Add(key, keyLength);
    record.Add(attached, attachedLength);
    return Add(record.Data(), keyLength, attachedLength);
}

ULONG CWord::Remove(ULONG position)
{
    if (position >= Count())
        return Count();
    m_state.waste += GetLen(position) + GetAttachedLen(position);
    if (m_index.Delete(position * sizeof(Entry), sizeof(Entry)) == 0)
        Clear();
    return Count();
}

void CWord::Clear()
{
    m_index.Clear();
    m_buffer.Clear();
    m_state.waste = 0;
}

void CWord::Compact()
{
    CMem compact;
    for (Entry& entry : Entries())
        entry.offset = compact.Add(m_buffer.Data() + entry.offset, entry.keyLength + entry.attachedLength);
    m_buffer.Swap(compact);
    m_state.waste = 0;
}

ULONG CWord::FindPos(const void* key, ULONG keyLength) const
{
    if (m_state.append)
        return Count();
    std::span<const Entry> entries = Entries();
    auto found = std::partition_point(entries.begin(), entries.end(), [&](const Entry& entry) {
        return Compare(key, keyLength, m_buffer.Data() + entry.offset, entry.keyLength) > 0;
    });
    return static_cast<ULONG>(found - entries.begin());
}

bool CWord::Search(const void* key, ULONG keyLength)
{
    if (m_state.append)
        return Count() != 0;
    ULONG position = m_state.lastPosition = FindPos(key, keyLength);
    return position < Count() && Compare(key, keyLength, GetKey(position), GetLen(position)) == 0;
}

int CWord::Compare(const void* key, ULONG keyLength, const void* entryKey, ULONG entryKeyLength) const
{
    if (m_state.keySize != 0 && keyLength == entryKeyLength) {
        if (m_state.keySize == kIntegerKeys && keyLength >= kIntegerKeys)
            return Sign(Load<LONG>(key), Load<LONG>(entryKey));
        return CompareBytes(key, entryKey, keyLength);
    }
    int order = CompareBytes(key, entryKey, std::min({keyLength, entryKeyLength, m_state.compareLimit}));
    return order ? order : Sign(keyLength, entryKeyLength);
}

int CWord::CompareAt(const void* key, ULONG keyLength, ULONG position) const
{
    if (position >= Count() || keyLength != GetLen(position))
        return 1;
    return CompareBytes(key, GetKey(position), keyLength);
}

const BYTE* CWord::GetKey(ULONG position) const
{
    return position < Count() ? m_buffer.Data() + GetOffset(position) : nullptr;
}

BYTE* CWord::GetKey(ULONG position)
{
    return position < Count() ? m_buffer.Data() + GetOffset(position) : nullptr;
}

ULONG CWord::GetLen(ULONG position) const
{
    return position < Count() ? Entries()[position].keyLength : 0;
}

ULONG CWord::GetAttachedLen(ULONG position) const
{
    return position < Count() ? Entries()[position].attachedLength : 0;
}

ULONG CWord::GetOffset(ULONG position) const
{
    return position < Count() ? Entries()[position].offset : 0;
}

void CWord::SetOffset(ULONG position, ULONG offset)
{
    if (position < Count() && offset <= m_buffer.Length() - GetLen(position) - GetAttachedLen(position))
        Entries()[position].offset = offset;
}

BYTE* CWord::Detach()
{
    m_cleanup.Unlink();
    m_index.Detach();
    m_buffer.Detach();
    BYTE* data = m_buffer.Release();
    Clear();
    return data;
}

void CWord::Cleanup(ULONG, void* table, UWORD)
{
    static_cast<CWord*>(table)->Clear();
}

std::span<CWord::Entry> CWord::Entries()
{
    return {reinterpret_cast<Entry*>(m_index.Data()), Count()};
}

std::span<const CWord::Entry> CWord::Entries() const
{
    return {reinterpret_cast<const Entry*>(m_index.Data()), Count()};
}
