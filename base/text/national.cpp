/*
 * Turns numbers, amounts, dates and times into text by the user's national settings. Load fills
 * the settings from the profile; the Format functions build a string from them and hand it to
 * Deliver, which copies it into the caller's buffer. Amounts of money travel as thousandths, which
 * MoneyText splits into a whole part and a fraction. The helpers for these two parts also serve
 * FormatCurrency and FormatFraction, and each sets the currency symbol only on its own side.
 */
#include "base/text/national.h"

#include "base/profile/profile.h"
#include "base/text/string.h"
#include "base/text/text_functions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr ULONG kThousand = 1000;
constexpr ULONG kNoon = 12;
constexpr int kFractionDigitsMask = 3;

enum CurrencyPosition : char { kBefore = '0', kAfter = '1', kBeforeWithBlank = '2', kAfterWithBlank = '3' };
enum DateOrder : char { kMonthDayYear = '0', kYearMonthDay = '2', kYearDayMonth = '3' };

bool IsOn(const char* setting)
{
    return setting[0] == '1';
}

std::string Number(ULONG value, int digits)
{
    return RyFormat("%0*u", digits, value);
}

char* Deliver(std::span<char> buffer, const std::string& text, ULONG* length)
{
    // The length stored is that of the text after any cut, without the NUL.
    ULONG copied = RyCopyString(buffer, text);
    if (length)
        *length = copied;
    return buffer.data();
}

std::string WholeText(const SNationalSettings& settings, std::uint64_t whole, ULONG width)
{
    std::string text;
    if (settings.iCurrency[0] == kBefore || settings.iCurrency[0] == kBeforeWithBlank)
        text = settings.sCurrency;
    if (settings.iCurrency[0] == kBeforeWithBlank)
        text += ' ';
    // With iLzero off a whole part of 0 prints no digit, so 500 thousandths become ".50" with two
    // digits and a point.
    if (whole != 0)
        text += RyRightJustify(RyGroupDigits(whole, settings.sThousand[0]), width);
    else if (IsOn(settings.iLzero))
        text += '0';
    // Digits were already padded behind a leading symbol, so this matters only for a whole part of
    // 0.
    return RyRightJustify(text, width);
}

std::string FractionText(const SNationalSettings& settings, ULONG thousandths)
{
    // The mask turns the digit character into a count: '2' is 0x32 and gives 2, an empty setting
    // gives 0. The rest is cut, not rounded, so 239 becomes "23". The value must be below 1000, as
    // Number pads to three digits but does not shorten.
    std::string text = Number(thousandths, 3).substr(0, settings.iDigits[0] & kFractionDigitsMask);
    if (settings.iCurrency[0] == kAfterWithBlank)
        text += ' ';
    if (settings.iCurrency[0] == kAfter || settings.iCurrency[0] == kAfterWithBlank)
        text += settings.sCurrency;
    return text;
}

std::string MoneyText(const SNationalSettings& settings, std::uint64_t thousandths, ULONG width)
{
    // The width covers the whole part only. With "$" in front, "," and "." as separators and two
    // digits, 1234567 becomes "$1,234" + "." + "56".
    std::string text = WholeText(settings, thousandths / kThousand, width);
    if (settings.sDecimal[0])
        text += settings.sDecimal[0];
    return text + FractionText(settings, static_cast<ULONG>(thousandths % kThousand));
}

// Truncates, but not where the product falls short of a whole number only because 2.01 has no exact binary form.
std::uint64_t ToThousandths(double amount)
{
    constexpr double kTolerance = 1 + 1e-15;
    constexpr double kLargest = 1e18;
    // Zero, negative and NaN amounts fail the comparison and give 0. The cap keeps the cast within
    // 64 bits. 2.01 * 1000 lies just below 2010 and is lifted to it, while 1.2345 still gives
    // 1234.
    return amount > 0 ? static_cast<std::uint64_t>(std::min(amount * kThousand * kTolerance, kLargest)) : 0;
}

} // namespace

void CRyNational::Load()
{
    // The constructor sets the fields only through this list, so one left out would keep whatever
    // its memory held. Each span brings its array's size as the limit for the query.
    const std::pair<const char*, std::span<char>> fields[] = {{"iCountry", iCountry}, {"iDate", iDate},
        {"iCurrency", iCurrency}, {"iDigits", iDigits}, {"iTime", iTime}, {"iLzero", iLzero}, {"s1159", s1159},
        {"s2359", s2359}, {"sCurrency", sCurrency}, {"sThousand", sThousand}, {"sDecimal", sDecimal}, {"sDate", sDate},
        {"sTime", sTime}, {"sList", sList}, {"iMeasurement", iMeasurement}};
    for (const auto& [key, field] : fields)
        RyQueryProfileText(HINI_USERPROFILE, "PM_National", key, field.data(), static_cast<ULONG>(field.size()));
}

char* CRyNational::FormatNumber(Buffer buffer, ULONG value, ULONG width, ULONG* length) const
{
    return Deliver(buffer, RyRightJustify(RyGroupDigits(value, sThousand[0]), width), length);
}

char* CRyNational::FormatCurrency(Buffer buffer, ULONG whole, ULONG width, ULONG* length) const
{
    return Deliver(buffer, WholeText(*this, whole, width), length);
}

char* CRyNational::FormatFraction(Buffer buffer, ULONG thousandths, ULONG* length) const
{
    return Deliver(buffer, FractionText(*this, thousandths), length);
}

char* CRyNational::FormatMoney(Buffer buffer, ULONG thousandths, ULONG width, ULONG* length) const
{
    return Deliver(buffer, MoneyText(*this, thousandths, width), length);
}

char* CRyNational::FormatMoney(Buffer buffer, double amount, ULONG width, ULONG* length) const
{
    return Deliver(buffer, MoneyText(*this, ToThousandths(amount), width), length);
}

char* CRyNational::FormatDate(Buffer buffer, ULONG day, ULONG month, ULONG year, ULONG* length) const
{
    // A digit count of 1 means no padding: the day 5 is "05" with iLzero on, else "5".
    std::string dayText = Number(day, IsOn(iLzero) ? 2 : 1);
    std::string monthText = Number(month, IsOn(iLzero) ? 2 : 1);
    std::string yearText = Number(year, IsOn(iLzero) ? 4 : 1);
    auto inOrder = [&](const std::string& first, const std::string& second, const std::string& third) {
        return Deliver(buffer, first + sDate + second + sDate + third, length);
    };
    switch (iDate[0]) {
    case kMonthDayYear: return inOrder(monthText, dayText, yearText);
    case kYearMonthDay: return inOrder(yearText, monthText, dayText);
    case kYearDayMonth: return inOrder(yearText, dayText, monthText);
    // Any other setting, an empty one included, puts the day first.
    default: return inOrder(dayText, monthText, yearText);
    }
}

char* CRyNational::FormatDate(Buffer buffer, const DATETIME* date, ULONG* length) const
{
    return FormatDate(buffer, date->day, date->month, date->year, length);
}

char* CRyNational::FormatTime(
    Buffer buffer, ULONG hours, ULONG minutes, ULONG seconds, ULONG* length, bool force24) const
{
    std::string rest = sTime + Number(minutes, 2);
    if (seconds != kNoSeconds)
        rest += sTime + Number(seconds, 2);
    // The 24-hour form has two hour digits whatever iLzero says.
    if (force24 || IsOn(iTime))
        return Deliver(buffer, Number(hours, 2) + rest, length);

    // Hours 0 and 12 both show as 12 and differ only in the suffix, s1159 or s2359; 15 shows as 3.
    ULONG shown = hours % kNoon ? hours % kNoon : kNoon;
    return Deliver(buffer, Number(shown, IsOn(iLzero) ? 2 : 1) + rest + ' ' + (hours < kNoon ? s1159 : s2359), length);
}

char* CRyNational::FormatTime(Buffer buffer, const DATETIME* time, ULONG* length, bool force24) const
{
    return FormatTime(buffer, time->hours, time->minutes, time->seconds, length, force24);
}
