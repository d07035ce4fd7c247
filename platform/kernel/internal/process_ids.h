// Lists of the host's processes and threads.
#pragma once

#include "platform/kernel/types.h"

#include <set>

namespace platform {

// The numbered entries of "/proc" or "/proc/self/task".
std::set<PID> ListProcessIds(const char* directory);

} // namespace platform
