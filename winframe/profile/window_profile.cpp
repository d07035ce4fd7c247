// A window object's values in the profile.
#include "base/profile/profile.h"
#include "winframe/window/window.h"

APIRET CRyWin::OpenProfile(const char* fileName, bool useSystemProfile)
{
    // The store is made on the first call and kept, so opening again reuses the same object. The
    // other methods here test Profile() and report 0, false or a fallback without one.
    if (!m_profile.store)
        m_profile.store = std::make_shared<CRyPrf>();
    return Profile()->Open(m_anchorBlock, fileName, useSystemProfile);
}

ULONG CRyWin::WritePrfData(const char* key, const void* data, ULONG length)
{
    // Success is reported as the length, so a write of 0 bytes gives 0 either way.
    return Profile() && Profile()->WriteProfileData(ProfileApplication().c_str(), key, data, length) ? length : 0;
}

ULONG CRyWin::QueryPrfString(const char* key, char* buffer, ULONG size) const
{
    return Profile() ? Profile()->QueryProfileText(ProfileApplication().c_str(), key, buffer, size) : 0;
}

ULONG CRyWin::QueryPrfData(const char* key, void* buffer, ULONG* length) const
{
    // On entry *length is the room in the buffer; after a successful query it is the result, so it
    // must be set before the call.
    return Profile() && Profile()->QueryProfileData(ProfileApplication().c_str(), key, buffer, length) ? *length : 0;
}

ULONG CRyWin::QueryPrfDataV(const char* key, void* buffer, ULONG length) const
{
    // The parameter is a local copy, so the caller's own number stays as it was.
    return QueryPrfData(key, buffer, &length);
}

ULONG CRyWin::QueryPrfSize(const char* key, ULONG* size) const
{
    const ULONG found = Profile() ? Profile()->QueryProfileSize(ProfileApplication().c_str(), key) : 0;
    if (size)
        *size = found;
    return found;
}

APIRET CRyWin::CopyProfile(const CRyWin& source, const char* targetApplication, const char* sourceApplication,
    const char* targetKey, const char* sourceKey, bool deleteSource)
{
    if (!Profile() || !source.Profile())
        return 0;
    return Profile()->Copy0(
        *source.Profile(), targetApplication, sourceApplication, targetKey, sourceKey, deleteSource);
}

platform::Bytes CRyWin::QueryPrfBytes(const std::string& key) const
{
    // The size is asked for first, then the read trims the buffer to what it delivered. A failed
    // read gives 0 and so an empty result, like a missing key.
    platform::Bytes value(QueryPrfSize(key.c_str()));
    if (!value.empty())
        value.resize(QueryPrfDataV(key.c_str(), value.data(), static_cast<ULONG>(value.size())));
    return value;
}

bool CRyWin::WritePrfBytes(const std::string& key, platform::ByteView value)
{
    // An empty value goes on as a null pointer with length 0, whatever its view points to.
    const void* data = value.empty() ? nullptr : value.data();
    return Profile()
        && Profile()->WriteProfileData(
            ProfileApplication().c_str(), key.c_str(), data, static_cast<ULONG>(value.size()));
}

ULONG CRyWin::QueryPrfNumber(const std::string& key, ULONG fallback) const
{
    const platform::Bytes value = QueryPrfBytes(key);
    // Fewer than 4 bytes give the fallback; of a longer value the first 4 count.
    return value.size() < sizeof(ULONG) ? fallback : platform::ByteReader(value).Read<ULONG>();
}
