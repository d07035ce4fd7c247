#include "base/containers/mem.h"

#include "base/memory/allocator.h"
#include "base/memory/raw_memory.h"
#include "base/trap/guarded_call.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kSmallStep = 4096;
constexpr std::size_t kLargeStep = 409600;
constexpr std::size_t kLargeFrom = 0xF5000;
constexpr std::size_t kMaxLength = std::numeric_limits<ULONG>::max() - kLargeStep;

std::size_t RoundDown(std::size_t length)
{
    return length / kSmallStep * kSmallStep;
}

void RequireRoom(std::size_t length, std::size_t added)
{
    if (added > kMaxLength - length)
        RyRaiseFatal({length, added});
}

} // namespace

CMem::CMem()
{
    Register();
}

CMem::CMem(const CMem& other)
    : CMem()
{
    *this = other;
}

CMem::~CMem()
{
    Unregister();
    Clear();
}

CMem& CMem::operator=(const CMem& other)
{
    if (this == &other)
        return *this;
    Clear();
    Reallocate(other.m_capacity);
    Add(other.m_data, other.m_length);
    return *this;
}

bool CMem::operator==(const CMem& other) const
{
    return std::equal(m_data, m_data + m_length, other.m_data, other.m_data + other.m_length);
}

ULONG CMem::Add(const void* source, std::size_t count)
{
    ULONG offset = m_length;
    Insert(offset, source, count);
    return offset;
}

BYTE* CMem::AddSize(std::size_t count)
{
    RequireRoom(m_length, count);
    std::size_t length = m_length + count;
    if (length > m_capacity)
        Reallocate(RoundDown(length) + (RoundDown(length) < kLargeFrom ? kSmallStep : kLargeStep));
    return m_data + std::exchange(m_length, static_cast<ULONG>(length));
}

BYTE* CMem::SetSize(std::size_t length)
{
    RequireRoom(0, length);
    if (length > m_capacity)
        Reallocate(RoundDown(length) + kSmallStep);
    m_length = static_cast<ULONG>(length);
    return m_data;
}

ULONG CMem::Insert(ULONG offset, const void* source, std::size_t count)
{
    if (offset > m_length)
        return Add(source, count);

    // Growing would move a source that lies in the buffer.
    std::vector<BYTE> copy;
    if (Contains(source)) {
        copy.assign(static_cast<const BYTE*>(source), static_cast<const BYTE*>(source) + count);
        source = copy.data();
    }

    std::size_t tail = m_length - offset;
    AddSize(count);
    RyMemMove(m_data + offset + count, m_data + offset, tail);
    if (source)
        RyMemMove(m_data + offset, source, count);
    return static_cast<ULONG>(offset + count);
}

ULONG CMem::Delete(ULONG offset, std::size_t count)
{
    if (offset > m_length)
        return 0;
    m_length -= static_cast<ULONG>(std::min<std::size_t>(count, m_length - offset));
    if (offset < m_length)
        RyMemMove(m_data + offset, m_data + offset + count, m_length - offset);
    return m_length;
}

void CMem::Clear()
{
    BYTE* data = Release();
    RyFree(&data);
}

BYTE* CMem::Release()
{
    m_capacity = 0;
    m_length = 0;
    return std::exchange(m_data, nullptr);
}

void CMem::Swap(CMem& other)
{
    std::swap(m_data, other.m_data);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_length, other.m_length);
}

void CMem::Cleanup(ULONG, void* buffer, UWORD)
{
    static_cast<CMem*>(buffer)->Clear();
}

bool CMem::Contains(const void* address) const
{
    return ToWord(address) - ToWord(m_data) < m_capacity;
}

void CMem::Reallocate(std::size_t capacity)
{
    m_data = static_cast<BYTE*>(RyMalloc(m_data, capacity));
    m_capacity = static_cast<ULONG>(capacity);
}
