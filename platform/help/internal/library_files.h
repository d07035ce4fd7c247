// Reads help libraries from their files.
#pragma once

#include "platform/help/help_library.h"

namespace platform {

// Adds the panels of the files named as in HELPINIT. Returns 0 or an HMERR_ code.
ULONG LoadHelpLibraries(const std::string& names, HelpLibrary& library);

} // namespace platform
