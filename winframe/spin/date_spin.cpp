/*
 * Turns a single number into the day, month and year of a spin field and back. Arrows go through
 * Moved, which works out the new number, and Wrapped, which gets the direction as well; typed text
 * goes through Parse to Value. SetText writes the date into one field or a pair of fields and then
 * reports. Without a year, FirstDay shifts the number into a leap year, so Date must add it and
 * Parse subtract it.
 */
#include "winframe/spin/date_spin.h"

#include "base/text/string.h"
#include "base/time/calendar.h"

namespace {

enum : ULONG { kDayField, kMonthField, kYearField };

constexpr ULONG kLeapYear = 4;
// The days of the three years before year 4, 3 times 365, so that value 0 is 1 January of that
// year.
constexpr ULONG kFirstDayOfLeapYear = 1095;
constexpr LONG kLastDayWithoutYear = 366;
constexpr LONG kLastDayWithYear = 0xFFFFFFF;
constexpr LONG kLongestMonth = 31;
constexpr LONG kDecember = 12;
constexpr LONG kLastYear = 1'000'000; // beyond kLastDayWithYear, and its day numbers still fit

} // namespace

void CSpinDate::SetHandle(HWND owner, USHORT dayId, USHORT monthId)
{
    constexpr ULONG kStyles = SPBS_NUMERICONLY | SPBS_JUSTCENTER;
    m_pair.Bind(Attach(owner, dayId, kStyles), Attach(owner, monthId, kStyles));
    m_withYear = false;
    SetLimits(0, kLastDayWithoutYear);
    FinishBinding(owner, monthId);
}

void CSpinDate::SetHandle(HWND owner, USHORT id)
{
    m_field = RyQueryEntryWindow(Attach(owner, id, SPBS_JUSTCENTER), id);
    SetLimits(0, kLastDayWithYear);
    FinishBinding(owner, id);
}

void CSpinDate::SetText()
{
    // A special text replaces the date: a pair shows it in the second field and leaves the first
    // empty. Otherwise value 59 without a year is day 1154, shown as 29 and 02.
    const auto special = SpecialText();
    const SDate date = Date();
    const std::string day = RyFormat("%02u", date.day);
    const std::string month = RyFormat("%02u", date.month);
    const std::string year = m_withYear ? RyFormat("%04u", date.year) : "";
    SetOnOff(!special);
    if (m_pair.IsBound()) {
        SetIfChanged(m_pair.FirstField(), special ? "" : day);
        SetIfChanged(m_pair.SecondField(), special.value_or(month));
    } else {
        SetIfChanged(m_field, special.value_or(day + m_separator + month + m_separator + year));
    }
    Report();
}

void CSpinDate::Arrow(USHORT id, LONG direction)
{
    if (m_pair.IsBound())
        Show(Wrapped(Moved(m_pair.IsFirst(id) ? kDayField : kMonthField, direction), direction));
    else if (const std::optional<ULONG> cursor = CursorOf(m_field))
        ShowKeepingSelection(m_field, Wrapped(Moved(FieldFromPos(m_withYear, *cursor), direction), direction));
}

void CSpinDate::Parse()
{
    // The pair's texts are joined so that both forms share one path. Without a year, 5 and 3 mean
    // 5 March of year 4, which gives value 64. Missing parts or numbers out of range leave the
    // value alone.
    const std::string text = m_pair.IsBound()
        ? RyWindowText(m_pair.FirstField()) + m_separator + RyWindowText(m_pair.SecondField())
        : RyWindowText(m_field);
    const std::vector<LONG> parts = ParseNumbers(text, m_separator);
    if (parts.size() <= (m_withYear ? kYearField : kMonthField))
        return;
    const LONG day = parts[kDayField];
    const LONG month = parts[kMonthField];
    const LONG year = m_withYear ? std::min(parts[kYearField], kLastYear) : kLeapYear;
    if (day >= 1 && day <= kLongestMonth && month >= 1 && month <= kDecember && year >= 1)
        Value(RyGetDays(day, month, year) - FirstDay());
}

ULONG CSpinDate::FirstDay() const
{
    return m_withYear ? 0 : kFirstDayOfLeapYear;
}

CSpinDate::SDate CSpinDate::Date() const
{
    SDate date;
    // A negative value is treated as 0, so there is a valid date even while a special text is
    // shown.
    RyDaysToDate(std::max(Value(), 0) + FirstDay(), &date.day, &date.month, &date.year);
    return date;
}

// The day of the month is kept, so a month's step is as long as the month that it leaves behind or enters.
std::int64_t CSpinDate::Moved(ULONG field, LONG direction) const
{
    const std::int64_t value = Value();
    // Below 0 there is no date to step from, so each field then moves by one.
    if (field == kDayField || value < 0)
        return value + direction;
    const SDate date = Date();
    if (field == kYearField) {
        const ULONG year = date.year + direction;
        // Year 0 does not exist; -1 marks the step below year 1 and leaves the rest to Wrapped.
        return year == 0 ? -1 : std::int64_t{RyGetDays(date.day, date.month, year)};
    }
    if (direction > 0)
        return value + RyGetDayOfMonth(date.month, date.year);
    // Going back from 15 March takes off the length of February. January has no month 0 before it,
    // so December's 31 days are used directly.
    return value - (date.month == 1 ? kLongestMonth : RyGetDayOfMonth(date.month - 1, date.year));
}
