// The host's desktop, through SDL.
#pragma once

#include "platform/display/display.h"

namespace platform {

// Starts the thread that owns SDL for the rest of the process. Null, with the reason, when there is no display.
std::shared_ptr<Display> OpenSdlDisplay(std::string& reason);

} // namespace platform
