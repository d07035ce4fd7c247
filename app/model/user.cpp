/*
 * Keeps a user's rate limits in the profile, and lets the user list number its users and find them
 * again by serial.
 */
#include "app/model/user.h"

CProfileApplication RateLimitsIn(CRyPrf* profile)
{
    return {profile, "Isdn::User"};
}

SRateLimits ReadRateLimits(CRyPrf* profile, const std::string& user)
{
    platform::Bytes value = RateLimitsIn(profile).Read(user);
    platform::ByteReader reader(value);
    SRateLimits limits{reader.Read<ULONG>(), reader.Read<ULONG>()};
    // An empty or short value fails the reader. Both rates then take their defaults, so half a
    // value is not used.
    return reader.Failed() ? SRateLimits() : limits;
}

void WriteRateLimits(CRyPrf* profile, const std::string& user, SRateLimits limits)
{
    platform::ByteWriter writer;
    writer.Write(limits.receive);
    writer.Write(limits.send);
    RateLimitsIn(profile).Write(user, writer.View());
}

LONG CUserList::Add(SUser user)
{
    // Counted up even if the name is then refused, so serials may have gaps.
    user.serial = ++m_lastSerial;
    const SUser* added = Adopt(std::make_unique<SUser>(std::move(user)));
    return added ? IndexOf(added->name) : -1;
}

SUser* CUserList::WithSerial(UWORD serial) const
{
    for (SUser* user : All()) {
        if (user->serial == serial)
            return user;
    }
    return nullptr;
}
