// The buffers that a sorted block list keeps its blocks and its block index in.
#include "base/containers/sort_list.h"

#include "base/memory/raw_memory.h"

#include <algorithm>

namespace {

constexpr ULONG kReserve = 16;

} // namespace

CRySortList::CSortListMem::~CSortListMem()
{
    Free();
}

// Keeping up to one spare page stops a size that hovers at a page border from reallocating each time.
void CRySortList::CSortListMem::SetSize(ULONG size)
{
    ULONG wanted = RyPageCount(size + kReserve) * platform::kPageSize;
    if (m_allocated < wanted || m_allocated > wanted + platform::kPageSize) {
        if (auto* data = static_cast<BYTE*>(m_owner.AllocMem(wanted))) {
            RyMemMove(data, m_data, std::min(m_used, size));
            Free();
            m_data = data;
            m_allocated = wanted;
        } else if (size > m_allocated) {
            throw ULONG{0};
        }
    }
    m_used = size;
}

void CRySortList::CSortListMem::Insert(ULONG offset, const void* source, ULONG size)
{
    ULONG tail = m_used - offset;
    SetSize(m_used + size);
    RyMemMove(m_data + offset + size, m_data + offset, tail);
    RyMemMove(m_data + offset, source, size);
}

void CRySortList::CSortListMem::Remove(ULONG offset, ULONG size)
{
    RyMemMove(m_data + offset, m_data + offset + size, m_used - offset - size);
    SetSize(m_used - size);
}

void CRySortList::CSortListMem::Free()
{
    if (m_data)
        m_owner.FreeMem(m_data);
    m_data = nullptr;
    m_used = 0;
    m_allocated = 0;
}
