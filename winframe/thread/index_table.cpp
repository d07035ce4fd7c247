#include "winframe/thread/index_table.h"

#include "platform/kernel/immortal.h"

CRyIndexTable& RyGlobalIndexTable()
{
    return platform::Immortal<CRyIndexTable>();
}

UWORD CRyIndexTable::Get(ULONG index) const
{
    const CRyLock lock(m_mutex);
    return Covers(index) ? m_values[index - m_first] : 0;
}

void CRyIndexTable::Set(ULONG index, UWORD value)
{
    if (value == 0)
        return Clear(index);

    const CRyLock lock(m_mutex);
    if (m_values.empty())
        m_first = index;
    if (index < m_first) {
        m_values.insert(m_values.begin(), m_first - index, 0);
        m_first = index;
    }
    if (!Covers(index))
        m_values.resize(std::size_t{index - m_first} + 1);
    m_values[index - m_first] = value;
}

void CRyIndexTable::Clear(ULONG index)
{
    const CRyLock lock(m_mutex);
    if (Covers(index))
        m_values[index - m_first] = 0;
}
