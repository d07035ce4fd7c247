/*
 * Builds a frame's system menu and its hide, minimise and maximise buttons, and keeps both in step
 * with the frame. Create stores the frame and its flags before it builds either menu, because the
 * builders read them. The pull-down's handle, taken when the system menu is made, is what
 * UpdateItems and Allows work on afterwards. FollowFrameState compares the frame's style bits with
 * those last seen and, on a change, updates the items and swaps the maximise and restore buttons.
 */
#include "platform/controls/internal/frame/system_menus.h"

#include "platform/controls/frame.h"
#include "platform/controls/internal/menu/menu_building.h"
#include "platform/kernel/code_page.h"
#include "platform/kernel/dos.h"

#include <utility>

namespace platform {
namespace {

struct Command {
    USHORT id;
    const char* english;
    const char* german;
    const char* keyText;
};

// The order here is the order in the pull-down. The key texts are labels alone; the combinations
// that work are in kKeys, so the two tables must be changed together.
constexpr Command kCommands[] = {
    {SC_RESTORE, "~Restore", "~Wiederherstellen", "\tAlt+F5"},
    {SC_MOVE, "~Move", "~Verschieben", "\tAlt+F7"},
    {SC_SIZE, "~Size", "~Größe ändern"_cp850, "\tAlt+F8"},
    {SC_MINIMIZE, "Mi~nimize", "~Minimieren", "\tAlt+F9"},
    {SC_MAXIMIZE, "Ma~ximize", "Ma~ximieren", "\tAlt+F10"},
    {SC_HIDE, "~Hide", "Ver~decken", "\tAlt+F11"},
    {SC_CLOSE, "~Close", "S~chließen"_cp850, "\tAlt+F4"},
};

constexpr USHORT kSystemKey = AF_VIRTUALKEY | AF_SYSCOMMAND;

constexpr ACCEL kKeys[] = {
    {kSystemKey | AF_ALT, VK_F4, SC_CLOSE},
    {kSystemKey | AF_ALT, VK_F5, SC_RESTORE},
    {kSystemKey | AF_ALT, VK_F7, SC_MOVE},
    {kSystemKey | AF_ALT, VK_F8, SC_SIZE},
    {kSystemKey | AF_ALT, VK_F9, SC_MINIMIZE},
    {kSystemKey | AF_ALT, VK_F10, SC_MAXIMIZE},
    {kSystemKey | AF_ALT, VK_F11, SC_HIDE},
    {kSystemKey | AF_ALT, VK_SPACE, SC_SYSMENU},
    {kSystemKey | AF_SHIFT, VK_ESC, SC_SYSMENU},
    {kSystemKey, VK_F10, SC_APPMENU},
};

table::MenuItem CommandItem(USHORT command, std::string_view text = "")
{
    return table::Item(command, text).With(MIS_SYSCOMMAND);
}

std::vector<table::MenuItem> PullDownItems()
{
    std::vector<table::MenuItem> items;
    for (const Command& command : kCommands) {
        if (command.id == SC_CLOSE)
            items.push_back(table::Separator());
        std::string name = IsGermanLocale() ? command.german : command.english;
        items.push_back(CommandItem(command.id, name + command.keyText));
    }
    return items;
}

} // namespace

void SystemMenus::Create(HWND frame, ULONG flags)
{
    m_frame = frame;
    m_flags = flags;
    if (flags & FCF_SYSMENU)
        CreateSystemMenu();
    if (flags & (FCF_MINMAX | FCF_HIDEBUTTON))
        CreateButtons();
}

void SystemMenus::CreateSystemMenu()
{
    m_systemMenu = CreateMenu(
        m_frame, FID_SYSMENU, MS_ACTIONBAR | MS_TITLEBUTTON, {table::Submenu(SC_SYSMENU, "", PullDownItems())});
    MENUITEM item;
    WinSendMsg(m_systemMenu, MM_QUERYITEM, SC_SYSMENU, MPFROMP(&item));
    m_pullDown = item.hwndSubMenu;
    // m_state starts at zero, so a new menu has Restore disabled.
    UpdateItems();
}

void SystemMenus::CreateButtons()
{
    std::vector<table::MenuItem> buttons;
    // A hide button takes the place of the minimise button: with both flags set, SC_HIDE is the
    // one added.
    if (m_flags & (FCF_MINBUTTON | FCF_HIDEBUTTON))
        buttons.push_back(CommandItem(m_flags & FCF_HIDEBUTTON ? SC_HIDE : SC_MINIMIZE));
    if (m_flags & FCF_MAXBUTTON)
        buttons.push_back(CommandItem(SC_MAXIMIZE));
    m_buttons = CreateMenu(m_frame, FID_MINMAX, MS_ACTIONBAR | MS_TITLEBUTTON, buttons);
}

bool SystemMenus::Allows(USHORT command) const
{
    // What UpdateItems enables in the pull-down thus also decides which commands are permitted.
    return !m_pullDown || WinIsMenuItemEnabled(m_pullDown, command);
}

void SystemMenus::FollowFrameState()
{
    ULONG state = WinQueryWindowULong(m_frame, QWL_STYLE) & (WS_MINIMIZED | WS_MAXIMIZED);
    // The new state is stored before UpdateItems runs, which reads m_state.
    if (std::exchange(m_state, state) == state)
        return;
    if (m_pullDown)
        UpdateItems();
    if (state & WS_MAXIMIZED)
        ReplaceButton(SC_MAXIMIZE, SC_RESTORE);
    else
        ReplaceButton(SC_RESTORE, SC_MAXIMIZE);
}

void SystemMenus::UpdateItems() const
{
    // In a maximised frame with all the flags, Restore, Minimise and Hide are enabled, and Move,
    // Size and Maximise are not.
    WinEnableMenuItem(m_pullDown, SC_RESTORE, m_state);
    WinEnableMenuItem(m_pullDown, SC_MOVE, !m_state);
    WinEnableMenuItem(m_pullDown, SC_SIZE, (m_flags & FCF_SIZEBORDER) && !m_state);
    WinEnableMenuItem(m_pullDown, SC_MINIMIZE, (m_flags & FCF_MINBUTTON) && !(m_state & WS_MINIMIZED));
    WinEnableMenuItem(m_pullDown, SC_MAXIMIZE, (m_flags & FCF_MAXBUTTON) && !(m_state & WS_MAXIMIZED));
    WinEnableMenuItem(m_pullDown, SC_HIDE, m_flags & FCF_HIDEBUTTON);
}

void SystemMenus::ReplaceButton(USHORT oldCommand, USHORT newCommand) const
{
    MENUITEM item;
    // The query fails when the frame has no such button, as after a change from minimised to
    // normal, and nothing is done. The item must be read before its deletion, so that all but its
    // id carries over to the new one.
    if (!m_buttons || !WinSendMsg(m_buttons, MM_QUERYITEM, oldCommand, MPFROMP(&item)))
        return;
    WinSendMsg(m_buttons, MM_DELETEITEM, oldCommand, 0);
    item.id = newCommand;
    WinSendMsg(m_buttons, MM_INSERTITEM, MPFROMP(&item), 0);
}

bool SystemMenus::TranslateKey(QMSG& message) const
{
    return m_systemMenu && TranslateAccelerator(kKeys, m_frame, message);
}

} // namespace platform
