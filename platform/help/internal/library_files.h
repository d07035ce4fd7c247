// Reads help libraries from their files.
#pragma once

#include "platform/help/help_library.h"

namespace platform {

// Adds the panels of one path, or of several with blanks between them. Returns 0 or an HMERR_ code.
ULONG LoadHelpLibraries(const std::string& names, HelpLibrary& library);

} // namespace platform
