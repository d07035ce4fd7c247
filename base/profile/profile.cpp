/*
 * Puts one interface over two kinds of INI profile: a system handle used through the Prf calls,
 * and the library's own back end for a named file. Each access picks the side by m_usesOwnBackEnd,
 * and Open and Attach first close a different profile held before. Copy0 breaks a profile down
 * into applications, keys and values and goes through the public calls, so source and target may
 * use different back ends. CRyPrfData holds the bytes on the way, and the free functions at the
 * end borrow a bare handle for one call.
 */
#include "base/profile/profile.h"

#include "base/profile/name_list.h"
#include "base/text/string.h"
#include "base/trap/trap_frame.h"

#include <algorithm>
#include <utility>

namespace {

// In milliseconds, the unit of DosSleep: 15 seconds.
constexpr ULONG kSaveDelay = 15000;

// Lends a handle to a CRyPrf without giving it away.
struct BorrowedProfile : CRyPrf {
    explicit BorrowedProfile(HINI profile) { Attach(profile); }
    // Runs before the base destructor, whose Close would otherwise close the caller's handle.
    ~BorrowedProfile() { Detach(); }
};

const char* Shown(const char* name)
{
    // Passing a null pointer for %s is undefined, and null names are normal here because they ask
    // for lists.
    return name ? name : "<NULL>";
}

bool TryToRead(CRyPrfData& data, CRyPrf& profile, const char* application, const char* key)
{
    try {
        // The result of Read is ignored on purpose: false means an empty value or list, which can
        // be copied like any other. Only an exception counts as failure.
        data.Read(&profile, application, key);
        return true;
    } catch (const CString&) {
        return false;
    }
}

// Names one value. It holds only a reference and pointers, so the profile and both strings must
// outlive it.
struct Place {
    CRyPrf& profile;
    const char* application;
    const char* key;
};

APIRET CopyValue(const Place& target, const Place& source, bool deleteSource)
{
    CRyPrfData value;
    if (!TryToRead(value, source.profile, source.application, source.key))
        return kErrorProfileCopy;
    // Even an empty value needs an address: null data would delete the target.
    const void* data = value.Data() ? static_cast<const void*>(value.Data()) : "";
    // Kept as a lambda because the same write may be needed a second time after the source is
    // deleted.
    auto write = [&] { return target.profile.WriteProfileData(target.application, target.key, data, value.Length()); };
    if (!write())
        return kErrorProfileCopy;
    if (!deleteSource)
        return NO_ERROR;
    // Deleted only after the target was written, so a failed write costs nothing.
    if (!source.profile.WriteProfileData(source.application, source.key, nullptr, 0))
        return kErrorProfileCopy;

    // Two objects or handles may stand for the same profile, and then the value just deleted was the copy.
    ULONG size = 0;
    // If the target is gone, the value still in memory is written back. Moving a value onto itself
    // thus writes, deletes and writes again, and the value survives.
    return target.profile.QueryProfileSize(target.application, target.key, &size) || write() ? NO_ERROR
                                                                                             : kErrorProfileCopy;
}

} // namespace

CRyPrf::CRyPrf()
{
    DosCreateMutexSem(nullptr, &m_mutex, 0, false);
}

CRyPrf::~CRyPrf()
{
    // Has to precede the release of the mutex, since closing the own back end requests it.
    Close();
    DosCloseMutexSem(m_mutex);
}

APIRET CRyPrf::Open(HAB anchorBlock, const char* fileName, bool usePmProfile)
{
    CRyTrapFrame frame("CRyPrf::Open");
    Close();
    if (!usePmProfile)
        return OpenOwn(fileName);
    m_profile = PrfOpenProfile(anchorBlock, fileName);
    return m_profile ? NO_ERROR : ERROR_OPEN_FAILED;
}

void CRyPrf::Attach(HINI profile)
{
    // Attaching the handle already held must not close it, or the object would keep a dead handle.
    if (profile != m_profile || m_usesOwnBackEnd)
        Close();
    m_profile = profile;
}

bool CRyPrf::Close()
{
    CRyTrapFrame frame("CRyPrf::Close");
    if (m_usesOwnBackEnd)
        return CloseOwn();
    HINI profile = std::exchange(m_profile, NULLHANDLE);
    // The user and system profiles belong to the system and are only forgotten. The exchange above
    // has already cleared the member, so a second Close finds nothing to do.
    if (profile == NULLHANDLE || profile == HINI_USERPROFILE || profile == HINI_SYSTEMPROFILE)
        return true;
    return PrfCloseProfile(profile);
}

bool CRyPrf::SaveThread(bool delay)
{
    CRyTrapFrame frame("CRyPrf::SaveThread");
    // The wait holds no mutex, so other threads can go on using the profile, and their changes up
    // to the save are included.
    if (delay)
        DosSleep(kSaveDelay);
    return m_usesOwnBackEnd ? SaveOwn() : platform::SaveProfile(m_profile) == NO_ERROR;
}

bool CRyPrf::QueryProfileSize(const char* application, const char* key, ULONG* size)
{
    CRyTrapFrame frame("CRyPrf::QueryProfileSize");
    // A local receives the size so that the caller's variable stays unchanged when the entry does
    // not exist.
    ULONG found = 0;
    bool exists = m_usesOwnBackEnd ? QueryProfileSize1(application, key, &found)
                                   : PrfQueryProfileSize(m_profile, application, key, &found);
    if (exists)
        *size = found;
    return exists;
}

ULONG CRyPrf::QueryProfileSize(const char* application, const char* key)
{
    // A result of 0 can mean a missing entry as well as an empty one; the overload with a pointer
    // tells them apart.
    ULONG size = 0;
    QueryProfileSize(application, key, &size);
    return size;
}

bool CRyPrf::QueryProfileData(const char* application, const char* key, void* buffer, ULONG* size)
{
    CRyTrapFrame frame("CRyPrf::QueryProfileData");
    return m_usesOwnBackEnd ? QueryProfileData1(application, key, buffer, size)
                            : PrfQueryProfileData(m_profile, application, key, buffer, size);
}

ULONG CRyPrf::QueryProfileData(const char* application, const char* key, void* buffer, ULONG size)
{
    return QueryProfileData(application, key, buffer, &size) ? size : 0;
}

bool CRyPrf::QueryProfileText(const char* application, const char* key, char* buffer, ULONG* size)
{
    // There must be room for one character and the NUL. This also keeps the subtraction below from
    // wrapping at 0.
    if (*size < 2)
        return false;
    ULONG length = *size - 1;
    bool exists = QueryProfileData(application, key, buffer, &length);
    // With a buffer of 10, at most 9 bytes are read and the NUL lands at index 9 or earlier. A
    // missing entry gives an empty string and leaves the size alone; otherwise the size excludes
    // this NUL.
    buffer[exists ? length : 0] = '\0';
    if (exists)
        *size = length;
    return exists;
}

ULONG CRyPrf::QueryProfileText(const char* application, const char* key, char* buffer, ULONG size)
{
    return QueryProfileText(application, key, buffer, &size) ? size : 0;
}

bool CRyPrf::WriteProfileData(const char* application, const char* key, const void* data, ULONG length)
{
    CRyTrapFrame frame("CRyPrf::WriteProfileData");
    return m_usesOwnBackEnd ? WriteProfileData1(application, key, data, length)
                            : PrfWriteProfileData(m_profile, application, key, data, length);
}

APIRET CRyPrf::Copy0(CRyPrf& source, const char* targetApplication, const char* sourceApplication,
    const char* targetKey, const char* sourceKey, bool deleteSource)
{
    CRyTrapFrame frame("CRyPrf::Copy0");
    // A target may not be narrower than its source. Copying a whole profile allows no target
    // application, and copying a whole application allows no target key.
    if (sourceApplication ? !sourceKey && targetKey : targetApplication != nullptr)
        return ERROR_INVALID_PARAMETER;
    if (sourceApplication && sourceKey) {
        // Target names left out are taken from the source.
        Place target{
            *this, targetApplication ? targetApplication : sourceApplication, targetKey ? targetKey : sourceKey};
        return CopyValue(target, {source, sourceApplication, sourceKey}, deleteSource);
    }

    CRyPrfData list;
    // The names are read in full before the first copy, so deleting source entries in the loop
    // does not disturb it. An empty list copies nothing and succeeds.
    if (!TryToRead(list, source, sourceApplication, nullptr))
        return kErrorProfileCopy;
    APIRET result = NO_ERROR;
    for (const char* name : list.Names()) {
        // A whole profile recurses once for each application, and each of those once for each key.
        // A failure does not stop the rest; the nested calls can return only 0 or
        // kErrorProfileCopy, so combining the bits keeps a valid code.
        result |= sourceApplication ? Copy0(source, targetApplication, sourceApplication, name, name, deleteSource)
                                    : Copy0(source, name, name, nullptr, nullptr, deleteSource);
    }
    return result;
}

APIRET CRyPrf::Copy0(HINI source, const char* targetApplication, const char* sourceApplication, const char* targetKey,
    const char* sourceKey, bool deleteSource)
{
    if (source == m_profile)
        return Copy0(*this, targetApplication, sourceApplication, targetKey, sourceKey, deleteSource);
    CRyPrf attached;
    attached.Attach(source);
    return Copy0(attached, targetApplication, sourceApplication, targetKey, sourceKey, deleteSource);
}

CRyPrfData::CRyPrfData(CRyPrf* profile, const char* application, const char* key)
{
    if (profile)
        Read(profile, application, key);
}

bool CRyPrfData::Read(CRyPrf* profile, const char* application, const char* key)
{
    CRyTrapFrame frame("CRyPrfData::Read");
    ULONG size = 0;
    if (!profile->QueryProfileSize(application, key, &size))
        throw CString("could not request size of %s:%s", Shown(application), Shown(key));
    if (size == 0)
        return false;

    // Zeroed, in case the value has shrunk since its size was asked.
    ULONG start = Length();
    // New bytes go behind those already held: with 10 present and 4 to read, they land at 10 to
    // 13. A failed read cuts the length back to 10.
    BYTE* added = AddSize(size);
    std::fill_n(added, size, 0);
    if (!profile->QueryProfileData(application, key, added, &size)) {
        SetSize(start);
        throw CString("could not read %s:%s", Shown(application), Shown(key));
    }
    return true;
}

std::vector<const char*> CRyPrfData::Names() const
{
    std::vector<const char*> names;
    // The pointers lead into this object's own bytes and hold only until these change. For the
    // names A and BC, 6 bytes shrink to 4 and then 1, which ends the loop.
    platform::ByteReader reader(Bytes());
    // The last byte closes the list.
    while (reader.Remaining() > 1) {
        if (std::string_view name = reader.ReadText(); !reader.Failed())
            names.push_back(name.data());
    }
    return names;
}

ULONG RyQueryProfileSize(HINI profile, const char* application, const char* key)
{
    // The temporary lives until the whole expression is done, so the handle is given back only
    // after the query.
    return BorrowedProfile(profile).QueryProfileSize(application, key);
}

ULONG RyQueryProfile(HINI profile, const char* application, const char* key, void* buffer, ULONG size)
{
    return BorrowedProfile(profile).QueryProfileData(application, key, buffer, size);
}

ULONG RyQueryProfileText(HINI profile, const char* application, const char* key, char* buffer, ULONG size)
{
    // Gives a one-byte buffer its NUL, because QueryProfileText returns without touching a buffer
    // that small.
    if (size > 0)
        buffer[0] = '\0';
    return BorrowedProfile(profile).QueryProfileText(application, key, buffer, size);
}

APIRET RyCopyProfile(HINI target, HINI source, const char* targetApplication, const char* sourceApplication,
    const char* targetKey, const char* sourceKey, bool deleteSource)
{
    // Both objects may hold the same handle; CopyValue allows for that when it checks the target
    // after deleting the source.
    BorrowedProfile from(source);
    return BorrowedProfile(target).Copy0(
        from, targetApplication, sourceApplication, targetKey, sourceKey, deleteSource);
}
