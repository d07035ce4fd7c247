#include "platform/controls/internal/spin_button_control.h"

#include "platform/controls/entry_field.h"
#include "platform/controls/internal/windows.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace platform {

using painter::Direction;

namespace {

constexpr std::string_view kNumericCharacters = "0123456789-,.";
constexpr LONG kArrowWidth = 15;

} // namespace

MRESULT SpinButtonControl::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK: Press(MousePoint(mp1)); return true;
    case WM_MOUSEMOVE: Follow(MousePoint(mp1)); break;
    case WM_TIMER: Repeat(); return 0;
    case WM_BUTTON1UP: Release(); return true;
    case SPBM_SETLIMITS:
        if (!SetLimits(LONGFROMMP(mp1), LONGFROMMP(mp2)))
            return false;
        ShowValue(std::clamp(TypedValue().value_or(m_value), m_lower, m_upper));
        return true;
    case SPBM_QUERYVALUE: return QueryValue(PointerFromMp<void>(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
    case SPBM_SETCURRENTVALUE: ShowValue(LONGFROMMP(mp1)); return IsInRange(LONGFROMMP(mp1));
    case SPBM_SETMASTER: m_master = HWNDFROMMP(mp1); return true;
    }
    return FieldHost::Handle(message, mp1, mp2);
}

bool SpinButtonControl::Create(const void* controlData, const CREATESTRUCT&)
{
    const auto data = controlData ? *static_cast<const SPBCDATA*>(controlData) : SPBCDATA{};
    SetLimits(data.lUpperLimit, data.lLowerLimit);
    m_value = m_lower;
    if (!CreateField(Id(), HasLimits() ? std::to_string(m_value).c_str() : ""))
        return false;
    if (data.ulTextLimit)
        WinSendMsg(Field(), EM_SETTEXTLIMIT, data.ulTextLimit, 0);
    return true;
}

void SpinButtonControl::Paint(HPS hps)
{
    PaintWell(hps, Bounds());
    if (!HasStyle(SPBS_MASTER))
        return;
    for (Step step : {kUp, kDown}) {
        painter::ArrowButton(hps, ArrowRect(step), step == kUp ? Direction::Up : Direction::Down,
            {.disabled = !IsEnabled(), .pressed = m_heldArrow == step && m_onHeldArrow});
    }
}

void SpinButtonControl::Resized()
{
    const RECTL inside = Bounds().Inflated(-painter::kBevelWidth, -painter::kBevelWidth);
    PlaceWindow(Field(), painter::WithoutStrip(inside, Direction::Right, HasStyle(SPBS_MASTER) ? kArrowWidth : 0));
}

void SpinButtonControl::FocusChanged(bool gained)
{
    FieldHost::FocusChanged(gained);
    Notify(gained ? SPBN_SETFOCUS : SPBN_KILLFOCUS);
}

bool SpinButtonControl::Key(const KeyEvent& key)
{
    if ((key.virtualKey != VK_UP && key.virtualKey != VK_DOWN) || key.Alt() || !IsEnabled())
        return FieldHost::Key(key);
    if (key.IsDown())
        Spin(key.virtualKey == VK_UP ? kUp : kDown);
    else
        Notify(SPBN_ENDSPIN);
    return true;
}

ULONG SpinButtonControl::FieldStyle() const
{
    return HasStyle(SPBS_JUSTCENTER) ? ES_CENTER : ES_LEFT;
}

bool SpinButtonControl::Accepts(char character) const
{
    return !HasStyle(SPBS_NUMERICONLY) || kNumericCharacters.find(character) != kNumericCharacters.npos;
}

std::optional<LONG> SpinButtonControl::TypedValue() const
{
    const std::string& text = FieldText();
    LONG value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool SpinButtonControl::SetLimits(LONG upper, LONG lower)
{
    if (upper < lower)
        return false;
    m_upper = upper;
    m_lower = lower;
    return true;
}

// The text is selected, so that typing replaces it.
void SpinButtonControl::ShowValue(LONG value)
{
    m_value = value;
    const std::string text = std::to_string(value);
    WinSetWindowText(Field(), text.c_str());
    WinSendMsg(Field(), EM_SETSEL, MPFROM2SHORT(0, static_cast<LONG>(text.size())), 0);
}

bool SpinButtonControl::QueryValue(void* result, USHORT size, USHORT update)
{
    const std::optional<LONG> typed = TypedValue();
    const bool valid = typed && IsInRange(*typed);
    if (valid && update != SPBQ_DONOTUPDATE)
        m_value = *typed;
    else if (!valid && update == SPBQ_ALWAYSUPDATE)
        ShowValue(m_value);

    if (result && size > 0)
        WinQueryWindowText(Field(), size, static_cast<char*>(result));
    else if (result)
        *static_cast<LONG*>(result) = TypedValue().value_or(m_value);
    return valid;
}

// The value wraps round at the limits. From outside the range, the first step leads to the limit it enters by.
void SpinButtonControl::Spin(Step step)
{
    if (!Notify(step == kUp ? SPBN_UPARROW : SPBN_DOWNARROW) || !HasLimits())
        return;
    const LONG value = TypedValue().value_or(m_value);
    const LONG first = step == kUp ? m_lower : m_upper;
    const LONG last = step == kUp ? m_upper : m_lower;
    ShowValue(IsInRange(value) && value != last ? value + step : first);
}

std::shared_ptr<SpinButtonControl> SpinButtonControl::Target() const
{
    auto focused = From<SpinButtonControl>(WinQueryFocus(HWND_DESKTOP));
    return focused && focused->m_master == Window() ? focused : From<SpinButtonControl>(Window());
}

RECTL SpinButtonControl::ArrowRect(Step step) const
{
    const RECTL inside = Bounds().Inflated(-painter::kBevelWidth, -painter::kBevelWidth);
    const RECTL arrows = painter::Strip(inside, Direction::Right, HasStyle(SPBS_MASTER) ? kArrowWidth : 0);
    return (step == kUp ? painter::Strip : painter::WithoutStrip)(arrows, Direction::Up, arrows.Height() / 2);
}

SpinButtonControl::Step SpinButtonControl::ArrowAt(POINTL point) const
{
    return ArrowRect(kUp).Contains(point) ? kUp : ArrowRect(kDown).Contains(point) ? kDown : kNone;
}

void SpinButtonControl::Press(POINTL point)
{
    const auto target = Target();
    target->TakeFocus();
    m_heldArrow = ArrowAt(point);
    if (m_heldArrow == kNone || !IsAlive())
        return;
    m_onHeldArrow = true;
    m_hold.BeginRepeating();
    Invalidate();
    target->Spin(m_heldArrow);
}

void SpinButtonControl::Follow(POINTL point)
{
    const bool onArrow = m_heldArrow != kNone && ArrowAt(point) == m_heldArrow;
    if (std::exchange(m_onHeldArrow, onArrow) != onArrow)
        Invalidate();
}

void SpinButtonControl::Repeat()
{
    m_hold.Repeat();
    if (m_heldArrow != kNone && m_onHeldArrow && IsEnabled())
        Target()->Spin(m_heldArrow);
}

void SpinButtonControl::Release()
{
    m_hold.End();
    if (std::exchange(m_heldArrow, kNone) == kNone)
        return;
    Invalidate();
    Target()->Notify(SPBN_ENDSPIN);
}

} // namespace platform
