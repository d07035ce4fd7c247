/*
 * Runs push buttons, check boxes and radio buttons with one class that reads the kind from the
 * style bits. The mouse and the space bar first set the pressed state and click on release, while
 * Enter and BM_CLICK go straight to Click. Click posts a message for a push button; for the other
 * kinds it changes the check and then notifies. Checking a radio button, by click or by
 * BM_SETCHECK, clears the others of its group, which is found by walking the sibling windows.
 */
#include "platform/controls/internal/button_control.h"

#include <algorithm>
#include <utility>

namespace platform {

using painter::Direction;

namespace {

// The focus outline reaches 2 pixels to the left of the label, so a gap of 3 keeps it one pixel
// off the mark.
constexpr LONG kLabelGap = 3;

bool StartsGroup(HWND window)
{
    return WinQueryWindowULong(window, QWL_STYLE) & WS_GROUP;
}

} // namespace

MRESULT ButtonControl::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_QUERYDLGCODE: return DialogCode();
    case WM_BUTTON1DOWN: Press(BN_CLICKED); return true;
    case WM_BUTTON1DBLCLK: Press(BN_DBLCLICKED); return true;
    case WM_BUTTON1UP: Release(); return true;
    case WM_MOUSEMOVE:
        // Sliding off the held button lifts it and sliding back presses it again. Release looks at
        // that state, so letting go outside does not click.
        if (m_hold.IsActive())
            SetPressed(Bounds().Contains(MousePoint(mp1)));
        break;
    case WM_ENABLE: Abandon(); break;
    case BM_CLICK: Click(BN_CLICKED, false); return 0;
    case BM_QUERYCHECKINDEX: return static_cast<MRESULT>(CheckIndex());
    case BM_QUERYHILITE: return m_pressed;
    case BM_QUERYCHECK: return m_checked;
    case BM_SETCHECK: return SetChecked(SHORT1FROMMP(mp1) != 0);
    case BM_SETDEFAULT:
        SetStyle(BS_DEFAULT, SHORT1FROMMP(mp1) != 0);
        Invalidate();
        return true;
    }
    return Control::Handle(message, mp1, mp2);
}

void ButtonControl::FocusChanged(bool gained)
{
    if (!gained)
        Abandon();
}

bool ButtonControl::Key(const KeyEvent& key)
{
    // While the mouse holds the button, keys are refused, so the space bar cannot change the
    // pressed state under it.
    if (key.Alt() || key.Ctrl() || m_hold.IsActive() || !IsEnabled())
        return false;
    if (key.virtualKey == VK_SPACE) {
        // SetPressed gives the old state. The first key down gives false, a repeated one gives
        // true but is still down, and the key up gives true and clicks. A key up whose key down
        // went elsewhere finds nothing pressed and does not click.
        if (SetPressed(key.IsDown()) && !key.IsDown())
            Click(BN_CLICKED, false);
        return true;
    }
    const bool enter = key.virtualKey == VK_NEWLINE || key.virtualKey == VK_ENTER;
    // Enter works on the key down and for push buttons only; the other kinds leave it unhandled.
    if (!enter || !key.IsDown() || Kind() != BS_PUSHBUTTON)
        return false;
    Click(BN_CLICKED, false);
    return true;
}

ULONG ButtonControl::DialogCode() const
{
    if (Kind() == BS_PUSHBUTTON)
        return DLGC_BUTTON | DLGC_PUSHBUTTON | (HasStyle(BS_DEFAULT) ? DLGC_DEFAULT : 0);
    return DLGC_BUTTON | (IsRadio() ? DLGC_RADIOBUTTON : DLGC_CHECKBOX);
}

void ButtonControl::Press(USHORT code)
{
    if (!HasStyle(BS_NOPOINTERFOCUS))
        TakeFocus();
    // Kept until the button goes up, because the click is reported only then.
    m_clickCode = code;
    m_hold.Begin();
    SetPressed(true);
}

void ButtonControl::Release()
{
    // Read before Abandon, which clears m_pressed. The button is thus already drawn up when the
    // click is reported.
    const bool clicked = m_hold.HasMouse() && m_pressed;
    Abandon();
    if (clicked)
        Click(m_clickCode, true);
}

// Ends a press without a click. Loss of focus and WM_ENABLE come here too, so a space bar held at
// that moment does nothing when it goes up.
void ButtonControl::Abandon()
{
    m_hold.End();
    SetPressed(false);
}

void ButtonControl::Click(USHORT code, bool byPointer)
{
    // Tested here because BM_CLICK arrives without a test of its own.
    if (!IsEnabled())
        return;
    if (Kind() == BS_PUSHBUTTON) {
        const ULONG message = HasStyle(BS_HELP) ? WM_HELP : WM_COMMAND;
        if (const HWND owner = Owner())
            WinPostMsg(owner, message, Id(), MPFROM2SHORT(CMDSRC_PUSHBUTTON, byPointer));
        return;
    }
    // A radio button ends up checked even if it was before, and a check box flips. The state
    // changes before the notification, so an owner that asks in its answer gets the new one.
    SetChecked(IsRadio() || !m_checked);
    Notify(code);
}

bool ButtonControl::SetPressed(bool pressed)
{
    if (pressed != m_pressed)
        Invalidate();
    return std::exchange(m_pressed, pressed);
}

bool ButtonControl::SetChecked(bool checked)
{
    if (checked != m_checked)
        Invalidate();
    // This does not recurse further: the others are set to false, which skips this branch.
    if (checked && IsRadio())
        TakeOverGroup();
    return std::exchange(m_checked, checked);
}

std::vector<std::shared_ptr<ButtonControl>> ButtonControl::RadioGroup() const
{
    // Goes back to the window with WS_GROUP, or to the first sibling if there is none.
    HWND window = Window();
    while (!StartsGroup(window) && WinQueryWindow(window, QW_PREV))
        window = WinQueryWindow(window, QW_PREV);

    std::vector<std::shared_ptr<ButtonControl>> group;
    // The test comes last because the starting window usually has WS_GROUP itself. Other kinds of
    // window are passed over without ending the group: radio A (WS_GROUP), text B, radio C, radio
    // D (WS_GROUP) gives A and C.
    do {
        if (auto button = From<ButtonControl>(window); button && button->IsRadio())
            group.push_back(std::move(button));
        window = WinQueryWindow(window, QW_NEXT);
    } while (window && !StartsGroup(window));
    return group;
}

// The group's tab stop moves along with its check.
void ButtonControl::TakeOverGroup()
{
    for (const auto& other : RadioGroup()) {
        if (other.get() == this)
            continue;
        other->SetChecked(false);
        // Taken only from a button that had it, so a group without a tab stop does not gain one.
        if (other->HasStyle(WS_TABSTOP))
            SetStyle(WS_TABSTOP, true);
        other->SetStyle(WS_TABSTOP, false);
    }
}

// Counts radio buttons only, from 0; other windows in the group do not shift the index.
LONG ButtonControl::CheckIndex() const
{
    const auto group = RadioGroup();
    const auto checked = std::find_if(group.begin(), group.end(), [](const auto& button) { return button->m_checked; });
    return checked == group.end() ? -1 : static_cast<LONG>(checked - group.begin());
}

painter::State ButtonControl::PaintState() const
{
    return {.disabled = !IsEnabled(), .pressed = m_pressed, .checked = m_checked};
}

void ButtonControl::Paint(HPS hps)
{
    if (Kind() == BS_PUSHBUTTON)
        PaintPushButton(hps);
    else
        PaintChoice(hps);
}

void ButtonControl::PaintPushButton(HPS hps) const
{
    RECTL rect = Bounds();
    if (HasStyle(BS_DEFAULT)) {
        painter::Outline(hps, rect, painter::kDark);
        // The default outline takes one pixel on each side, so the face and the focus outline move
        // inward with it.
        rect = rect.Inflated(-1, -1);
    }
    const RECTL label = painter::ButtonFace(hps, rect, PaintState(), Color(PP_BACKGROUNDCOLOR, SYSCLR_BUTTONMIDDLE));
    const painter::Rgb color = Color(PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT);
    painter::Text(hps, label, Text(), DT_CENTER | DT_VCENTER | DT_MNEMONIC, color, PaintState());
    if (HasFocus())
        painter::FocusOutline(hps, rect.Inflated(-painter::kBevelWidth - 1, -painter::kBevelWidth - 1),
            IsEnabled() ? color : painter::kShadow);
}

void ButtonControl::PaintChoice(HPS hps) const
{
    const std::string text = Text();
    const RECTL bounds = Bounds();
    painter::Fill(hps, bounds, Color(PP_BACKGROUNDCOLOR, SYSCLR_DIALOGBACKGROUND));

    // Without a label the mark stands in the middle and takes the focus outline itself.
    const RECTL mark = text.empty() ? bounds : painter::Strip(bounds, Direction::Left, painter::kCheckSize);
    (IsRadio() ? painter::RadioButton : painter::CheckBox)(hps, mark, PaintState());

    const RECTL label = painter::WithoutStrip(bounds, Direction::Left, painter::kCheckSize + kLabelGap);
    const painter::Rgb color = Color(PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT);
    painter::Text(hps, label, text, DT_VCENTER | DT_MNEMONIC, color, PaintState());
    if (!HasFocus())
        return;
    // The outline fits the text, not the whole room for the label, and is cut off at the window's
    // edge.
    const SIZEL size = painter::TextSize(hps, text, DT_MNEMONIC);
    const RECTL around = painter::Centered(painter::Strip(label, Direction::Left, size.cx), size).Inflated(2, 1);
    painter::FocusOutline(
        hps, text.empty() ? bounds : around.Intersected(bounds), IsEnabled() ? color : painter::kShadow);
}

} // namespace platform
