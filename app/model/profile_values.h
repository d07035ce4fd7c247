// Whole values of the program's profile. A missing value reads as an empty one, and so does any without a profile.
#pragma once

#include "base/profile/profile.h"
#include "platform/kernel/bytes.h"

#include <string>
#include <vector>

class CProfileApplication {
public:
    CProfileApplication(CRyPrf* profile, const char* application)
        : m_profile(profile)
        , m_application(application)
    {
    }

    std::vector<std::string> Keys() const;
    platform::Bytes Read(const std::string& key) const;
    std::string ReadText(const std::string& key) const;

    void Write(const std::string& key, platform::ByteView value) const;
    // Without a NUL.
    void WriteText(const std::string& key, std::string_view text) const { Write(key, platform::AsBytes(text)); }
    void Delete(const std::string& key) const;

private:
    bool Query(const char* key, CRyPrfData& value) const;

    CRyPrf* m_profile;
    const char* m_application;
};
