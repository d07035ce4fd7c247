// The main menu's three changing submenus, and the users' pop-up menu.

#include "app/main_window/main_window.h"

#include "base/trap/trap_frame.h"
#include "resources/main_window_ids.h"

namespace {

// Keeps the dial menu and the two hang-up menus in step with the model, and the check marks of the
// users' pop-up menu too. The Fill methods build a list of entries from the model and hand it to
// SetEntries, which touches only what differs. SetUpMenus has to run before them, because they
// work on the menu it exchanges and the handles it stores in m_menus; ReleaseMenus undoes its
// work. m_users.inPopup names the user whose pop-up is open: ShowUserFlags relies on it and
// MenuEnd empties it.
constexpr std::size_t kMostDialEntries = 600;
constexpr LONG kMenuBorderHeight = 6;

// The handle is not shown to the user. It becomes the item's hItem and marks which user or channel
// the entry stands for, so that SetEntries notices when the same id now means another one.
struct SMenuEntry {
    USHORT id = 0;
    std::string text;
    UWORD handle = 0;
};

LONG ItemCount(HWND menu)
{
    return LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0));
}

MENUITEM ItemWithId(HWND menu, USHORT id)
{
    MENUITEM item;
    WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, true), MPFROMP(&item));
    return item;
}

MENUITEM ItemAt(HWND menu, LONG position)
{
    return ItemWithId(menu, SHORT1FROMMR(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(position), 0)));
}

// An item that is already there only takes the text.
void InsertMenuItem(HWND menu, const SMenuEntry& entry)
{
    RyInsertMenuItem(menu, NULLHANDLE, MIT_END, kMenuAtPosition, entry.id, entry.text.c_str(), entry.handle);
}

// Keeps the leading items that are right, so that an open menu is disturbed as little as may be.
void SetEntries(HWND menu, const std::vector<SMenuEntry>& entries)
{
    auto isRight = [&](std::size_t position) {
        MENUITEM item = ItemAt(menu, static_cast<LONG>(position));
        return item.id == entries[position].id && item.hItem == entries[position].handle;
    };
    std::size_t kept = 0;
    while (kept < entries.size() && isRight(kept))
        ++kept;
    // Runs from the end, so that the positions still to be visited do not shift. With five items
    // of which two are right, positions 4, 3 and 2 go.
    for (LONG position = ItemCount(menu) - 1; position >= static_cast<LONG>(kept); --position)
        WinSendMsg(menu, MM_DELETEITEM, MPFROM2SHORT(ItemAt(menu, position).id, false), 0);
    // The kept items are included, since id and handle can match while the text has changed: a
    // channel's label, for one, contains its state.
    for (const SMenuEntry& entry : entries)
        InsertMenuItem(menu, entry);
}

// A single entry can be chosen without opening the submenu.
void SetHangUpEntries(HWND mainMenu, USHORT submenuId, const std::vector<SMenuEntry>& entries)
{
    SetEntries(ItemWithId(mainMenu, submenuId).hwndSubMenu, entries);
    // With no entry, or with several, the id passed is 0, so none of them is made the default.
    RySetDefaultMenuItemID(mainMenu, submenuId, entries.size() == 1 ? entries[0].id : 0);
}

PFNWP PreviousProcedure(HWND menu)
{
    return reinterpret_cast<PFNWP>(WinQueryWindowPtr(menu, QWL_USER));
}

// Closes the menu when it loses the focus to anything but one of its submenus.
MRESULT SubMenuProc(HWND menu, ULONG message, MPARAM mp1, MPARAM mp2)
{
    PFNWP previous = PreviousProcedure(menu);
    if (message == WM_FOCUSCHANGE && !SHORT1FROMMP(mp2) && WinQueryWindow(HWNDFROMMP(mp1), QW_OWNER) != menu)
        WinSendMsg(menu, MM_ENDMENUMODE, true, 0);
    return previous(menu, message, mp1, mp2);
}

} // namespace

// A name must not pass for a mnemonic or an accelerator text.
std::string CMain::MenuText(std::string_view name)
{
    std::string text;
    for (char character : name) {
        // A doubled tilde is shown as a plain one, so "A~B" becomes "A~~B".
        if (character == '~')
            text += '~';
        text += character == '\t' ? ' ' : character;
    }
    return text;
}

void CMain::SetUpMenus()
{
    ExchangeSysMenu(ids::kMainMenu, ids::kWindowMenu);
    // The submenu handles are read through ExchangedMenu(), so the exchange has to come first. A
    // layout without a user list gets no pop-up.
    m_menus = {
        .dial = ItemWithId(ExchangedMenu(), ids::kDialMenu).hwndSubMenu,
        .hangUpUser = ItemWithId(ExchangedMenu(), ids::kHangUpUserMenu).hwndSubMenu,
        .hangUpChannel = ItemWithId(ExchangedMenu(), ids::kHangUpChannelMenu).hwndSubMenu,
        .userPopup = UserListView() ? WinLoadMenu(UserListView().Window(), NULLHANDLE, ids::kUserMenu) : NULLHANDLE,
    };
    for (HWND menu : {ExchangedMenu(), m_menus.userPopup}) {
        // The old procedure is kept in the menu's own window word, where SubMenuProc finds it for
        // passing messages on and ReleaseMenus for putting it back.
        WinSetWindowPtr(menu, QWL_USER, reinterpret_cast<void*>(WinSubclassWindow(menu, SubMenuProc)));
        // Zero under the mask WS_SAVEBITS clears that one style bit and leaves the others alone.
        WinSetWindowBits(menu, QWL_STYLE, 0, WS_SAVEBITS);
    }
}

void CMain::ReleaseMenus()
{
    for (HWND menu : {ExchangedMenu(), m_menus.userPopup}) {
        if (PFNWP previous = PreviousProcedure(menu))
            WinSubclassWindow(menu, previous);
    }
    WinDestroyWindow(m_menus.userPopup);
    m_menus = {};
    m_users.inPopup.clear();
}

// A null defaultUser keeps the default user set before. If that user is not among the entries,
// defaultId stays 0.
void CMain::FillDialMenu(const char* defaultUser)
{
    CRyTrapFrame frame("CMain::FillDialMenu");
    if (defaultUser)
        m_users.byDefault = defaultUser;

    std::vector<SMenuEntry> entries;
    USHORT defaultId = 0;
    for (const SUser* user : m_model.Users().All()) {
        if (entries.size() == kMostDialEntries)
            break;
        // Ids follow the order of the list: the first user gets kDialMenu + 1, the 600th and last
        // kDialMenu + 600. An id can thus pass to another user when the list changes, which the
        // serial in the handle reveals.
        entries.push_back(
            {static_cast<USHORT>(ids::kDialMenu + 1 + entries.size()), MenuText(user->name), user->serial});
        if (IsSameUser(user->name, m_users.byDefault))
            defaultId = entries.back().id;
    }
    SetEntries(m_menus.dial, entries);
    RySetDefaultMenuItemID(ExchangedMenu(), ids::kDialMenu, defaultId);
}

// A user's entry is numbered after the user's high channel, which is unique and small.
void CMain::FillHangUserMenu() const
{
    std::vector<SMenuEntry> entries;
    for (const SChannel* link : m_model.Links().All()) {
        // A link whose user the model does not know gets no entry.
        if (const SUser* user = m_model.Users().Get(link->user))
            entries.push_back(
                {static_cast<USHORT>(ids::kHangUpUserMenu | link->number), MenuText(user->name), user->serial});
    }
    SetHangUpEntries(ExchangedMenu(), ids::kHangUpUserMenu, entries);
}

void CMain::FillHangChMenu() const
{
    std::vector<SMenuEntry> entries;
    UWORD place = 0;
    for (const SChannel& channel : m_model.Channels()) {
        // Closed channels count as well, so an entry's handle is the channel's place among all
        // channels, starting at 1.
        ++place;
        if (channel.IsOpen(ChannelLevel::Low))
            entries.push_back(
                {static_cast<USHORT>(ids::kHangUpChannelMenu | channel.number), MenuText(channel.Label()), place});
    }
    SetHangUpEntries(ExchangedMenu(), ids::kHangUpChannelMenu, entries);
}

void CMain::ShowUserFlags() const
{
    if (m_users.inPopup.empty())
        return;
    const SUser* user = m_model.Users().Get(m_users.inPopup);
    // The user can vanish from the model while the pop-up is open; the menu then closes, as its
    // flags belong to nobody.
    if (!user) {
        WinSendMsg(m_menus.userPopup, MM_ENDMENUMODE, true, 0);
        return;
    }
    RySetCheckMenuItem(m_menus.userPopup, ids::kUserAutodialItem, user->autodial);
    RySetCheckMenuItem(m_menus.userPopup, ids::kUserMultilinkItem, user->multilink);
}

void CMain::FillUserList(HWND listBox) const
{
    for (const SUser* user : m_model.Users().All())
        WinSendMsg(listBox, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(user->name.c_str()));
}

// A dial menu taller than the screen is broken into columns of equal length.
void CMain::InitMenu(USHORT, HWND menu)
{
    CRyTrapFrame frame("CMain::InitMenu");
    if (menu != m_menus.dial)
        return;
    LONG count = ItemCount(menu);
    LONG height = kMenuBorderHeight;
    for (LONG position = 0; position < count; ++position) {
        RECTL rect;
        WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(ItemAt(menu, position).id, false), MPFROMP(&rect));
        height += rect.Height();
    }

    // With 50 items of 24 pixels the height is 1206; on a screen of 768 that makes 1206 / 768 + 1
    // = 2 columns of (50 + 1) / 2 = 25 items, and position 25 gets the break. An empty menu makes
    // perColumn 0, but then the loop that divides by it does not run.
    LONG columns = height / WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) + 1;
    LONG perColumn = (count + columns - 1) / columns;
    for (LONG position = 1; position < count; ++position) {
        MENUITEM item = ItemAt(menu, position);
        // Skips an item whose break is already as it should be. The others are wrong one way or
        // the other, so toggling the bit is enough, and breaks left from a longer menu disappear
        // too.
        if ((position % perColumn == 0) == ((item.afStyle & MIS_BREAK) != 0))
            continue;
        item.afStyle ^= MIS_BREAK;
        WinSendMsg(menu, MM_SETITEM, 0, MPFROMP(&item));
    }
}

void CMain::MenuEnd(USHORT, HWND menu)
{
    if (menu == m_menus.userPopup)
        UserListView().ClearEmphasis(OVLK_EMPHASIS1);
    else if (menu == ExchangedMenu() && WinQueryActiveWindow(HWND_DESKTOP))
        WinSetWindowPos(Frame(), NULLHANDLE, 0, 0, 0, 0, SWP_ACTIVATE);
    m_users.inPopup.clear();
}
