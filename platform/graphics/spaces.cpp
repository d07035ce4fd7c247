/*
 * Hands out handles for devices and for the presentation spaces on them. A device is an empty
 * table entry that only tells whether a handle is valid, while the drawing state lives in the
 * space. Memory and window spaces are built by the same helper and differ in kind, device, target
 * and defaults. Calls that use the device table take the drawing lock first.
 */
#include "platform/graphics/spaces.h"

#include "platform/graphics/internal/space.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/immortal.h"

using namespace platform;

namespace {

// A device carries nothing: all that differs between them lies in their spaces.
struct Device { };

HandleTable<Device>& Devices()
{
    return Immortal<HandleTable<Device>>();
}

HDC ScreenDevice()
{
    // The static keeps one handle from the first call on, so window spaces share it and DevCloseDC
    // can compare against it.
    static const HDC screen = Devices().Add(std::make_shared<Device>());
    return screen;
}

bool IsDevice(HDC hdc)
{
    return Devices().Find(hdc) || Fail(GraphicsError::InvalidDevice);
}

HPS CreateSpace(Space::Kind kind, HDC device, DrawingTarget target, const DrawingDefaults& defaults)
{
    auto space = std::make_shared<Space>(kind, std::move(target), defaults);
    // Set before the handle exists, so GpiQueryDevice finds the device of any space made here.
    space->device = device;
    return AddSpace(std::move(space));
}

} // namespace

HDC DevOpenDC(LHANDLE, LONG type, const char*, LONG, const void*, HDC)
{
    DrawingLock lock;
    if (type != OD_MEMORY)
        return Fail(GraphicsError::InvalidArgument);
    return Devices().Add(std::make_shared<Device>());
}

bool DevCloseDC(HDC hdc)
{
    DrawingLock lock;
    // The screen is refused before Remove runs, since ScreenDevice would go on giving out a
    // removed handle.
    return (hdc != ScreenDevice() && Devices().Remove(hdc)) || Fail(GraphicsError::InvalidDevice);
}

bool DevQueryCaps(HDC hdc, LONG first, LONG count, LONG* values)
{
    DrawingLock lock;
    if (!IsDevice(hdc) || !Given(count, values))
        return false;
    // How many values may be asked for depends on the first: 38 allows two, 39 allows one. Adding
    // first and count instead could overflow.
    if (first < CAPS_HORIZONTAL_FONT_RES || count > CAPS_VERTICAL_FONT_RES - first + 1)
        return Fail(GraphicsError::InvalidArgument);
    std::fill_n(values, count, kDotsPerInch);
    return true;
}

HPS GpiCreatePS(LHANDLE, HDC hdc, const SIZEL*, ULONG)
{
    DrawingLock lock;
    return IsDevice(hdc) ? CreateSpace(Space::Kind::Memory, hdc, {}, {}) : NULLHANDLE;
}

bool GpiDestroyPS(HPS hps)
{
    DrawingLock lock;
    return RemoveSpace(hps);
}

HDC GpiQueryDevice(HPS hps)
{
    LockedSpace space(hps);
    return space ? space->device : NULLHANDLE;
}

LONG GpiSavePS(HPS hps)
{
    LockedSpace space(hps);
    return space ? space->Save() : 0;
}

bool GpiRestorePS(HPS hps, LONG level)
{
    LockedSpace space(hps);
    return space && space->Restore(level);
}

HPS platform::CreateWindowSpace(DrawingTarget target, const DrawingDefaults& defaults)
{
    DrawingLock lock;
    return CreateSpace(Space::Kind::Window, ScreenDevice(), std::move(target), defaults);
}

bool platform::RetargetWindowSpace(HPS hps, DrawingTarget target)
{
    return WithSpace(hps, [&](Space& space) { space.SetTarget(std::move(target)); });
}
