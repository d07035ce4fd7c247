// The list control's sorted block list, and two small containers made of it.
#pragma once

#include "base/containers/sort_list.h"

#include <string>
#include <vector>

// The library's container under the name that the control's own lists use. It has the same operations, virtual slots
// and memory behaviour, so it shares the implementation rather than keeping a second copy of it.
class CSortList : public CRySortList {
public:
    using CRySortList::CBlock;
    using CRySortList::CRySortList;
    using CRySortList::CSortListMem;

    CSortList(const CSortList&) = delete;
    CSortList& operator=(const CSortList& other) = default;

    using CRySortList::CalcMaxBlockSize;
    using CRySortList::Clear;
    using CRySortList::CmpCounts;
    using CRySortList::CreateStartIndex;
    using CRySortList::Cur2Idx;
    using CRySortList::Del;
    using CRySortList::ExportData;
    using CRySortList::Find;
    using CRySortList::FindBlock;
    using CRySortList::FindFirst;
    using CRySortList::FindLast;
    using CRySortList::Get;
    using CRySortList::Import;
    using CRySortList::Insert;
    using CRySortList::SetMem;

protected:
    using CRySortList::AllocMem;
    using CRySortList::Compare;
    using CRySortList::ExportBlock;
    using CRySortList::FreeMem;
    using CRySortList::SetBlockMem;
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
