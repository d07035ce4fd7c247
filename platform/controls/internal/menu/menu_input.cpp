// The mouse and the keys in open menus.
#include "platform/controls/internal/menu/menu_session.h"

#include "platform/controls/internal/windows.h"

#include <utility>

namespace platform {

namespace {

constexpr ULONG kRestMilliseconds = 300;

// Whether a pointer that goes on in this direction arrives at the near side of the rectangle.
bool HeadsFor(POINTL from, POINTL to, const RECTL& goal)
{
    LONG distance = (from.x < goal.xLeft ? goal.xLeft : goal.xRight) - from.x;
    POINTL step = to - from;
    if (step.x == 0 || (step.x > 0) != (distance > 0))
        return false;
    LONG arrival = from.y + step.y * distance / step.x;
    return arrival >= goal.yBottom && arrival <= goal.yTop;
}

} // namespace

bool MenuSession::Input(ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (!Depth())
        return false;
    switch (message) {
    case WM_MOUSEMOVE: Move(); return true;
    case WM_TIMER: CatchUp(); return true;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
    case WM_BUTTON2DOWN:
    case WM_BUTTON2DBLCLK: Press(HitAt(PointerPosition())); return true;
    case WM_BUTTON1UP:
    case WM_BUTTON2UP:
        CatchUp();
        Release(HitAt(PointerPosition()));
        return true;
    case WM_CHAR: Key({mp1, mp2}); return true;
    case WM_CONTEXTMENU:
    case WM_VSCROLL:
    case WM_HSCROLL: return true;
    default: return false;
    }
}

MenuSession::Hit MenuSession::HitAt(POINTL onScreen) const
{
    for (int level = Depth() - 1; level >= 0; --level) {
        std::shared_ptr<Menu> menu = m_open[level];
        if (RECTL rect = ScreenRectOf(menu->Window()); rect.Contains(onScreen)) {
            POINTL point = onScreen - rect.Origin();
            int index = menu->ItemAt(point);
            return {level, index, menu->IsOnDefaultChoice(index, point)};
        }
    }
    return {};
}

// Outside the items, the open menus stay as they are and only the last one loses its highlight.
void MenuSession::Point(const Hit& hit)
{
    m_lagging = false;
    if (hit.index == Menu::kNone)
        return Select(Depth() - 1, Menu::kNone);
    Select(hit.level, hit.index);
    if (hit.onDefaultChoice)
        CloseFrom(hit.level + 1);
    else
        OpenSubmenu(hit.level, Device::Mouse);
}

// The host also reports a pointer at rest when a menu appears below it, which must not disturb the keyboard's choice.
void MenuSession::Move()
{
    POINTL previous = std::exchange(m_pointer, PointerPosition());
    if (previous == m_pointer)
        return;
    m_mouseUsed = true;
    Hit hit = HitAt(m_pointer);
    m_lagging = IsOnTheWayToSubmenu(previous, hit);
    if (m_lagging)
        WinStartTimer(NULLHANDLE, m_open.front()->Window(), kRestTimer, kRestMilliseconds);
    else
        Point(hit);
}

// The straight way to the lower items of a cascade crosses other items of its parent, which must not close it.
bool MenuSession::IsOnTheWayToSubmenu(POINTL previous, const Hit& hit) const
{
    std::shared_ptr<Menu> menu = MenuAt(hit.level);
    std::shared_ptr<Menu> submenu = MenuAt(hit.level + 1);
    return menu && submenu && !menu->IsBar() && hit.index != menu->Highlighted()
        && HeadsFor(previous, m_pointer, ScreenRectOf(submenu->Window()));
}

// The pointer has come to rest on its way.
void MenuSession::CatchUp()
{
    WinStopTimer(NULLHANDLE, m_open.front()->Window(), kRestTimer);
    if (m_lagging)
        Point(HitAt(m_pointer));
}

void MenuSession::Press(const Hit& hit)
{
    m_mouseUsed = true;
    const Menu& first = *m_open.front();
    bool onOpenBarItem = hit.level == 0 && first.IsBar() && Depth() > 1 && hit.index == first.Highlighted();
    if (hit.level == Menu::kNone || onOpenBarItem)
        End();
    else
        Point(hit);
}

void MenuSession::Release(const Hit& hit)
{
    if (!m_mouseUsed)
        return;
    std::shared_ptr<Menu> menu = MenuAt(hit.level);
    std::optional<MenuEntry> item = menu ? menu->Item(hit.index) : std::nullopt;
    if (item && hit.index == menu->Highlighted() && (!item->submenu || hit.onDefaultChoice))
        Activate(hit.level, Device::Mouse);
    if (Depth() == 1 && m_open.front()->IsBar())
        End();
}

void MenuSession::Key(const KeyEvent& key)
{
    if (!key.IsDown())
        return;
    m_lagging = false;
    int level = Depth() - 1;
    int highlighted = m_open.back()->Highlighted();
    bool inBar = m_open.back()->IsBar();
    switch (key.virtualKey) {
    case VK_DOWN: return inBar ? OpenSubmenu(level, Device::Keyboard) : SelectNext(level, highlighted, 1);
    case VK_UP: return inBar ? OpenSubmenu(level, Device::Keyboard) : SelectNext(level, highlighted, -1);
    case VK_HOME: return SelectNext(level, Menu::kNone, 1);
    case VK_END: return SelectNext(level, Menu::kNone, -1);
    case VK_LEFT: return KeyLeft();
    case VK_RIGHT: return KeyRight();
    case VK_SPACE:
    case VK_NEWLINE:
    case VK_ENTER: return Activate(level, Device::Keyboard);
    case VK_ESC: return KeyEscape();
    case VK_F1: return AskForHelp();
    case VK_F10: return End();
    default: PressMnemonic(static_cast<char>(key.character));
    }
}

// Goes round to the next item that can be chosen. Without a start, that is the first or the last one.
void MenuSession::SelectNext(int level, int start, int step)
{
    std::shared_ptr<Menu> menu = MenuAt(level);
    int count = menu ? menu->Count() : 0;
    int index = start == Menu::kNone && step < 0 ? 0 : start;
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (menu->Item(index)->IsSelectable())
            return Select(level, index);
    }
}

void MenuSession::SelectNeighbourInBar(int step)
{
    if (!m_open.front()->IsBar() || m_open.front()->Count() < 2)
        return;
    bool wasOpen = Depth() > 1;
    SelectNext(0, m_open.front()->Highlighted(), step);
    if (wasOpen)
        OpenSubmenu(0, Device::Keyboard);
}

void MenuSession::KeyLeft()
{
    std::shared_ptr<Menu> outer = MenuAt(Depth() - 2);
    if (outer && !outer->IsBar())
        CloseFrom(Depth() - 1);
    else
        SelectNeighbourInBar(-1);
}

void MenuSession::KeyRight()
{
    const Menu& menu = *m_open.back();
    std::optional<MenuEntry> item = menu.Item(menu.Highlighted());
    if (item && item->submenu && item->IsSelectable() && !menu.IsBar())
        OpenSubmenu(Depth() - 1, Device::Keyboard);
    else
        SelectNeighbourInBar(1);
}

void MenuSession::KeyEscape()
{
    std::shared_ptr<Menu> outer = MenuAt(Depth() - 2);
    if (outer && !outer->IsBar())
        CloseFrom(Depth() - 1);
    else
        End();
}

void MenuSession::AskForHelp()
{
    std::optional<MenuEntry> item = m_open.back()->Item(m_open.back()->Highlighted());
    if (m_recipient)
        WinPostMsg(m_recipient, WM_HELP, item ? item->id : 0, MPFROM2SHORT(CMDSRC_MENU, false));
    End();
}

// When items share the mnemonic, the key goes from one to the next and chooses none.
bool MenuSession::PressMnemonic(char character)
{
    int level = Depth() - 1;
    std::vector<int> matches = m_open.back()->ItemsWithMnemonic(character);
    if (matches.empty())
        return false;
    auto next = std::upper_bound(matches.begin(), matches.end(), m_open.back()->Highlighted());
    Select(level, next == matches.end() ? matches.front() : *next);
    if (matches.size() == 1)
        Activate(level, Device::Keyboard);
    return true;
}

} // namespace platform
