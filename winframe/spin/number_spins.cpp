/*
 * Shows an integer as a number with a fixed count of decimals, in one field or split over two.
 * Value holds the number in its smallest units, and Factor says how many of them make a whole.
 * SetText splits the value for display, and Parse puts the typed parts together again. Arrow picks
 * a step by cursor or field and lets Wrapped settle the result.
 */
#include "winframe/spin/number_spins.h"

#include "base/text/string.h"

namespace {

constexpr ULONG kMostDecimals = 8;
constexpr ULONG kNumberStyles = SPBS_NUMERICONLY | SPBS_JUSTCENTER;

} // namespace

void CDecimalSpin::SetDecimals(ULONG decimals)
{
    if (decimals < 1 || decimals > kMostDecimals || decimals == m_decimals)
        return;
    // Read before m_decimals changes, because Rescale needs the old and the new factor.
    const LONG oldFactor = Factor();
    m_decimals = decimals;
    Rescale(Factor(), oldFactor);
    SetText();
}

std::string CDecimalSpin::WholeText() const
{
    return std::to_string(Value() / Factor());
}

std::string CDecimalSpin::FractionText() const
{
    // Padding keeps the digits in place: 1205 with factor 100 and two decimals gives "05" behind
    // "12", not "5".
    return RyFormat("%0*d", static_cast<int>(m_decimals), Value() % Factor());
}

void CSpin1::SetHandle(HWND owner, USHORT id)
{
    m_field = RyQueryEntryWindow(Attach(owner, id, kNumberStyles), id);
    FinishBinding(owner, id);
}

void CSpin1::SetText()
{
    if (const auto special = SpecialText(); special && ShowsSpecialTexts())
        SetIfChanged(m_field, *special);
    else if (Decimals() > 0 && Value() >= 0)
        SetIfChanged(m_field, WholeText() + m_separator + FractionText());
    else
        SetIfChanged(m_field, std::to_string(Value()));
    Report();
}

void CSpin1::Arrow(USHORT, LONG direction)
{
    const std::optional<ULONG> cursor = CursorOf(m_field);
    if (!cursor)
        return;
    const ULONG length = WinQueryWindowTextLength(m_field);
    // Counts the characters to the right of the cursor's digit. In "12.34" with step 1, the cursor
    // before the 3 has one behind it and moves by 10 units; before the separator it has two and
    // moves by a whole. At the very end it counts as being on the last digit.
    const ULONG charactersBehind = *cursor < length ? length - *cursor - 1 : 0;
    std::int64_t amount = std::max(Factor(), Step());
    if (charactersBehind < Decimals())
        amount = Step() == 1 ? RyPow10(charactersBehind) : Step();
    ShowKeepingSelection(m_field, Wrapped(Value() + direction * amount, direction));
}

void CSpin1::Parse()
{
    const HWND field = m_field;
    const std::string typed = RyWindowText(field);
    if (Decimals() == 0) {
        ParseInteger(typed);
        return;
    }
    const std::vector<LONG> parts = ParseNumbers(typed, m_separator);
    if (parts.empty())
        return;
    const bool hasFraction = parts.size() > 1;
    const std::size_t fractionEnd = typed.find_first_not_of("0123456789", typed.find(m_separator) + 1);
    // Has to be determined before Value is set, since that can rewrite the field and move the
    // cursor.
    const bool typingFraction = hasFraction && CursorOf(field) == std::min(fractionEnd, typed.size());
    // The fraction counts smallest units: with two decimals "1.5" becomes 105 and shows as "1.05".
    // A 3 typed behind it gives "1.053", which is 153 and shows as "1.53".
    Value(std::int64_t{parts[0]} * Factor() + (hasFraction ? parts[1] : 0));

    // The fraction is shown with leading zeros; the next digit belongs behind the one just typed.
    if (const std::string shown = RyWindowText(field); typingFraction && shown != typed) {
        const auto end = static_cast<LONG>(shown.size());
        WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(end, end), 0);
    }
}

void CSpin1::ParseInteger(std::string_view text)
{
    // The sign is cut off first and applied to the parsed number. A lone minus yields no number
    // and keeps the old value.
    const bool negative = text.starts_with('-');
    const std::vector<LONG> parts = ParseNumbers(text.substr(negative), m_separator);
    if (!parts.empty())
        Value(negative ? -parts[0] : parts[0]);
}

void CSpin2::SetHandle(HWND owner, USHORT wholeId, USHORT fractionId, HWND companion)
{
    m_pair.Bind(Attach(owner, wholeId, kNumberStyles), Attach(owner, fractionId, kNumberStyles));
    m_pair.SetCompanion(companion);
    FinishBinding(owner, fractionId);
}

void CSpin2::SetText()
{
    const auto special = SpecialText();
    SetOnOff(!special);
    SetIfChanged(m_pair.FirstField(), special ? "" : WholeText());
    SetIfChanged(m_pair.SecondField(), special ? *special : FractionText());
    Report();
}

void CSpin2::Arrow(USHORT id, LONG direction)
{
    const std::int64_t value = Value();
    std::int64_t result = value + direction * Factor();
    if (!m_pair.IsFirst(id)) {
        // The fraction's arrows go to the next multiple of the step: with step 5, 107 goes up to
        // 110 or down to 105, and 105 goes down to 100. The double remainder stays positive for
        // negative values, so -3 goes up to 0 and down to -5.
        const std::int64_t remainder = (value % Step() + Step()) % Step();
        result = direction > 0 ? value - remainder + Step() : value - (remainder ? remainder : Step());
    }
    Show(Wrapped(result, direction));
}

void CSpin2::Parse()
{
    const std::vector<LONG> whole = ParseNumbers(RyWindowText(m_pair.FirstField()), '\0');
    const std::vector<LONG> fraction = ParseNumbers(RyWindowText(m_pair.SecondField()), '\0');
    // Both fields must hold a number, or the value stays. With factor 100, 12 and 05 give 1205.
    if (!whole.empty() && !fraction.empty())
        Value(std::int64_t{whole[0]} * Factor() + fraction[0]);
}
