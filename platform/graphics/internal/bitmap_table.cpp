/*
 * Maps bitmap handles to shared surfaces in one table; a lookup or removal that misses is reported
 * through Fail, and the shared_ptr from FindBitmap keeps its surface alive even if RemoveBitmap
 * comes later.
 */
#include "platform/graphics/internal/bitmap_table.h"

#include "platform/graphics/internal/drawing_lock.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/immortal.h"

namespace platform {

namespace {

HandleTable<Surface>& Bitmaps()
{
    return Immortal<HandleTable<Surface>>();
}

} // namespace

HBITMAP AddBitmap(Image pixels)
{
    return Bitmaps().Add(std::make_shared<Surface>(std::move(pixels)));
}

bool RemoveBitmap(HBITMAP bitmap)
{
    return Bitmaps().Remove(bitmap) || Fail(GraphicsError::InvalidBitmap);
}

std::shared_ptr<Surface> FindBitmap(HBITMAP bitmap)
{
    auto surface = Bitmaps().Share(bitmap);
    if (!surface)
        Fail(GraphicsError::InvalidBitmap);
    return surface;
}

} // namespace platform
