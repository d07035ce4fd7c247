// The sorted lists in which the library's own INI back end keeps applications and keys.
#pragma once

#include "base/containers/sort_list.h"
#include "base/profile/profile.h"

#include <memory>

// Owns one Entry for each name, in the order of the names' bytes.
template <typename Entry>
class CNameList : private CRySortList {
public:
    struct Named {
        std::string name;
        Entry entry;
    };

    CNameList()
        : CRySortList(sizeof(Named*))
    {
    }
    ~CNameList() override { Clear(); }

    using CRySortList::Count;
    Named& operator[](ULONG index) const { return *At<Named*>(index); }

    Entry* Find(std::string_view name) const
    {
        Cursor cursor;
        return CRySortList::Find(&name, 0, &cursor) ? &At<Named*>(cursor)->entry : nullptr;
    }

    // The name's entry, which is made if it is not there.
    Entry& Insert(std::string_view name)
    {
        if (Entry* existing = Find(name))
            return *existing;
        auto added = std::make_unique<Named>();
        added->name = name;
        Named* element = added.get();
        CRySortList::Insert(&name, 0, &element);
        return added.release()->entry;
    }

    bool Delete(std::string_view name)
    {
        Cursor cursor;
        if (!CRySortList::Find(&name, 0, &cursor))
            return false;
        delete At<Named*>(cursor);
        return Del(cursor);
    }

    void Clear()
    {
        for (ULONG index = 0; index < Count(); ++index)
            delete At<Named*>(index);
        CRySortList::Clear();
    }

    // Each name with its NUL, and one more NUL.
    platform::Bytes LoadNames() const
    {
        platform::ByteWriter names;
        for (ULONG index = 0; index < Count(); ++index)
            names.WriteText((*this)[index].name);
        names.WriteZeros(1);
        return names.Take();
    }

private:
    int Compare(const void* name, UWORD, const void* element) const override
    {
        return static_cast<const std::string_view*>(name)->compare((*static_cast<Named* const*>(element))->name);
    }
};

// A value lies in the working copy until it is changed.
struct CData {
    void Set(platform::ByteView bytes) { changed.emplace(bytes.begin(), bytes.end()); }

    platform::ini::Extent stored;
    std::optional<platform::Bytes> changed;
};

class CRyPrf::CKeyList : public CNameList<CData> { };
class CRyPrf::CAppList : public CNameList<CKeyList> { };
