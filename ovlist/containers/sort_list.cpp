#include "ovlist/containers/sort_list.h"

CFontList::CFontList()
    : CSortList(sizeof(ULONG))
{
}

void CFontList::Insert(SFontRecord font)
{
    const auto index = static_cast<ULONG>(m_pool.size());
    if (CSortList::Insert(font.name.data(), font.name.size(), &index))
        m_pool.push_back(std::move(font));
}

const SFontRecord* CFontList::Find(std::string_view name) const
{
    Cursor cursor;
    return CSortList::Find(name.data(), name.size(), &cursor) ? &m_pool[At<ULONG>(cursor)] : nullptr;
}

void CFontList::Clear()
{
    CSortList::Clear();
    m_pool.clear();
}

int CFontList::Compare(const void* key, UWORD keyLength, const void* element) const
{
    const std::string_view name(static_cast<const char*>(key), keyLength);
    return name.compare(m_pool[*static_cast<const ULONG*>(element)].name);
}

CSetIDList::CSetIDList()
    : CSortList(sizeof(ULONG))
{
}

bool CSetIDList::Insert(ULONG id)
{
    return CSortList::Insert(&id, 0, &id);
}

bool CSetIDList::Del(ULONG id)
{
    return CSortList::Del(&id, 0);
}

bool CSetIDList::Find(ULONG id) const
{
    Cursor cursor;
    return CSortList::Find(&id, 0, &cursor);
}
