/*
 * Passes bytes from a writer to a reader through a circular area. Write and Read repeat Put and
 * Take, which each copy one unbroken piece, and wait for the other side's signal when the ring is
 * full or empty. One mutex guards the area and its counters. Read calls Clear and Clear calls
 * SetSize with it held, which works because the kernel counts nested requests of the owner.
 */
#include "ovlist/data/ring_buffer.h"

#include "base/trap/trap_frame.h"

#include <algorithm>

namespace {

constexpr ULONG kFallbackDivisor = 10;

// An area that was used beyond this is exchanged for untouched pages when it runs empty.
constexpr ULONG kRenewalMark = 0x100000;

} // namespace

void CBuffer::Init()
{
    m_data.reset();
    m_size = m_used = m_readPosition = m_highWaterMark = 0;
}

void CBuffer::SetSize(ULONG size)
{
    CRyTrapFrame frame("CBuffer::SetSize");
    void* memory = nullptr;
    // A size that is 0, or that gets there by dividing, leaves the present area and its contents
    // in use.
    while (size > 0 && DosAllocMem(&memory, size, PAG_COMMIT | PAG_READ | PAG_WRITE) != NO_ERROR)
        size /= kFallbackDivisor;
    if (size == 0)
        return;

    std::unique_ptr<BYTE[], FreeArea> area(static_cast<BYTE*>(memory));
    std::lock_guard lock(m_mutex);
    ULONG kept = 0;
    // Take still works on the old area here and gives the oldest bytes first, so a smaller new
    // area loses the newest ones.
    while (kept < size && m_used > 0)
        kept += Take(&area[kept], size - kept);
    m_data = std::move(area);
    m_size = size;
    m_used = m_highWaterMark = kept;
    m_readPosition = 0;
    m_spaceFreed.Post();
}

ULONG CBuffer::Write(const void* source, ULONG count, ULONG timeout)
{
    CRyTrapFrame frame("CBuffer::Write");
    std::unique_lock lock = m_mutex.LockWithin(timeout);
    ULONG done = 0;
    // A timeout of 0 writes what fits now and returns without waiting.
    while (lock && done < count && (m_used < m_size || timeout != 0)) {
        if (m_used < m_size)
            done += Put(static_cast<const BYTE*>(source) + done, count - done);
        else
            m_spaceFreed.Wait(lock, timeout);
    }
    return done;
}

ULONG CBuffer::Read(void* destination, ULONG count, ULONG timeout)
{
    CRyTrapFrame frame("CBuffer::Read");
    std::unique_lock lock = m_mutex.LockWithin(timeout);
    ULONG done = 0;
    while (lock && done < count && (m_used > 0 || timeout != 0)) {
        if (m_used > 0)
            done += Take(destination ? static_cast<BYTE*>(destination) + done : nullptr, count - done);
        else
            m_dataWritten.Wait(lock, timeout);
    }
    // Still under the lock, or bytes written just now would be cleared away.
    if (lock && m_used == 0)
        Clear();
    return done;
}

void CBuffer::Clear()
{
    std::lock_guard lock(m_mutex);
    m_used = m_readPosition = 0;
    if (m_highWaterMark > kRenewalMark)
        SetSize(m_size);
    m_spaceFreed.Post();
}

ULONG CBuffer::Used()
{
    std::lock_guard lock(m_mutex);
    return m_used;
}

ULONG CBuffer::Room()
{
    std::lock_guard lock(m_mutex);
    return m_size - m_used;
}

ULONG CBuffer::Put(const BYTE* source, ULONG count)
{
    const ULONG position = (m_readPosition + m_used) % m_size;
    // Also stops at the end of the area, so a write that wraps takes two rounds: with size 10,
    // read position 7 and 2 bytes used, 5 bytes go as 1 at position 9, then 4 at position 0.
    count = std::min({count, m_size - m_used, m_size - position});
    std::copy_n(source, count, &m_data[position]);
    m_used += count;
    m_highWaterMark = std::max(m_highWaterMark, m_used);
    m_dataWritten.Post();
    return count;
}

ULONG CBuffer::Take(BYTE* destination, ULONG count)
{
    count = std::min({count, m_used, m_size - m_readPosition});
    if (destination)
        std::copy_n(&m_data[m_readPosition], count, destination);
    m_readPosition = (m_readPosition + count) % m_size;
    m_used -= count;
    m_spaceFreed.Post();
    return count;
}
