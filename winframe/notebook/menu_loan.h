// A submenu of one menu, shown for a while as a cascade at the end of another.
#pragma once

#include "platform/controls/controls.h"

class CRyMenuLoan {
public:
    // Does nothing unless the menu is the submenu of an item of its owner.
    void Lend(HWND menu, HWND borrower);
    void GiveBack();

private:
    HWND m_menu = NULLHANDLE;
    HWND m_borrower = NULLHANDLE;
    HWND m_parent = NULLHANDLE;
    HWND m_holder = NULLHANDLE;
    USHORT m_id = 0;
};
