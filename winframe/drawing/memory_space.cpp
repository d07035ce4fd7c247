/*
 * Wraps a memory device with its presentation space, and bitmaps in that device's format, so that
 * they are released at the end of a scope.
 */
#include "winframe/drawing/memory_space.h"

namespace {

constexpr SIZEL kDeviceSize;

} // namespace

CRyMemorySpace::CRyMemorySpace(HAB anchorBlock)
    : m_device(DevOpenDC(anchorBlock, OD_MEMORY, "*", 0, nullptr, NULLHANDLE))
    , m_space(GpiCreatePS(anchorBlock, m_device, &kDeviceSize, PU_PELS | GPIT_MICRO | GPIA_ASSOC))
{
}

CRyMemorySpace::~CRyMemorySpace()
{
    // The space is associated with the device, so it goes first.
    GpiDestroyPS(m_space);
    DevCloseDC(m_device);
}

CRyBitmap::CRyBitmap(HPS space, SIZEL size, LONG maximumDepth)
{
    LONG planesAndDepth[2] = {};
    // The device lists its preferred format first, as a pair of planes and bits.
    GpiQueryDeviceBitmapFormats(space, 2, planesAndDepth);
    const BITMAPINFOHEADER header{.cx = static_cast<USHORT>(size.cx),
        .cy = static_cast<USHORT>(size.cy),
        .cPlanes = static_cast<USHORT>(planesAndDepth[0]),
        .cBitCount = static_cast<USHORT>(std::min(planesAndDepth[1], maximumDepth))};
    m_bitmap = GpiCreateBitmap(space, &header, 0, nullptr, nullptr);
}

CRyBitmap::~CRyBitmap()
{
    if (m_bitmap)
        GpiDeleteBitmap(m_bitmap);
}

void RyCopyPixels(HPS target, HPS source, const RECTL& rectangle)
{
    // Target corners, then the source origin. Equal origins copy the rectangle without moving or
    // stretching it.
    const POINTL points[] = {rectangle.Origin(), {rectangle.xRight, rectangle.yTop}, rectangle.Origin()};
    GpiBitBlt(target, source, 3, points, ROP_SRCCOPY, BBO_IGNORE);
}
