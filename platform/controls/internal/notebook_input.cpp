#include "platform/controls/internal/notebook_control.h"

#include "platform/controls/menu.h"
#include "platform/window/system_classes.h"

#include <utility>

namespace platform {

namespace {

// Well away from the commands of an owner that adds items of its own to the menu.
constexpr USHORT kFirstPageCommand = 0x7000;

// Menus take a tilde for the mark of a mnemonic.
std::string MenuText(const Page& page)
{
    std::string text = page.style & BKA_MAJOR ? "" : "    ";
    for (char character : page.tabText.empty() ? page.statusText : page.tabText)
        text.append(character == '~' ? 2 : 1, character);
    return text;
}

} // namespace

// The keys that a page passes on are not meant for the tabs.
bool NotebookControl::Key(const KeyEvent& key)
{
    if (!key.IsDown() || key.Alt() || !HasFocus())
        return false;
    if (const std::optional<ULONG> target = KeyTarget(key.virtualKey)) {
        TurnTo(*target);
        return true;
    }
    const USHORT intoPage = painter::IsVertical(Layout().majorTabs.side) ? VK_DOWN : VK_RIGHT;
    if (key.virtualKey != VK_TAB && key.virtualKey != intoPage)
        return false;
    FocusPage();
    return true;
}

std::optional<ULONG> NotebookControl::KeyTarget(USHORT virtualKey) const
{
    const bool tabsInRow = painter::IsVertical(Layout().majorTabs.side);
    if (virtualKey == (tabsInRow ? VK_LEFT : VK_UP))
        return m_pages.Search(m_top, BKA_PREV, BKA_MAJOR);
    if (virtualKey == (tabsInRow ? VK_RIGHT : VK_DOWN))
        return m_pages.Search(m_top, BKA_NEXT, BKA_MAJOR);
    switch (virtualKey) {
    case VK_PAGEUP: return m_pages.Search(m_top, BKA_PREV);
    case VK_PAGEDOWN: return m_pages.Search(m_top, BKA_NEXT);
    case VK_HOME: return m_pages.Search(0, BKA_FIRST);
    case VK_END: return m_pages.Search(0, BKA_LAST);
    default: return std::nullopt;
    }
}

void NotebookControl::FocusPage() const
{
    if (const Page* page = m_pages.Find(m_top); page && page->window)
        WinSetFocus(HWND_DESKTOP, page->window);
}

void NotebookControl::Press(POINTL point)
{
    // A page passes on the clicks that it has no use for.
    const NotebookLayout layout = Layout();
    if (layout.page.Contains(point))
        return;

    TakeFocus();
    m_heldButton = layout.previousButton.Contains(point) ? BKA_PREV : layout.nextButton.Contains(point) ? BKA_NEXT : 0;
    if (m_heldButton) {
        m_hold.Begin();
        TurnTo(m_pages.Search(m_top, m_heldButton));
        return;
    }
    for (const Tab& tab : Tabs()) {
        if (tab.rect.Contains(point)) {
            TurnTo(tab.page);
            return;
        }
    }
}

void NotebookControl::Release()
{
    m_hold.End();
    if (std::exchange(m_heldButton, 0))
        Invalidate();
}

// Help for the tabs is the owner's business, which usually hands it to the page. What a page passes up is the page's
// own request, and goes straight on to the frame.
void NotebookControl::Help(MPARAM mp1, MPARAM mp2)
{
    if (m_askingForHelp || !HasFocus()) {
        WinDefWindowProc(TopLevelWindow(Window()), WM_HELP, mp1, mp2);
        return;
    }
    m_askingForHelp = true;
    Notify(BKN_HELP, m_top);
    m_askingForHelp = false;
}

// A tabbed dialog lists its pages in a menu, since the minor ones have no tabs.
bool NotebookControl::OpenMenu(POINTL point, bool byKeyboard)
{
    const NotebookLayout layout = Layout();
    if (byKeyboard)
        point = layout.statusLine.Origin();
    if (!HasStyle(BKS_TABBEDDIALOG) || !m_top || (byKeyboard ? !HasFocus() : layout.page.Contains(point)))
        return false;

    DestroyMenu();
    m_menu = WinCreateWindow(HWND_OBJECT, WC_MENU, "", 0, 0, 0, 0, 0, Window(), HWND_TOP, 0, nullptr, nullptr);
    for (const Page& page : m_pages.All()) {
        MENUITEM item{.afAttribute = page.id == m_top ? MIA_CHECKED : USHORT{0},
            .id = static_cast<USHORT>(kFirstPageCommand + m_menuPages.size())};
        WinSendMsg(m_menu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(MenuText(page).c_str()));
        m_menuPages.push_back(page.id);
    }
    return WinPopupMenu(Window(), Window(), m_menu, point.x, point.y, 0, PU_HCONSTRAIN | PU_VCONSTRAIN);
}

void NotebookControl::ChooseFromMenu(USHORT command)
{
    const auto index = static_cast<USHORT>(command - kFirstPageCommand);
    if (index < m_menuPages.size())
        TurnTo(m_menuPages[index]);
}

void NotebookControl::DestroyMenu()
{
    m_menuPages.clear();
    if (m_menu)
        WinDestroyWindow(std::exchange(m_menu, NULLHANDLE));
}

} // namespace platform
