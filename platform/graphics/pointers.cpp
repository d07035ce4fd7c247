/*
 * Answers the calls on pointers from one table, whose entries stand either for a system index or
 * for a picture parsed from a resource. A system entry is made when it is first asked for, and its
 * picture and bitmap later still, when a call needs them. As calls fill in entries like this, even
 * queries change shared state, so the table is used under the drawing lock.
 */
#include "platform/graphics/pointers.h"

#include "platform/graphics/internal/bitmap_table.h"
#include "platform/graphics/internal/limits.h"
#include "platform/graphics/internal/space.h"
#include "platform/graphics/internal/system_icons.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/immortal.h"
#include "platform/kernel/resource.h"

using namespace platform;

namespace {

struct Pointer {
    LONG systemIndex = 0; // 0 for the program's own
    // Empty in a system entry until PictureOf draws it.
    Image picture;
    // Made by the first WinQueryPointerInfo, and removed with the pointer.
    HBITMAP bitmap = NULLHANDLE;
};

HandleTable<Pointer>& Pointers()
{
    return Immortal<HandleTable<Pointer>>();
}

// Nothing for icons and for 0, so a program's own pointer has no shape either. Callers use this to
// tell mouse pointers from icons.
std::optional<PointerShape> ShapeOf(LONG systemIndex)
{
    switch (systemIndex) {
    case SPTR_ARROW: return PointerShape::Arrow;
    case SPTR_TEXT: return PointerShape::Text;
    case SPTR_WAIT: return PointerShape::Wait;
    case SPTR_MOVE: return PointerShape::Move;
    case SPTR_SIZENWSE: return PointerShape::SizeNwSe;
    case SPTR_SIZENESW: return PointerShape::SizeNeSw;
    case SPTR_SIZEWE: return PointerShape::SizeWe;
    case SPTR_SIZENS: return PointerShape::SizeNs;
    case SPTR_ILLEGAL: return PointerShape::Illegal;
    default: return std::nullopt;
    }
}

Pointer* FindPointer(HPOINTER handle)
{
    Pointer* pointer = Pointers().Find(handle);
    if (!pointer)
        Fail(GraphicsError::InvalidPointer);
    return pointer;
}

// Most system pointers are asked for and never drawn, so their pictures wait until they are.
const Image& PictureOf(Pointer& pointer)
{
    // Empty bounds mean not drawn yet. Even an index without an icon gets a picture of full size,
    // so this happens once.
    if (pointer.systemIndex != 0 && pointer.picture.Bounds().IsEmpty())
        pointer.picture = DrawSystemIcon(pointer.systemIndex);
    return pointer.picture;
}

// The mean of the 2 by 2 pixels from `corner`, in which transparent ones have no say on the colour.
Pixel MeanOf(const Image& picture, POINTL corner)
{
    ULONG opacity = 0;
    std::array<ULONG, 3> sums{};
    for (POINTL step : {POINTL{0, 0}, POINTL{1, 0}, POINTL{0, 1}, POINTL{1, 1}}) {
        const Pixel pixel = picture.At(corner + step);
        opacity += pixel >> 24;
        // Each colour is weighted by its pixel's opacity. One opaque red pixel among three
        // transparent ones gives red 255 * 255 / 255 = 255 and opacity 255 / 4 = 63, so
        // 0x3FFF0000.
        for (int part = 0; part < 3; ++part)
            sums[part] += static_cast<BYTE>(pixel >> 8 * part) * (pixel >> 24);
    }
    return opacity == 0 ? 0 : opacity / 4 << 24 | sums[2] / opacity << 16 | sums[1] / opacity << 8 | sums[0] / opacity;
}

Image Halved(const Image& picture)
{
    // Rounded down, so an odd last row or column is left out and MeanOf stays inside the picture.
    Image half({picture.Size().cx / 2, picture.Size().cy / 2});
    for (LONG y = 0; y < half.Size().cy; ++y) {
        for (LONG x = 0; x < half.Size().cx; ++x)
            half.Row(y)[x] = MeanOf(picture, {2 * x, 2 * y});
    }
    return half;
}

} // namespace

HPOINTER WinQuerySysPointer(LHANDLE, LONG index, bool)
{
    static std::array<HPOINTER, SPTR_ILLEGAL + 1> handles{};

    DrawingLock lock;
    // Also guards the array below: what passes lies between SPTR_ARROW and SPTR_ILLEGAL.
    if (!ShapeOf(index) && (index < SPTR_APPICON || index > SPTR_ICONWARNING))
        return Fail(GraphicsError::InvalidArgument);
    // The handle can be kept for good, since WinDestroyPointer refuses system entries.
    if (!handles[index])
        handles[index] = Pointers().Add(std::make_shared<Pointer>(Pointer{index}));
    return handles[index];
}

HPOINTER WinLoadPointer(LHANDLE, HMODULE module, ULONG id)
{
    // Found and parsed before the lock is taken, so drawing need not wait for it.
    std::optional<Image> picture = ParsePicture(AsText(FindResource(module, RT_POINTER, id)));
    if (!picture)
        return Fail(GraphicsError::ResourceNotFound);
    DrawingLock lock;
    return Pointers().Add(std::make_shared<Pointer>(Pointer{0, std::move(*picture)}));
}

bool WinDestroyPointer(HPOINTER handle)
{
    DrawingLock lock;
    Pointer* pointer = FindPointer(handle);
    if (!pointer || pointer->systemIndex != 0)
        return Fail(GraphicsError::InvalidPointer);
    // Before the entry goes, as it holds the only record of this handle.
    if (pointer->bitmap)
        RemoveBitmap(pointer->bitmap);
    Pointers().Remove(handle);
    return true;
}

bool WinQueryPointerInfo(HPOINTER handle, POINTERINFO* info)
{
    DrawingLock lock;
    Pointer* pointer = FindPointer(handle);
    if (!pointer || !Given(info))
        return false;
    const Image& picture = PictureOf(*pointer);
    if (!pointer->bitmap)
        pointer->bitmap = AddBitmap(picture);
    // The hotspot is the middle of the picture. A loaded picture has no shape, so it is reported
    // as an icon.
    const POINTL hotspot = picture.Bounds().Center();
    *info = {ShapeOf(pointer->systemIndex).has_value(), hotspot.x, hotspot.y, pointer->bitmap, pointer->bitmap};
    return true;
}

bool WinDrawPointer(HPS hps, LONG x, LONG y, HPOINTER handle, ULONG options)
{
    // Its lock covers the pointer table too, so it comes before FindPointer.
    LockedSpace space(hps);
    Pointer* pointer = FindPointer(handle);
    if (!space || !pointer)
        return false;
    const Image picture = options & DP_MINI ? Halved(PictureOf(*pointer)) : PictureOf(*pointer);
    const RECTL target = RECTL::At(Limited(POINTL{x, y}), picture.Size());
    space->OpenCanvas().Draw(picture, picture.Bounds(), target, Canvas::Blending::ByOpacity);
    return true;
}

std::optional<PointerShape> platform::ShapeOfPointer(HPOINTER handle)
{
    DrawingLock lock;
    Pointer* pointer = FindPointer(handle);
    return pointer ? std::optional(ShapeOf(pointer->systemIndex).value_or(PointerShape::Arrow)) : std::nullopt;
}

std::optional<Image> platform::PictureOfPointer(HPOINTER handle)
{
    DrawingLock lock;
    Pointer* pointer = FindPointer(handle);
    return pointer ? std::optional(PictureOf(*pointer)) : std::nullopt;
}
