#include "winframe/spin/time_spin.h"

#include "base/text/string.h"
#include "base/time/calendar.h"

namespace {

constexpr LONG kSecondsPerField[] = {kSecondsPerHour, kSecondsPerMinute, 1};

} // namespace

CSpinTime::CSpinTime()
{
    SetLimits(0, kSecondsPerDay - 1);
}

void CSpinTime::SetHandle(HWND owner, USHORT id)
{
    m_field = RyQueryEntryWindow(Attach(owner, id, SPBS_JUSTCENTER), id);
    FinishBinding(owner, id);
}

void CSpinTime::SetText()
{
    ULONG hours = 0;
    ULONG minutes = 0;
    ULONG seconds = 0;
    RySplitSeconds(std::max(Value(), 0), &hours, &minutes, &seconds);
    std::string text = RyFormat("%02u%c%02u%c", hours, m_separator, minutes, m_separator);
    if (m_withSeconds)
        text += RyFormat("%02u", seconds);
    SetIfChanged(m_field, SpecialText().value_or(text));
    Report();
}

void CSpinTime::Arrow(USHORT, LONG direction)
{
    if (const std::optional<ULONG> cursor = CursorOf(m_field))
        ShowKeepingSelection(m_field, Moved(kSecondsPerField[FieldFromPos(m_withSeconds, *cursor)], direction));
}

void CSpinTime::Parse()
{
    const std::vector<LONG> parts = ParseNumbers(RyWindowText(m_field), m_separator);
    const std::size_t fields = m_withSeconds ? 3 : 2;
    if (parts.size() < fields)
        return;
    std::int64_t seconds = 0;
    for (std::size_t field = 0; field < fields; ++field)
        seconds += std::int64_t{parts[field]} * kSecondsPerField[field];
    Value(seconds);
}

// Wrapping from one limit to the other keeps the smaller fields.
LONG CSpinTime::Moved(LONG increment, LONG direction) const
{
    if (direction < 0 && Value() == kSpinOff)
        return Maximum();
    std::int64_t result = std::int64_t{Value()} + direction * increment;
    if (result >= Minimum() && result <= Maximum())
        return static_cast<LONG>(result);
    if (IsOffAllowed() || (direction > 0) == (result < Minimum()))
        return kSpinOff;
    result = direction > 0 ? Minimum() + result % increment : result + (Maximum() - result) / increment * increment;
    return static_cast<LONG>(std::clamp<std::int64_t>(result, Minimum(), Maximum()));
}
