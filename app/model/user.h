// The dial-up users, and the rate limits that the profile keeps for them.
#pragma once

#include "app/model/name_list.h"
#include "app/model/profile_values.h"

// The rates at which a channel's graphs are full.
struct SRateLimits {
    static constexpr ULONG kDefault = 8000;

    ULONG receive = kDefault;
    ULONG send = kDefault;
};

// The key is the user's name.
CProfileApplication RateLimitsIn(CRyPrf* profile);
SRateLimits ReadRateLimits(CRyPrf* profile, const std::string& user);
void WriteRateLimits(CRyPrf* profile, const std::string& user, SRateLimits limits);

struct SUser {
    bool connected = false;
    bool unlisted = false; // the driver no longer lists the user, who stays until the connection ends
    ULONG serial = 0;      // never 0, and never given twice by one list; menu items know their user by it
    SRateLimits limits;    // filled in only by the user settings page, for its own list
    bool autodial = false;
    bool multilink = false;
    bool dialPending = false;
    std::string name;
    std::string ci; // the driver's comment
    std::string on; // the number to dial
};

class CUserList : public COwningNameList<SUser, NameCase::Ignored> {
public:
    // The new index, or -1 when the name is taken.
    LONG Add(SUser user);
    void Remove(const std::string& name) { Take(IndexOf(name)); }
    SUser* Get(const std::string& name) const { return At(IndexOf(name)); }
    SUser* WithSerial(UWORD serial) const;

private:
    ULONG m_lastSerial = 0;
};
