#include "winframe/spin/spin.h"

#include "base/text/string.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t kLongestOffText = 31;
constexpr ULONG kFieldWidth = 3; // two digits and a separator
constexpr std::int64_t kLargest = std::numeric_limits<LONG>::max();

bool IsSpecial(std::int64_t value)
{
    return value == kSpinOff || value == kSpinNotSet;
}

bool StartsWithDigit(std::string_view text)
{
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

} // namespace

void CSpin::Value(std::int64_t value)
{
    value = std::min<std::int64_t>(value, m_maximum);
    if (!IsSpecial(value))
        value = std::max<std::int64_t>(value, m_minimum);
    if (value == m_value)
        return;
    if (!IsSpecial(value)) {
        value -= value % m_step;
        if (value < m_minimum)
            value = std::min<std::int64_t>(value + m_step, m_maximum);
    }
    Show(static_cast<LONG>(value));
}

void CSpin::SetLimits(LONG minimum, LONG maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
}

void CSpin::SetOffText(const char* text)
{
    m_offText = std::string_view(text ? text : kDefaultOffText).substr(0, kLongestOffText);
}

ULONG CSpin::FieldFromPos(bool threeParts, ULONG position)
{
    return std::min<ULONG>(position / kFieldWidth, threeParts ? 2 : 1);
}

LONG CSpin::ArrowDirection(USHORT code)
{
    switch (code) {
    case SPBN_UPARROW: return 1;
    case SPBN_DOWNARROW: return -1;
    default: return 0;
    }
}

void CSpin::Ctrl(USHORT id, USHORT code, MPARAM)
{
    if (const LONG direction = ArrowDirection(code))
        Arrow(id, direction);
    else if (IsEdit(code))
        Parse();
}

HWND CSpin::Attach(HWND owner, USHORT id, ULONG styles)
{
    const HWND spinButton = WinWindowFromID(owner, id);
    WinSetWindowBits(spinButton, QWL_STYLE, styles, styles);
    RySetWindowPtr(spinButton, static_cast<CRySpinObject*>(this));
    return spinButton;
}

void CSpin::FinishBinding(HWND owner, USHORT id)
{
    m_owner = NULLHANDLE;
    Show(kSpinNotSet);
    m_owner = owner;
    m_id = id;
}

std::optional<std::string> CSpin::SpecialText() const
{
    if (!IsSpecial(m_value))
        return std::nullopt;
    return m_value == kSpinOff ? m_offText : "???";
}

void CSpin::Rescale(LONG newFactor, LONG oldFactor)
{
    const auto scaled = [=](std::int64_t number) {
        return static_cast<LONG>(std::clamp(number * newFactor / oldFactor, -kLargest, kLargest));
    };
    m_maximum = scaled(m_maximum);
    if (m_value > 0)
        m_value = scaled(m_value);
}

LONG CSpin::Wrapped(std::int64_t result, LONG direction) const
{
    if (direction > 0 && result > m_maximum)
        return m_offAllowed ? kSpinOff : m_minimum;
    if (direction < 0 && m_value == kSpinOff)
        return m_maximum;
    if (direction < 0 && result < m_minimum)
        return m_offAllowed ? kSpinOff : m_maximum - m_maximum % m_step;
    return static_cast<LONG>(std::clamp<std::int64_t>(result, m_minimum, std::max(m_minimum, m_maximum)));
}

void CSpin::Show(LONG value)
{
    m_value = value;
    SetText();
}

void CSpin::ShowKeepingSelection(HWND field, LONG value)
{
    const MRESULT selection = WinSendMsg(field, EM_QUERYSEL, 0, 0);
    Show(value);
    WinSendMsg(field, EM_SETSEL, selection, 0);
}

void CSpin::SetIfChanged(HWND field, const std::string& text)
{
    if (!field || RyWindowText(field) == text)
        return;
    m_settingText = true;
    WinSetWindowText(field, text.c_str());
    m_settingText = false;
}

void CSpin::Report() const
{
    if (m_owner)
        WinSendMsg(m_owner, WM_CONTROL, MPFROM2SHORT(m_id, RYSPN_VALUE), MPFROMLONG(m_value));
}

std::optional<ULONG> CSpin::CursorOf(HWND field)
{
    const MRESULT selection = WinSendMsg(field, EM_QUERYSEL, 0, 0);
    if (SHORT2FROMMR(selection) - SHORT1FROMMR(selection) > 1)
        return std::nullopt;
    return SHORT1FROMMR(selection);
}

std::vector<LONG> CSpin::ParseNumbers(std::string_view text, char separator)
{
    std::vector<LONG> numbers;
    while (true) {
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        if (!StartsWithDigit(text))
            return numbers;
        std::int64_t number = 0;
        for (; StartsWithDigit(text); text.remove_prefix(1))
            number = std::min(number * 10 + (text.front() - '0'), kLargest);
        numbers.push_back(static_cast<LONG>(number));
        if (!text.starts_with(separator))
            return numbers;
        text.remove_prefix(1);
    }
}

HWND RyQueryEntryWindow(HWND spinButton, USHORT id)
{
    const HWND field = WinWindowFromID(spinButton, id);
    return field ? field : WinQueryWindow(spinButton, QW_TOP);
}

ULONG RyPow10(ULONG exponent)
{
    ULONG power = 1;
    for (; exponent > 0; --exponent)
        power *= 10;
    return power;
}

std::string RyQuerySpinNotifyName(ULONG code)
{
    constexpr const char* kNames[] = {"SPBN_UPARROW", "SPBN_DOWNARROW", "SPBN_ENDSPIN", "SPBN_CHANGE", "SPBN_SETFOCUS",
        "SPBN_KILLFOCUS", "SPBN_Change"};
    const ULONG index = code - SPBN_UPARROW;
    return index < std::size(kNames) ? RyFormat("%-14s", kNames[index]) : RyFormat(" Notify = %04X", code);
}
