// Requests and answers between the instances of this program that one user runs on one display.
//
// Each instance listens on a socket of the abstract namespace, which leaves nothing behind when the process dies.
// Anybody can reach such a socket, so both ends check who is at the other.
#pragma once

#include "platform/kernel/types.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::win {

// Only the first call counts. `answer` runs on a thread of its own.
void ServeOtherInstances(std::string (*answer)(const std::string& request));

std::vector<PID> OtherInstances();

// Nothing when the instance has gone or does not answer in time.
std::optional<std::string> AskInstance(PID instance, const std::string& request);

} // namespace platform::win
