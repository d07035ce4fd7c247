/*
 * Runs the time in which menus are open, with at most one current session per thread. The open
 * menus form a stack: level 0 is the bar or popup, and each further level is a submenu opened from
 * the one before. Messages enter through Handle, which starts a session from a bar or passes the
 * input of level 0 on. Selecting, opening and choosing then change the stack and notify the
 * recipient. It may close menus or end the session while it is being notified, so the stack is
 * checked again where work goes on afterwards.
 */
#include "platform/controls/internal/menu/menu_session.h"

#include "platform/controls/internal/menu/menu_painter.h"
#include "platform/controls/internal/windows.h"

namespace platform {
namespace {

// Whoever calls into the session holds a reference of their own, because it may end during the call.
thread_local std::shared_ptr<MenuSession> currentSession;

// Hanging from `anchor` to the right if there is room, else ending at the other side of it.
RECTL HangingFrom(const RECTL& anchor, SIZEL size)
{
    RECTL screen = ScreenRect();
    // With an anchor that ends at 700, a width of 200 and a screen that ends at 800, the right
    // side is too narrow, so the menu ends at the anchor's left edge.
    LONG left = anchor.xRight + size.cx <= screen.xRight ? anchor.xRight : anchor.xLeft - size.cx;
    return KeptWithin(RECTL::At({left, anchor.yTop - size.cy}, size), screen);
}

// Below `anchor` if there is room, else above it, else wherever it fits.
RECTL DroppingFrom(const RECTL& anchor, SIZEL size)
{
    RECTL screen = ScreenRect();
    // The place above is taken if there is no room below and enough above. Otherwise the menu
    // starts from below and is pushed back onto the screen.
    bool above = anchor.yBottom - size.cy < screen.yBottom && anchor.yTop + size.cy <= screen.yTop;
    return KeptWithin(RECTL::At({anchor.xLeft, above ? anchor.yTop : anchor.yBottom - size.cy}, size), screen);
}

// The help style wins if an item has both styles.
ULONG CommandMessageOf(const MenuEntry& item)
{
    if (item.style & MIS_HELP)
        return WM_HELP;
    return item.style & MIS_SYSCOMMAND ? WM_SYSCOMMAND : WM_COMMAND;
}

} // namespace

MenuSession::MenuSession(const std::shared_ptr<Menu>& first)
    : m_open{first}
    , m_recipient(first->Recipient())
    , m_pointer(PointerPosition())
{
}

std::shared_ptr<MenuSession> MenuSession::Start(const std::shared_ptr<Menu>& first)
{
    // The old session has to release the input before the new one seizes it.
    EndCurrent();
    currentSession = std::make_shared<MenuSession>(first);
    SeizeInput(first->Window());
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, false));
    return currentSession;
}

bool MenuSession::Handle(const std::shared_ptr<Menu>& menu, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (!menu)
        return false;
    std::shared_ptr<MenuSession> session = currentSession;
    int level = session ? session->LevelOf(*menu) : Menu::kNone;
    // A menu outside the session can start one if it is a bar. Any other menu merely swallows the
    // request for a context menu.
    if (level == Menu::kNone)
        return menu->IsBar() ? StartBar(menu, message, mp1, mp2) : message == WM_CONTEXTMENU;

    // The loss of the first menu ends everything, while a destroyed submenu takes along just the
    // levels from its own on.
    if (message == MM_ENDMENUMODE || message == WM_DISMISSPOPUP || (message == WM_DESTROY && level == 0))
        session->End();
    else if (message == WM_DESTROY)
        session->CloseFrom(level);
    // The first menu's window has seized the input, so input is taken from level 0. After an end
    // the stack is empty, Input declines, and the message gets its normal handling.
    return level == 0 && session->Input(message, mp1, mp2);
}

bool MenuSession::StartBar(const std::shared_ptr<Menu>& bar, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message == WM_BUTTON1DOWN || message == WM_BUTTON1DBLCLK)
        return Start(bar)->Input(message, mp1, mp2);
    if (message != MM_STARTMENUMODE)
        return false;
    std::shared_ptr<MenuSession> session = Start(bar);
    session->SelectNext(0, Menu::kNone, 1);
    if (SHORT1FROMMP(mp1))
        session->OpenSubmenu(0, Device::Keyboard);
    return true;
}

bool MenuSession::StartByMnemonic(HWND bar, char character)
{
    std::shared_ptr<Menu> menu = bar ? Control::From<Menu>(bar) : nullptr;
    // Checked before Start, so that a key without a match leaves a running session alone.
    if (!menu || menu->ItemsWithMnemonic(character).empty())
        return false;
    return Start(menu)->PressMnemonic(character);
}

bool MenuSession::StartPopup(const std::shared_ptr<Menu>& menu, HWND owner, POINTL point, USHORT itemId)
{
    // Must come before the home is read. If this menu is already popped up, ending that session
    // first puts it back, and its real parent and owner are recorded.
    EndCurrent();
    HWND window = menu->Window();
    Home home{WinQueryWindow(window, QW_PARENT), WinQueryWindow(window, QW_OWNER)};
    WinShowWindow(window, false);
    WinSetWindowBits(window, QWL_STYLE, 0, MS_ACTIONBAR);
    WinSetParent(window, HWND_DESKTOP, false);
    // The owner must be set before Start, because the constructor derives the recipient from it.
    WinSetOwner(window, owner);
    menu->ForgetLayout();

    std::shared_ptr<MenuSession> session = Start(menu);
    // Set before the notice, so that the menu finds its way back even if the recipient ends the
    // session in response.
    session->m_home = home;
    session->Notify(WM_INITMENU, WinQueryWindowUShort(window, QWS_ID), *menu);
    if (!session->Depth())
        return false;
    // Measured after WM_INITMENU, in which the recipient may have changed the items.
    SIZEL size = menu->PreferredSize();
    // The point serves as an anchor without size: x comes from the sideways rule and y from the
    // downward one. At x = 700, a menu 200 wide on a screen that ends at 800 starts at 500.
    LONG left = HangingFrom(RECTL::At(point, {}), size).xLeft;
    PlaceWindow(window, DroppingFrom(RECTL::At({left, point.y}, {}), size), SWP_SHOW | SWP_ZORDER);
    if (itemId)
        session->Select(0, menu->IndexOf(itemId));
    return true;
}

// Closes the open submenu if the highlighted item no longer leads to it, because it was deleted,
// disabled or given another submenu.
void MenuSession::ItemsChanged(const Menu& menu)
{
    std::shared_ptr<MenuSession> session = currentSession;
    int level = session ? session->LevelOf(menu) : Menu::kNone;
    std::shared_ptr<Menu> submenu = level == Menu::kNone ? nullptr : session->MenuAt(level + 1);
    if (!submenu)
        return;
    std::optional<MenuEntry> item = menu.Item(menu.Highlighted());
    if (!item || !item->IsSelectable() || item->submenu != submenu->Window())
        session->CloseFrom(level + 1);
}

void MenuSession::EndCurrent()
{
    if (std::shared_ptr<MenuSession> session = currentSession)
        session->End();
}

std::shared_ptr<Menu> MenuSession::MenuAt(int level) const
{
    return level >= 0 && level < Depth() ? m_open[level] : nullptr;
}

int MenuSession::LevelOf(const Menu& menu) const
{
    for (int level = 0; level < Depth(); ++level) {
        if (m_open[level].get() == &menu)
            return level;
    }
    return Menu::kNone;
}

void MenuSession::Notify(ULONG message, MPARAM mp1, const Menu& menu) const
{
    if (m_recipient)
        WinSendMsg(m_recipient, message, mp1, menu.Window());
}

// An item that cannot be chosen clears the highlight.
void MenuSession::Select(int level, int index)
{
    std::shared_ptr<Menu> menu = MenuAt(level);
    // Selecting the highlighted item again changes nothing, which also leaves its submenu open.
    if (!menu || menu->Highlighted() == index)
        return;
    // Closing sends notices that may change this menu or close it. The item is therefore looked up
    // afterwards, and the level is compared once more.
    CloseFrom(level + 1);
    std::optional<MenuEntry> item = menu->Item(index);
    bool selectable = item && item->IsSelectable() && MenuAt(level) == menu;
    menu->Highlight(selectable ? index : Menu::kNone);
    if (selectable)
        Notify(WM_MENUSELECT, MPFROM2SHORT(item->id, false), *menu);
}

// That of the highlighted item, if it has one.
void MenuSession::OpenSubmenu(int level, Device device)
{
    std::shared_ptr<Menu> menu = MenuAt(level);
    std::shared_ptr<Menu> submenu = menu ? menu->AdoptSubmenu(menu->Highlighted()) : nullptr;
    if (!submenu)
        return;
    // A submenu that is already open is not placed again, but the keyboard can still move into it.
    if (LevelOf(*submenu) == Menu::kNone) {
        m_open.push_back(submenu);
        // Sent before counting and measuring, so that the recipient can fill the submenu on
        // demand.
        Notify(WM_INITMENU, WinQueryWindowUShort(submenu->Window(), QWS_ID), *submenu);
        if (MenuAt(level + 1) != submenu)
            return;
        // A submenu that is still empty is closed without being shown, and WM_MENUEND follows its
        // WM_INITMENU.
        if (!submenu->Count())
            return CloseFrom(level + 1);
        RECTL item = menu->ItemRect(menu->Highlighted()).Moved(ScreenRectOf(menu->Window()).Origin());
        SIZEL size = submenu->PreferredSize();
        // Raising the anchor by the border's width brings the submenu's first item level with the
        // item it hangs from.
        RECTL rect =
            menu->IsBar() ? DroppingFrom(item, size) : HangingFrom(item.Inflated(0, painter::kMenuBorder), size);
        PlaceWindow(submenu->Window(), rect, SWP_SHOW | SWP_ZORDER);
    }
    if (device == Device::Keyboard)
        SelectNext(level + 1, Menu::kNone, 1);
}

void MenuSession::CloseFrom(int level)
{
    // Goes from the innermost menu outwards. Each menu leaves the stack before its notice is sent,
    // so a nested call finds a consistent stack, and the depth is read afresh in each round.
    while (Depth() > level) {
        std::shared_ptr<Menu> menu = std::move(m_open.back());
        m_open.pop_back();
        menu->Highlight(Menu::kNone);
        // A bar just loses its highlight. It stays visible and sends no WM_MENUEND.
        if (menu->IsBar())
            continue;
        WinShowWindow(menu->Window(), false);
        if (m_open.empty() && m_home)
            SendHome(menu->Window());
        Notify(WM_MENUEND, WinQueryWindowUShort(menu->Window(), QWS_ID), *menu);
    }
}

void MenuSession::SendHome(HWND popup) const
{
    WinSetOwner(popup, m_home->owner);
    // A parent that is gone would have taken the menu along.
    if (!WinSetParent(popup, m_home->parent, false))
        WinDestroyWindow(popup);
}

// Does what the highlighted item stands for.
void MenuSession::Activate(int level, Device device)
{
    std::shared_ptr<Menu> menu = MenuAt(level);
    std::optional<MenuEntry> item = menu ? menu->Item(menu->Highlighted()) : std::nullopt;
    if (!item || !item->IsSelectable())
        return;
    std::shared_ptr<Menu> submenu = menu->AdoptSubmenu(menu->Highlighted());
    // An item without a submenu is chosen itself. With one, the submenu's default item is chosen
    // in its place, except from a bar, and failing that the submenu opens.
    if (!submenu)
        Choose(*menu, *item, device);
    else if (std::optional<MenuEntry> defaultItem = submenu->DefaultItem(); defaultItem && !menu->IsBar())
        Choose(*submenu, *defaultItem, device);
    else
        OpenSubmenu(level, device);
}

void MenuSession::Choose(const Menu& menu, const MenuEntry& item, Device device)
{
    Notify(WM_MENUSELECT, MPFROM2SHORT(item.id, true), menu);
    // Posted and not sent, so that the command is handled after the menus have closed.
    if (m_recipient)
        WinPostMsg(m_recipient, CommandMessageOf(item), item.id, MPFROM2SHORT(CMDSRC_MENU, device == Device::Mouse));
    if (!(item.attributes & MIA_NODISMISS))
        End();
}

void MenuSession::End()
{
    // Closing sends notices that can lead back here, and such a second call has nothing left to
    // do.
    if (currentSession.get() != this)
        return;
    // Cleared before the menus close, so that a notice can start a new session without ending this
    // one again. The caller's reference keeps this object alive. The first menu's window is needed
    // for the timer and the input, so the stack is emptied last.
    currentSession.reset();
    WinStopTimer(NULLHANDLE, m_open.front()->Window(), kRestTimer);
    ReleaseInput(m_open.front()->Window());
    CloseFrom(0);
}

} // namespace platform
