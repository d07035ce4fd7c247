// The pictures of the system's icons.
#pragma once

#include "platform/graphics/image.h"

namespace platform {

// For an SPTR_ index; transparent for one that is no icon.
Image DrawSystemIcon(LONG index);

} // namespace platform
