/*
 * Creates, deletes and describes bitmaps, selects them into memory spaces and copies between them.
 * GpiSetBitmap makes a bitmap the target of a space, which the copying functions then draw on or
 * read from. Both of these turn their points into a Transfer with TransferOf, which also rejects
 * bad arguments, and pass it to Copy.
 */
#include "platform/graphics/bitmaps.h"

#include "platform/graphics/internal/bitmap_table.h"
#include "platform/graphics/internal/limits.h"
#include "platform/graphics/internal/space.h"

#include <utility>

using namespace platform;

namespace {

struct Transfer {
    RECTL target;
    RECTL source;
};

RECTL Between(POINTL low, POINTL high)
{
    return Limited(RECTL{low.x, low.y, high.x, high.y});
}

// `overhang` is added to the target's upper right corner.
std::optional<Transfer> TransferOf(LONG count, const POINTL* points, LONG rop, POINTL overhang)
{
    if (!points || count < 3 || count > 4 || rop != ROP_SRCCOPY) {
        Fail(GraphicsError::InvalidArgument);
        return std::nullopt;
    }
    // The corner is limited before the overhang is added, so that one at the end of LONG's range
    // does not overflow. With points (10, 10) and (19, 19), an overhang of (1, 1) gives a target
    // 10 wide, and none gives 9.
    const RECTL target = Between(points[0], Limited(points[1]) + overhang);
    // A fourth point gives the source its own size, which may differ from the target's; with three
    // it takes the target's.
    return Transfer{target, count == 4 ? Between(points[2], points[3]) : RECTL::At(Limited(points[2]), target.Size())};
}

void Copy(Space& space, const Surface& source, const Transfer& transfer)
{
    const Image& pixels = Canvas::PixelsOf(source);
    // When a bitmap is copied onto itself, drawing could overwrite pixels that are still to be
    // read, so it reads from a copy.
    const bool overlaps = &source == space.Target().surface.get();
    const Image copy = overlaps ? pixels : Image();
    space.OpenCanvas().Draw(overlaps ? copy : pixels, transfer.source, transfer.target, Canvas::Blending::Copy);
}

} // namespace

bool GpiQueryDeviceBitmapFormats(HPS hps, LONG count, LONG* formats)
{
    return Given(count, formats) && WithSpace(hps, [&](Space&) {
        const BITMAPINFOHEADER format;
        // Planes and bit count alternate, so a count of 3 gives planes, bits, planes.
        for (LONG index = 0; index < count; ++index)
            formats[index] = index % 2 == 0 ? format.cPlanes : format.cBitCount;
    });
}

HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER* header, ULONG, const BYTE*, const void*)
{
    LockedSpace space(hps);
    if (!space || !Given(header))
        return NULLHANDLE;
    if (std::min(header->cx, header->cy) == 0 || std::max(header->cx, header->cy) > Image::kMaxSide)
        return Fail(GraphicsError::InvalidArgument);
    return AddBitmap(Image({header->cx, header->cy}));
}

bool GpiDeleteBitmap(HBITMAP bitmap)
{
    DrawingLock lock;
    return RemoveBitmap(bitmap);
}

bool GpiQueryBitmapParameters(HBITMAP bitmap, BITMAPINFOHEADER* header)
{
    DrawingLock lock;
    const auto surface = FindBitmap(bitmap);
    if (!surface || !Given(header))
        return false;
    const SIZEL size = Canvas::PixelsOf(*surface).Size();
    *header = {.cx = static_cast<USHORT>(size.cx), .cy = static_cast<USHORT>(size.cy)};
    return true;
}

HBITMAP GpiSetBitmap(HPS hps, HBITMAP bitmap)
{
    LockedSpace space(hps);
    // Fail gives a false value, so the negation only lets it record the error within the
    // condition.
    if (!space || (space->GetKind() != Space::Kind::Memory && !Fail(GraphicsError::InvalidSpace)))
        return HBM_ERROR;
    const auto surface = bitmap ? FindBitmap(bitmap) : nullptr;
    // An unknown handle leaves the old bitmap selected, while a null one deselects it and leaves
    // the space without a surface.
    if (bitmap && !surface)
        return HBM_ERROR;
    space->SetTarget({surface, {}, surface ? Canvas::PixelsOf(*surface).Bounds() : RECTL{}});
    // The caller gets the previous handle and can select it again later.
    return std::exchange(space->bitmap, bitmap);
}

bool GpiBitBlt(HPS target, HPS source, LONG count, const POINTL* points, LONG rop, ULONG)
{
    LockedSpace space(target);
    const Space* from = FindSpace(source);
    const std::optional<Transfer> transfer = TransferOf(count, points, rop, {});
    if (!space || !from || !transfer)
        return false;
    // A source space without a bitmap copies nothing and still succeeds. Otherwise the source
    // moves by the space's origin to get its place on the surface.
    if (const DrawingTarget& place = from->Target(); place.surface)
        Copy(*space, *place.surface, {transfer->target, transfer->source.Moved(place.origin)});
    return true;
}

bool GpiWCBitBlt(HPS target, HBITMAP source, LONG count, const POINTL* points, LONG rop, ULONG)
{
    LockedSpace space(target);
    const auto bitmap = FindBitmap(source);
    // Here the target's upper right corner is part of the target, unlike in GpiBitBlt.
    const std::optional<Transfer> transfer = TransferOf(count, points, rop, {1, 1});
    if (!space || !bitmap || !transfer)
        return false;
    Copy(*space, *bitmap, *transfer);
    return true;
}
