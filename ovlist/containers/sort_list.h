// The list control's sorted block list, and two small containers made of it.
#pragma once

#include "base/containers/sort_list.h"

#include <string>
#include <vector>

class CSortList : public CRySortList {
public:
    using CRySortList::CRySortList;
};

struct SFontRecord {
    LONG lcid = 0;
    ULONG size = 0; // in points
    bool isOutline = false;
    std::string name;
};

// The logical fonts that have been created, by their font string.
class CFontList : private CSortList {
public:
    CFontList();

    // A name that is there already keeps its record.
    void Insert(SFontRecord font);
    const SFontRecord* Find(std::string_view name) const;
    void Clear();

private:
    int Compare(const void* key, UWORD keyLength, const void* element) const override;

    std::vector<SFontRecord> m_pool; // the list holds indexes into it
};

class CSetIDList : private CSortList {
public:
    CSetIDList();

    bool Insert(ULONG id);
    bool Del(ULONG id);
    bool Find(ULONG id) const;
};
