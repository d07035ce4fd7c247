// The sorted lists of records that are known by a user's name.
#pragma once

#include "base/containers/sort_list.h"
#include "base/text/text_functions.h"

#include <memory>
#include <string>
#include <vector>

// Longer names are cut to this many characters.
inline constexpr std::size_t kUserNameLimit = 63;

inline bool IsSameUser(const std::string& left, const std::string& right)
{
    return RyStrCmp(left.c_str(), '\0', right.c_str(), '\0', false) == 0;
}

enum class NameCase { Ignored, Exact };

// Holds pointers, in the order of the member `Name`, and no name twice.
template <typename Record, std::string Record::*Name, NameCase Case>
class CNameList : private CRySortList {
public:
    CNameList()
        : CRySortList(sizeof(Record*))
    {
    }

    using CRySortList::Count;

    // Null when out of range.
    Record* At(LONG index) const
    {
        return index >= 0 && static_cast<ULONG>(index) < Count() ? CRySortList::At<Record*>(ULONG(index)) : nullptr;
    }

    // -1 when there is none.
    LONG IndexOf(const std::string& name) const
    {
        ULONG index = 0;
        return CRySortList::Find(name.c_str(), 0, &index) ? static_cast<LONG>(index) : -1;
    }

    // A copy, so the list may change during the walk.
    std::vector<Record*> All() const
    {
        std::vector<Record*> records;
        for (ULONG index = 0; index < Count(); ++index)
            records.push_back(CRySortList::At<Record*>(index));
        return records;
    }

protected:
    using CRySortList::Clear;

    bool Link(Record* record) { return Insert((record->*Name).c_str(), 0, &record); }
    void Unlink(LONG index) { Del(static_cast<ULONG>(index)); }

private:
    int Compare(const void* key, UWORD, const void* element) const override
    {
        const Record* record = *static_cast<Record* const*>(element);
        return RyStrCmp(static_cast<const char*>(key), '\0', (record->*Name).c_str(), '\0', Case == NameCase::Exact);
    }
};

template <typename Record, NameCase Case>
class COwningNameList : public CNameList<Record, &Record::name, Case> {
public:
    ~COwningNameList() override
    {
        for (Record* record : this->All())
            delete record;
    }

protected:
    // Null when the name is taken.
    Record* Adopt(std::unique_ptr<Record> record) { return this->Link(record.get()) ? record.release() : nullptr; }

    std::unique_ptr<Record> Take(LONG index)
    {
        std::unique_ptr<Record> record(this->At(index));
        if (record)
            this->Unlink(index);
        return record;
    }
};
