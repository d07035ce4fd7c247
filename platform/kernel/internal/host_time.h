// What the rest of the kernel layer needs to know of the movable clock.
#pragma once

#include "platform/kernel/clock.h"

#include <optional>

namespace platform {

// How long to block in the host for a deadline: zero once it has passed, nothing when only a wake-up can end the wait.
std::optional<Clock::duration> HostTimeUntil(Deadline deadline);

// The clock's date, as time since 1970.
Clock::duration TimeSinceEpoch();

} // namespace platform
