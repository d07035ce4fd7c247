// Bitmaps by handle, under the drawing lock. A bitmap is a surface that nobody presents.
#pragma once

#include "platform/graphics/surface.h"

namespace platform {

HBITMAP AddBitmap(Image pixels);
bool RemoveBitmap(HBITMAP bitmap);
// Null, with the error reported, for a handle that is no bitmap.
std::shared_ptr<Surface> FindBitmap(HBITMAP bitmap);

} // namespace platform
