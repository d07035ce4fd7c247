// What the framework adds to a frame's system menu and min/max buttons.
#include "base/trap/trap_frame.h"
#include "platform/kernel/code_page.h"
#include "winframe/frame/menus.h"
#include "winframe/messages.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

// One on/off switch as ShowSwitch displays it: the mark texts go to the min/max buttons, the
// German or English text to the system menu, all under the same command id.
struct CRyWin::SSwitch {
    USHORT command;
    const char* german;
    const char* english;
    const char* markOn;
    const char* markOff;
};

namespace {

// Returns the submenu that the item had.
HWND ReplaceSubmenu(HWND menu, USHORT id, HWND submenu)
{
    // The whole item is read, altered and written back, so its other fields survive. A null result
    // means either that the item is missing or that it had no submenu.
    MENUITEM item;
    if (!WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, true), MPFROMP(&item)))
        return NULLHANDLE;
    const HWND former = item.hwndSubMenu;
    item.hwndSubMenu = submenu;
    item.afStyle |= MIS_SUBMENU;
    WinSendMsg(menu, MM_SETITEM, MPFROM2SHORT(0, true), MPFROMP(&item));
    return former;
}

// Bits outside the mask keep their old value: old 5, flags 2 and mask 3 give 6.
ULONG Merged(ULONG old, ULONG flags, ULONG mask)
{
    return (flags & mask) | (old & ~mask);
}

} // namespace

void CRyWin::ExchangeSysMenu(USHORT menuId, USHORT itemId)
{
    const HWND menu = WinLoadMenu(SystemMenu(), m_module, menuId);
    if (!menu)
        return;

    m_menus.exchanged = menu;
    RyChangeStyle(menu, 0, MS_ACTIONBAR);
    const USHORT firstItem = SHORT1FROMMR(WinSendMsg(SystemMenu(), MM_ITEMIDFROMPOSITION, 0, 0));
    // The inner call runs first. It hangs the loaded menu under the first item of the system menu
    // and returns the submenu that was there; the outer call hangs that one under `itemId` of the
    // loaded menu. The original commands thus stay reachable one level deeper.
    ReplaceSubmenu(menu, itemId, ReplaceSubmenu(SystemMenu(), firstItem, menu));
}

bool CRyWin::IsSystemMenuGerman() const
{
    char text[264] = "";
    WinSendMsg(SystemSubmenu(), MM_QUERYITEMTEXT, MPFROM2SHORT(SC_CLOSE, sizeof text), MPFROMP(text));
    // The fragment comes from "Schließen". It leaves out the ß, whose code depends on the code
    // page, and the initial, before which a mnemonic tilde may stand. If no text arrives, the menu
    // counts as not German.
    return std::string_view(text).find("chlie") != std::string_view::npos;
}

bool CRyWin::InsertDefaultItem(USHORT command)
{
    const bool german = IsSystemMenuGerman();
    const char* size = german ? "~Standardgröße"_cp850 : "~Default size";
    const char* layout = german ? "Standard~layout" : "Default ~layout";
    // An item that was there already and merely got its text again counts as success.
    return RyInsertSysMenuItem(this, command, command == kCommandDefaultSize ? size : layout) != MenuInsertion::Failed;
}

void CRyWin::ShowSwitch(const SSwitch& item, bool on)
{
    const MenuInsertion mark = RyInsertMenuItem(m_titleBar.minMax, NULLHANDLE, 0, kMenuAtPosition | kMenuOwnerDraw,
        item.command, on ? item.markOn : item.markOff);
    RySetCheckMenuItem(m_titleBar.minMax, item.command, on);
    // A new button widens the min/max menu, so the frame has to arrange its controls again. New
    // text alone does not call for that.
    if (mark == MenuInsertion::Inserted)
        WinSendMsg(Frame(), WM_UPDATEFRAME, 0, 0);

    RyInsertSysMenuItem(this, item.command, IsSystemMenuGerman() ? item.german : item.english);
    RySetCheckMenuItem(SystemSubmenu(), item.command, on);
}

void CRyWin::WindowTop(ULONG flags, ULONG mask)
{
    CRyTrapFrame frame("CRyWin::WindowTop");
    m_topFlags = Merged(m_topFlags, flags, mask);
    // Other flags are just stored; owner and marks change only when the mask covers the on bit.
    if (!(mask & kFlagOn))
        return;

    const bool on = m_topFlags & kFlagOn;
    // An owned window stays above its owner. Without an owner the frame can go behind it.
    WinSetOwner(Frame(), on ? Owner() : NULLHANDLE);
    ShowSwitch({kCommandWindowTop, "Fenster vor", "Window top", "▲"_cp850, "▼"_cp850}, on);
}

void CRyWin::Bubble(ULONG flags, ULONG mask)
{
    CRyTrapFrame frame("CRyWin::Bubble");
    m_bubbleFlags = Merged(m_bubbleFlags, flags, mask);
    // A refresh shows the stored state again without changing the on bit. Without a table the
    // flags are kept, but no switch appears.
    if (m_bubble.HasTable() && mask & (kFlagOn | kFlagRefresh))
        ShowSwitch({kCommandBubbleHelp, "Direkt Hilfe", "Bubble Help", "H", "/"}, m_bubbleFlags & kFlagOn);
}
