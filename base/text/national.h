// The user's national settings, and numbers, amounts, dates and times formatted with them.
#pragma once

#include "platform/kernel/dos.h"

#include <span>

// The values of "PM_National" in the user profile, as text. A missing one is empty.
struct SNationalSettings {
    char iCountry[4];
    char iDate[4];
    char iCurrency[4];
    char iDigits[4];
    char iTime[4];
    char iLzero[4];
    char s1159[4];
    char s2359[4];
    char sCurrency[6];
    char sThousand[4];
    char sDecimal[4];
    char sDate[4];
    char sTime[4];
    char sList[4];
    char iMeasurement[4];
};

// Every Format function returns its buffer and stores the text's length if asked. What does not fit is cut off.
// A width right-justifies with blanks.
class CRyNational : public SNationalSettings {
public:
    using Buffer = std::span<char>;
    static constexpr ULONG kNoSeconds = 0xFFFFFFFF;

    CRyNational() { Load(); }
    void Load();

    char* FormatNumber(Buffer buffer, ULONG value, ULONG width = 0, ULONG* length = nullptr) const;
    // The whole part of an amount, behind a leading currency symbol.
    char* FormatCurrency(Buffer buffer, ULONG whole, ULONG width = 0, ULONG* length = nullptr) const;
    // The fraction of an amount, in front of a trailing currency symbol.
    char* FormatFraction(Buffer buffer, ULONG thousandths, ULONG* length = nullptr) const;
    char* FormatMoney(Buffer buffer, ULONG thousandths, ULONG width = 0, ULONG* length = nullptr) const;
    char* FormatMoney(Buffer buffer, double amount, ULONG width = 0, ULONG* length = nullptr) const;

    char* FormatDate(Buffer buffer, ULONG day, ULONG month, ULONG year, ULONG* length = nullptr) const;
    char* FormatDate(Buffer buffer, const DATETIME* date, ULONG* length = nullptr) const;
    char* FormatTime(
        Buffer buffer, ULONG hours, ULONG minutes, ULONG seconds, ULONG* length = nullptr, bool force24 = false) const;
    char* FormatTime(Buffer buffer, const DATETIME* time, ULONG* length = nullptr, bool force24 = false) const;
};
