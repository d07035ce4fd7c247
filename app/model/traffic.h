// An amount of connect time and of bytes each way.
#pragma once

#include "platform/kernel/types.h"

struct STraffic {
    ULONG seconds = 0;
    std::uint64_t received = 0;
    std::uint64_t sent = 0;

    bool operator==(const STraffic&) const = default;

    // Stops at the largest value in place of wrapping.
    void Add(const STraffic& more)
    {
        AddUpToLargest(seconds, more.seconds);
        AddUpToLargest(received, more.received);
        AddUpToLargest(sent, more.sent);
    }

    // A count below the earlier one has begun again at 0.
    STraffic Since(const STraffic& earlier) const
    {
        return {Growth(earlier.seconds, seconds), Growth(earlier.received, received), Growth(earlier.sent, sent)};
    }

private:
    template <typename Count>
    static void AddUpToLargest(Count& count, Count more)
    {
        count = count + more < count ? ~Count{0} : count + more;
    }

    template <typename Count>
    static Count Growth(Count from, Count to)
    {
        return to >= from ? to - from : to;
    }
};
