// Getting the fonts ready while the program's start waits for something else.
#pragma once

namespace platform {

// Reads the host's catalogue and opens the fonts that every window begins with. From any thread.
void PrepareCommonFonts();

} // namespace platform
