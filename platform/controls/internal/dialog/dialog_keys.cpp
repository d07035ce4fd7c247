#include "platform/controls/internal/dialog/dialog_keys.h"

#include "platform/controls/controls.h"
#include "platform/controls/internal/windows.h"
#include "platform/window/system_classes.h"

#include <algorithm>

namespace platform {
namespace {

constexpr ULONG kAnyButton = DLGC_BUTTON | DLGC_PUSHBUTTON | DLGC_CHECKBOX | DLGC_RADIOBUTTON;

bool IsKind(HWND control, ULONG dialogCodes)
{
    return control && (WinSendMsg(control, WM_QUERYDLGCODE, 0, 0) & dialogCodes);
}

bool IsUsable(HWND control)
{
    return HasWindowStyle(control, WS_VISIBLE) && WinIsWindowEnabled(control);
}

bool TakesFocus(HWND control)
{
    return IsUsable(control) && !IsKind(control, DLGC_STATIC | DLGC_MENU);
}

template <typename Predicate>
HWND First(const std::vector<HWND>& controls, Predicate predicate)
{
    auto found = std::find_if(controls.begin(), controls.end(), predicate);
    return found == controls.end() ? NULLHANDLE : *found;
}

bool Focus(HWND control)
{
    return control && WinSetFocus(HWND_DESKTOP, control);
}

} // namespace

DialogKeys::DialogKeys(HWND dialog)
    : m_dialog(dialog)
    , m_controls(ChildrenOf(dialog))
{
    if (HWND focus = WinQueryFocus(HWND_DESKTOP))
        m_focused = First(m_controls, [&](HWND control) { return WinIsChild(focus, control); });
}

bool DialogKeys::Handle(const KeyEvent& key) const
{
    if (!key.IsDown() || key.Ctrl())
        return false;
    if (!key.virtualKey)
        return key.character && PressMnemonic(static_cast<char>(key.character));
    if (key.Alt())
        return false;

    switch (key.virtualKey) {
    case VK_TAB: return Focus(NextTabStop(m_focused, Direction::Forward));
    case VK_BACKTAB: return Focus(NextTabStop(m_focused, Direction::Backward));
    case VK_DOWN:
    case VK_RIGHT: return MoveInGroup(Direction::Forward);
    case VK_UP:
    case VK_LEFT: return MoveInGroup(Direction::Backward);
    case VK_NEWLINE:
    case VK_ENTER: return PressEnter();
    case VK_ESC: return PressEscape();
    default: return false;
    }
}

HWND DialogKeys::FocusTarget() const
{
    HWND saved = WinQueryWindowULong(m_dialog, QWL_HWNDFOCUSSAVE);
    if (saved && saved != m_dialog && WinIsChild(saved, m_dialog) && IsUsable(saved))
        return saved;
    return NextTabStop(NULLHANDLE, Direction::Forward);
}

HWND DialogKeys::DefaultButton() const
{
    return First(m_controls, [](HWND control) { return IsKind(control, DLGC_DEFAULT); });
}

void DialogKeys::UpdateDefaultButton(HWND usual) const
{
    HWND current = DefaultButton();
    HWND wanted = IsKind(m_focused, DLGC_PUSHBUTTON) ? m_focused : usual;
    if (!current || current == wanted)
        return;
    WinSendMsg(current, BM_SETDEFAULT, false, 0);
    WinSendMsg(wanted, BM_SETDEFAULT, true, 0);
}

// All controls, going round, so that `start` comes last.
std::vector<HWND> DialogKeys::ControlsAfter(HWND start, Direction direction) const
{
    std::vector<HWND> controls = m_controls;
    if (direction == Direction::Backward)
        std::reverse(controls.begin(), controls.end());
    if (auto found = std::find(controls.begin(), controls.end(), start); found != controls.end())
        std::rotate(controls.begin(), found + 1, controls.end());
    return controls;
}

// The control that starts its group.
HWND DialogKeys::GroupOf(HWND control) const
{
    HWND group = NULLHANDLE;
    for (HWND candidate : m_controls) {
        if (HasWindowStyle(candidate, WS_GROUP))
            group = candidate;
        if (candidate == control)
            break;
    }
    return group;
}

HWND DialogKeys::NextTabStop(HWND start, Direction direction) const
{
    return First(ControlsAfter(start, direction),
        [](HWND control) { return HasWindowStyle(control, WS_TABSTOP) && TakesFocus(control); });
}

bool DialogKeys::MoveInGroup(Direction direction) const
{
    if (!IsKind(m_focused, kAnyButton))
        return false;
    HWND group = GroupOf(m_focused);
    HWND next = First(ControlsAfter(m_focused, direction),
        [&](HWND control) { return TakesFocus(control) && GroupOf(control) == group; });
    if (next != m_focused && Focus(next) && IsKind(next, DLGC_RADIOBUTTON))
        WinSendMsg(next, BM_CLICK, true, 0);
    return true;
}

// When controls share the mnemonic, the key goes from one to the next and presses none.
bool DialogKeys::PressMnemonic(char character) const
{
    std::vector<HWND> matches = ControlsAfter(m_focused, Direction::Forward);
    std::erase_if(matches, [&](HWND control) {
        bool labelled = IsKind(control, kAnyButton) || IsWindowOfClass(control, WC_STATIC);
        return !labelled || !IsUsable(control) || !HasMnemonic(WindowText(control), character);
    });
    if (matches.empty())
        return false;

    HWND match = matches.front();
    if (!IsKind(match, kAnyButton))
        Focus(NextTabStop(match, Direction::Forward));
    else if (Focus(match) && matches.size() == 1)
        WinSendMsg(match, BM_CLICK, true, 0);
    return true;
}

bool DialogKeys::PressEnter() const
{
    HWND button = DefaultButton();
    if (!button || !IsUsable(button))
        return false;
    WinSendMsg(button, BM_CLICK, true, 0);
    return true;
}

bool DialogKeys::PressEscape() const
{
    return IsTopLevel(m_dialog) && WinPostMsg(m_dialog, WM_COMMAND, DID_CANCEL, MPFROM2SHORT(CMDSRC_OTHER, false));
}

} // namespace platform
