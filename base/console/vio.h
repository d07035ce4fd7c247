// Text output at a position of a character-mode screen. A text without arguments is written as it stands.
#pragma once

#include "base/text/string.h"

struct STextRect {
    ULONG row;
    ULONG column;
    ULONG rows;
    ULONG columns;
};

// Flows the text into the rectangle row by row and blanks the rest. Returns the number of rows written.
ULONG RyVioWrtText(const STextRect* rect, const char* text, ULONG length);

// These return the length of the text. The formatting ones are templates only to lose against the plain ones.
ULONG RyVioWrtCharStrAt(const STextRect* rect, const char* text);
ULONG RyVioWrtCharStr(ULONG row, ULONG column, const char* text);

template <typename = void>
[[gnu::format(printf, 2, 3)]] ULONG RyVioWrtCharStrAt(const STextRect* rect, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = RyVFormat(format, arguments);
    va_end(arguments);
    return RyVioWrtCharStrAt(rect, text.c_str());
}

template <typename = void>
[[gnu::format(printf, 3, 4)]] ULONG RyVioWrtCharStr(ULONG row, ULONG column, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = RyVFormat(format, arguments);
    va_end(arguments);
    return RyVioWrtCharStr(row, column, text.c_str());
}
