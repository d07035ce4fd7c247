// The functions of menu.h.
#include "platform/controls/menu.h"

#include "platform/controls/internal/menu/menu_building.h"
#include "platform/controls/internal/menu/menu_session.h"
#include "platform/controls/internal/resources/menu_resource.h"
#include "platform/kernel/resource.h"

namespace {

// The second parameter pairs a mask with new values, so the item's other attributes stay:
// disabling sends (MIA_DISABLED, MIA_DISABLED), enabling sends (MIA_DISABLED, 0). The true beside
// the id extends the search to submenus.
bool SetAttribute(HWND menu, USHORT id, USHORT attribute, bool on)
{
    return WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(id, true), MPFROM2SHORT(attribute, on ? attribute : 0));
}

} // namespace

HWND WinLoadMenu(HWND owner, HMODULE module, ULONG id)
{
    auto items = platform::DecodeMenu(platform::FindResource(module, RT_MENU, id));
    // If decoding yields no items, the error is set and no window is created.
    if (!items) {
        platform::SetLastError(PMERR_RESOURCE_NOT_FOUND);
        return NULLHANDLE;
    }
    return platform::CreateMenu(owner, FID_MENU, MS_ACTIONBAR, *items);
}

bool WinPopupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG itemId, ULONG)
{
    POINTL point{x, y};
    std::shared_ptr<platform::Menu> popup = platform::Control::From<platform::Menu>(menu);
    // The point comes in the coordinates of `parent` and the session works in those of the screen.
    // `parent` serves for nothing else here.
    if (!popup || !WinMapWindowPoints(parent, HWND_DESKTOP, &point, 1))
        return platform::SetLastError(PMERR_INVALID_HWND);
    return platform::MenuSession::StartPopup(popup, owner, point, static_cast<USHORT>(itemId));
}

bool WinEnableMenuItem(HWND menu, USHORT id, bool enable)
{
    return SetAttribute(menu, id, MIA_DISABLED, !enable);
}

bool WinCheckMenuItem(HWND menu, USHORT id, bool check)
{
    return SetAttribute(menu, id, MIA_CHECKED, check);
}

bool WinIsMenuItemEnabled(HWND menu, USHORT id)
{
    MENUITEM item;
    // An unknown id counts as not enabled. The attributes are read after a successful query, since
    // nothing has filled them in otherwise.
    return WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, true), MPFROMP(&item)) && !(item.afAttribute & MIA_DISABLED);
}

bool WinIsMenuItemChecked(HWND menu, USHORT id)
{
    return WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(id, true), MIA_CHECKED);
}
