// A text buffer with printf-style formatting. Error texts are thrown as this type.
#pragma once

#include "base/containers/mem.h"

#include <cstdarg>
#include <string>
#include <string_view>

// Length() counts the terminating NUL; View() does not. Arguments may point into the string itself.
class CString : public CMem {
public:
    CString() = default;
    // The text as it stands; null gives an empty string.
    CString(const char* text);
    explicit CString(std::string_view text);

    // A template only so that a text without arguments picks the constructor above.
    template <typename = void>
    [[gnu::format(printf, 2, 3)]] CString(const char* format, ...)
    {
        std::va_list arguments;
        va_start(arguments, format);
        VAddF(format, arguments);
        va_end(arguments);
    }

    // Both texts, either of which may be null, one after the other.
    static CString Join(const char* first, const char* second);

    // Never null.
    const char* Text() const;
    std::string_view View() const;
    bool IsEmpty() const { return View().empty(); }

    [[gnu::format(printf, 2, 3)]] void SetF(const char* format, ...);
    [[gnu::format(printf, 2, 0)]] void VSetF(const char* format, std::va_list arguments);

    // These append and return the offset of the new text.
    [[gnu::format(printf, 2, 3)]] ULONG AddF(const char* format, ...);
    [[gnu::format(printf, 2, 0)]] ULONG VAddF(const char* format, std::va_list arguments);
    ULONG Add(std::string_view text) { return Add(text.data(), text.size()); }
    // With no source or no bytes nothing changes and the result is Length().
    ULONG Add(const void* source, std::size_t count);
    // The text in front of its first character from the set. Appends nothing and returns 0 when there is none.
    ULONG AddUntil(const char* text, const char* set);

private:
    ULONG Append(std::string_view text);
};

// The bytes that the formatted text needs, its NUL included. Leaves `arguments` usable.
[[gnu::format(printf, 1, 0)]] ULONG RyGetSPrintfSize(const char* format, std::va_list arguments);

[[gnu::format(printf, 1, 2)]] std::string RyFormat(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string RyVFormat(const char* format, std::va_list arguments);

// Decimal, with the separator (unless 0) between groups of three digits.
std::string RyGroupDigits(std::uint64_t value, char separator);
// Puts blanks in front of a text that is shorter than the width.
std::string RyRightJustify(std::string text, std::size_t width);
