/*
 * Changes Presentation Manager menus by messages and pops them up at the pointer. Insertion first
 * looks for the id, so a repeated call relabels the item instead of adding a second one; the
 * system menu variant merely supplies the menu and the place. Items are read into a MENUITEM, and
 * a changed submenu is made known by writing that item back. RyContextSysMenu prepares menu, owner
 * and style, then leaves the popping up to RyContextMenu.
 */
#include "winframe/frame/menus.h"

#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr ULONG kPlaceMask = 0x3;

// The `true` extends the search to submenus.
bool QueryItem(HWND menu, USHORT id, MENUITEM& item)
{
    return WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, true), MPFROMP(&item));
}

SHORT InsertPosition(HWND menu, LONG reference, ULONG place)
{
    if (place == kMenuAtPosition)
        return static_cast<SHORT>(reference);
    // Here the reference is an item id, not a position. An id that is not found puts the new item
    // at the end.
    const auto position = static_cast<SHORT>(WinSendMsg(menu, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(reference, true), 0));
    if (position == MIT_NONE)
        return MIT_END;
    // With Close at 5 and its separator at 4, "before" yields 4, so the new item pushes both down.
    // The next one then gets 5, and successive items keep the order of their calls. Position 0
    // stays 0.
    return static_cast<SHORT>(place == kMenuBeforeItem ? std::max(position - 1, 0) : position + 1);
}

} // namespace

MenuInsertion RyInsertMenuItem(
    HWND menu, HWND submenu, LONG reference, ULONG mode, USHORT id, const char* text, UWORD itemHandle)
{
    if (!RyIsWindow(menu))
        return MenuInsertion::Failed;

    MENUITEM item;
    // Id 0 skips the lookup, so separators are added anew by every call.
    if (id != 0 && QueryItem(menu, id, item)) {
        WinSendMsg(menu, MM_SETITEMTEXT, id, MPFROMP(text ? text : ""));
        return MenuInsertion::Relabelled;
    }

    item = {InsertPosition(menu, reference, mode & kPlaceMask), MIS_SEPARATOR, 0, id, submenu, itemHandle};
    if (text && id != 0)
        item.afStyle = MIS_TEXT | (submenu ? MIS_SUBMENU : 0) | (mode & kMenuOwnerDraw ? MIS_OWNERDRAW : 0);
    // The menu reports its errors as negative positions, which show as such only after the cast to
    // SHORT.
    const auto position = static_cast<SHORT>(WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(text)));
    return position < 0 ? MenuInsertion::Failed : MenuInsertion::Inserted;
}

MenuInsertion RyInsertSysMenuItem(const CRyWin* window, USHORT id, const char* text)
{
    if (!window)
        return MenuInsertion::Failed;
    return RyInsertMenuItem(window->SystemSubmenu(), NULLHANDLE, SC_CLOSE, kMenuBeforeItem, id, text);
}

bool RySetCheckMenuItem(HWND menu, USHORT id, bool checked, bool toggle)
{
    // `toggle` inverts the argument, not the mark in the menu, which is not read: the caller
    // passes the present state.
    const bool state = checked != toggle;
    WinCheckMenuItem(menu, id, state);
    return state;
}

void RySetDefaultMenuItemID(HWND menu, USHORT id, USHORT defaultId)
{
    MENUITEM item;
    if (!QueryItem(menu, id, item) || !item.hwndSubMenu)
        return;

    const HWND submenu = item.hwndSubMenu;
    // The check mark shows which item is the default, so the former one loses its mark before
    // another takes over.
    if (const USHORT previous = SHORT1FROMMR(WinSendMsg(submenu, MM_QUERYDEFAULTITEMID, 0, 0)))
        WinCheckMenuItem(submenu, previous, false);
    WinSetWindowBits(submenu, QWL_STYLE, defaultId ? MS_CONDITIONALCASCADE : 0, MS_CONDITIONALCASCADE);
    WinSendMsg(submenu, MM_SETDEFAULTITEMID, defaultId, 0);
    WinSendMsg(menu, MM_SETITEM, MPFROM2SHORT(0, true), MPFROMP(&item));
}

bool RyContextMenu(HWND parent, HWND owner, HWND menu)
{
    POINTL pointer;
    WinQueryPointerPos(HWND_DESKTOP, &pointer);
    // WinPopupMenu expects the position relative to the parent, while the pointer is reported in
    // desktop coordinates.
    WinMapWindowPoints(HWND_DESKTOP, parent, &pointer, 1);
    return WinPopupMenu(parent, owner, menu, pointer.x, pointer.y, 0,
        PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON1 | PU_MOUSEBUTTON2 | PU_KEYBOARD);
}

bool RyContextSysMenu(CRyWin* window, HWND parent, HWND owner, HWND menu)
{
    if (!window)
        return false;
    // The exchanged menu drops even an owner that was passed, so the system menu owns it. Its
    // style is saved before the topmost bit is changed below.
    if (!menu) {
        menu = window->ExchangedMenu();
        owner = NULLHANDLE;
        window->m_menus.savedStyle = RyStyle(menu);
    }
    WinSetWindowBits(menu, QWL_STYLE, RyStyle(window->Frame()), WS_TOPMOST);
    return RyContextMenu(parent, owner ? owner : window->SystemMenu(), menu);
}
