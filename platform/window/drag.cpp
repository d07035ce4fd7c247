#include "platform/window/drag.h"

#include "platform/window/errors.h"
#include "platform/window/internal/desktop.h"
#include "platform/window/painting.h"

#include <limits>

using namespace platform;
using namespace platform::win;

namespace {

struct Drag {
    DRAGINFO info;
    std::vector<DRAGITEM> items;
    int uses = 1;
};

// Under the desktop lock.
struct Drags {
    std::map<const DRAGINFO*, std::unique_ptr<Drag>> byInfo;
    HandleTable<std::string> strings{0x73000001, 0x73FFFFFF};
};

Drag* RequireDrag(const DRAGINFO* info)
{
    auto& drags = Immortal<Drags>().byInfo;
    if (auto found = drags.find(info); found != drags.end())
        return found->second.get();
    SetLastError(PMERR_NOT_DRAGGING);
    return nullptr;
}

} // namespace

DRAGINFO* DrgAllocDraginfo(ULONG itemCount)
{
    if (itemCount == 0 || itemCount > std::numeric_limits<USHORT>::max()) {
        SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
        return nullptr;
    }
    auto drag = std::make_unique<Drag>();
    drag->info.cditem = static_cast<USHORT>(itemCount);
    drag->items.resize(itemCount);
    DRAGINFO* info = &drag->info;
    DesktopLock lock;
    Immortal<Drags>().byInfo.emplace(info, std::move(drag));
    return info;
}

bool DrgAccessDraginfo(DRAGINFO* info)
{
    DesktopLock lock;
    Drag* drag = RequireDrag(info);
    if (drag)
        ++drag->uses;
    return drag;
}

bool DrgFreeDraginfo(DRAGINFO* info)
{
    DesktopLock lock;
    Drag* drag = RequireDrag(info);
    if (!drag)
        return false;
    if (--drag->uses == 0)
        Immortal<Drags>().byInfo.erase(info);
    return true;
}

DRAGITEM* DrgQueryDragitemPtr(DRAGINFO* info, ULONG index)
{
    DesktopLock lock;
    Drag* drag = RequireDrag(info);
    return drag && index < drag->items.size() ? &drag->items[index] : nullptr;
}

HSTR DrgAddStrHandle(const char* text)
{
    DesktopLock lock;
    return text ? Immortal<Drags>().strings.Add(std::make_shared<std::string>(text)) : NULLHANDLE;
}

ULONG DrgQueryStrName(HSTR string, ULONG size, char* buffer)
{
    DesktopLock lock;
    const std::string* text = Immortal<Drags>().strings.Find(string);
    if (!text)
        SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    return CopyText(text ? std::string_view(*text) : "", static_cast<LONG>(size), buffer);
}

bool DrgDeleteDraginfoStrHandles(DRAGINFO* info)
{
    DesktopLock lock;
    Drag* drag = RequireDrag(info);
    if (!drag)
        return false;
    for (DRAGITEM& item : drag->items) {
        for (HSTR* string : {&item.hstrType, &item.hstrSourceName, &item.hstrTargetName})
            Immortal<Drags>().strings.Remove(std::exchange(*string, NULLHANDLE));
    }
    return true;
}

HPS DrgGetPS(HWND window)
{
    return WinGetPS(window);
}

bool DrgReleasePS(HPS space)
{
    return WinReleasePS(space);
}
