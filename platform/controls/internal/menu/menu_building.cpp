/*
 * Builds a menu window from table rows and calls itself for nested rows, so one call yields the
 * whole tree.
 */
#include "platform/controls/internal/menu/menu_building.h"

namespace platform {

HWND CreateMenu(HWND parent, ULONG id, ULONG style, const std::vector<table::MenuItem>& items)
{
    HWND menu = WinCreateWindow(parent, WC_MENU, "", style, 0, 0, 0, 0, parent, HWND_TOP, id, nullptr, nullptr);
    if (!menu)
        return NULLHANDLE;
    for (const table::MenuItem& row : items) {
        MENUITEM item{.afStyle = row.style, .afAttribute = row.attributes, .id = row.id};
        // The submenu must exist before its row is inserted, because the item carries its window
        // handle.
        if (row.style & MIS_SUBMENU)
            item.hwndSubMenu = CreateMenu(menu, row.id, 0, row.submenu);
        WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(row.text.c_str()));
    }
    return menu;
}

} // namespace platform
