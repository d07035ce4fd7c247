/*
 * Answers questions about one channel, formats its label and online time, records its transfer
 * rates, and takes a user out of the list of links.
 */
#include "app/model/channel.h"

#include "app/model/user.h"
#include "base/text/string.h"
#include "base/time/calendar.h"

#include <algorithm>

bool SChannel::IsUsedBy(const std::string& name) const
{
    return state != ChannelState::Down && userKnown && IsSameUser(user, name);
}

std::string SChannel::Label() const
{
    return RyFormat("%c-%02u %c %s", static_cast<char>(level), number, static_cast<char>(state), user.c_str());
}

void SChannel::SetSeconds(ULONG total)
{
    traffic.seconds = total;
    ULONG hours = 0;
    ULONG minutes = 0;
    ULONG seconds = 0;
    RySplitSeconds(total, &hours, &minutes, &seconds);
    time = RyFormat("%02u:%02u:%02u", hours, minutes, seconds);
}

void SChannel::PushRate(SRateHistory& history, ULONG rate)
{
    ULONG maximum = history.maximum != 0 ? history.maximum : SRateLimits::kDefault;
    std::shift_left(history.samples.begin(), history.samples.end(), 1);
    // Stores the rate as a share of the maximum valid at that moment, so a rate at or above it
    // gives kFull. The product is formed in 64 bits, as it could overflow a ULONG.
    history.samples.back() = static_cast<BYTE>(std::uint64_t{std::min(rate, maximum)} * SRateHistory::kFull / maximum);
    history.count = history.samples.size() - 1;
}

void CLinkList::Remove(const std::string& name)
{
    if (LONG index = IndexOf(name); index >= 0)
        Unlink(index);
}
