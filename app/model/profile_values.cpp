/*
 * Reads and writes whole values under one application of the profile, with each read going through
 * Query, which answers false for a missing profile, a size of 0 or a CString thrown on the way, so
 * that callers return an empty result.
 */
#include "app/model/profile_values.h"

#include "base/text/string.h"

bool CProfileApplication::Query(const char* key, CRyPrfData& value) const
{
    try {
        return m_profile && m_profile->QueryProfileSize(m_application, key) != 0
            && value.Read(m_profile, m_application, key);
    } catch (const CString&) {
        return false;
    }
}

std::vector<std::string> CProfileApplication::Keys() const
{
    CRyPrfData list;
    // A null key asks for the names of all keys instead of one value.
    if (!Query(nullptr, list))
        return {};
    std::vector<const char*> names = list.Names();
    return {names.begin(), names.end()};
}

platform::Bytes CProfileApplication::Read(const std::string& key) const
{
    CRyPrfData value;
    if (!Query(key.c_str(), value))
        return {};
    return {value.Bytes().begin(), value.Bytes().end()};
}

std::string CProfileApplication::ReadText(const std::string& key) const
{
    platform::Bytes value = Read(key);
    // The text ends at the first NUL, or with the value if there is none, as after WriteText.
    return {value.begin(), std::find(value.begin(), value.end(), 0)};
}

void CProfileApplication::Write(const std::string& key, platform::ByteView value) const
{
    // Null data would delete the key.
    const void* data = value.empty() ? static_cast<const void*>("") : value.data();
    if (m_profile)
        m_profile->WriteProfileData(m_application, key.c_str(), data, static_cast<ULONG>(value.size()));
}

void CProfileApplication::Delete(const std::string& key) const
{
    if (m_profile)
        m_profile->WriteProfileData(m_application, key.c_str(), nullptr, 0);
}
