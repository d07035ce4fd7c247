// The presentation parameters that a window is created with.
#pragma once

#include "platform/window/internal/window.h"

namespace platform::win {

// Stops at a record that overruns the block. The block may be null.
void ReadParameterBlock(Window& window, const PRESPARAMS* block);

} // namespace platform::win
