#include "winframe/notebook/menu_loan.h"

#include "winframe/window/window_tree.h"

namespace {

constexpr USHORT kLentItem = 1000;
constexpr char kLentItemText[] = "BrenxPM";

bool Holds(HWND holder, HWND submenu)
{
    const LONG count = LONGFROMMR(WinSendMsg(holder, MM_QUERYITEMCOUNT, 0, 0));
    for (LONG position = 0; position < count; ++position) {
        const USHORT id = SHORT1FROMMR(WinSendMsg(holder, MM_ITEMIDFROMPOSITION, MPFROMSHORT(position), 0));
        MENUITEM item;
        if (WinSendMsg(holder, MM_QUERYITEM, MPFROM2SHORT(id, false), MPFROMP(&item)) && item.hwndSubMenu == submenu)
            return true;
    }
    return false;
}

} // namespace

void CRyMenuLoan::Lend(HWND menu, HWND borrower)
{
    const HWND holder = WinQueryWindow(menu, QW_OWNER);
    if (!Holds(holder, menu))
        return;
    m_menu = menu;
    m_borrower = borrower;
    m_parent = RyParent(menu);
    m_holder = holder;
    m_id = RyWindowId(menu);

    const MENUITEM separator{.afStyle = MIS_SEPARATOR};
    const MENUITEM cascade{.afStyle = MIS_TEXT | MIS_SUBMENU, .id = kLentItem, .hwndSubMenu = menu};
    WinSendMsg(borrower, MM_INSERTITEM, MPFROMP(&separator), 0);
    WinSendMsg(borrower, MM_INSERTITEM, MPFROMP(&cascade), MPFROMP(kLentItemText));
}

void CRyMenuLoan::GiveBack()
{
    if (!m_menu)
        return;
    // Without this the borrower would take the menu along when it is destroyed.
    MENUITEM cascade;
    if (WinSendMsg(m_borrower, MM_QUERYITEM, MPFROM2SHORT(kLentItem, false), MPFROMP(&cascade))) {
        cascade.hwndSubMenu = NULLHANDLE;
        WinSendMsg(m_borrower, MM_SETITEM, 0, MPFROMP(&cascade));
    }
    WinSetOwner(m_menu, m_holder);
    WinSetParent(m_menu, m_parent, false);
    WinSetWindowUShort(m_menu, QWS_ID, m_id);
    *this = {};
}
