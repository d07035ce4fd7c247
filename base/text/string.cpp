/*
 * Keeps a text with its NUL in a byte buffer and supplies the formatting, digit grouping and
 * padding functions. The adding methods end in Append, which puts new text in front of the NUL.
 * The setting methods format into a fresh string and swap it in.
 */
#include "base/text/string.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

CString::CString(const char* text)
{
    if (text)
        Append(text);
}

CString::CString(std::string_view text)
{
    Append(text);
}

CString CString::Join(const char* first, const char* second)
{
    return CString("%s%s", first ? first : "", second ? second : "");
}

const char* CString::Text() const
{
    return Length() ? reinterpret_cast<const char*>(Data()) : "";
}

std::string_view CString::View() const
{
    std::string_view text(Text(), Length());
    // Bytes added through the base class may leave the buffer without a NUL, so the last byte is
    // dropped only if it is one.
    return text.ends_with('\0') ? text.substr(0, text.size() - 1) : text;
}

void CString::SetF(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    VSetF(format, arguments);
    va_end(arguments);
}

void CString::VSetF(const char* format, std::va_list arguments)
{
    // The old text stays intact until the swap, so an argument may point into it.
    CString text;
    text.VAddF(format, arguments);
    Swap(text);
}

ULONG CString::AddF(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    ULONG offset = VAddF(format, arguments);
    va_end(arguments);
    return offset;
}

ULONG CString::VAddF(const char* format, std::va_list arguments)
{
    return Append(RyVFormat(format, arguments));
}

ULONG CString::Add(const void* source, std::size_t count)
{
    if (!source || count == 0)
        return Length();
    std::string_view text(static_cast<const char*>(source), count);
    // The count may include the source's NUL; it is dropped because Append takes care of
    // termination.
    return Append(text.ends_with('\0') ? text.substr(0, count - 1) : text);
}

ULONG CString::AddUntil(const char* text, const char* set)
{
    const char* end = std::strpbrk(text, set);
    return end ? Append({text, end}) : 0;
}

ULONG CString::Append(std::string_view text)
{
    // The offset is where the NUL stands, so inserting there pushes it back: "ab" plus "cd" grows
    // from 3 to 5 bytes. Only a buffer without a NUL, such as an empty one, gets a new one.
    auto offset = static_cast<ULONG>(View().size());
    bool terminated = offset < Length();
    Insert(offset, text.data(), text.size());
    if (!terminated)
        *AddSize(1) = '\0';
    return offset;
}

ULONG RyGetSPrintfSize(const char* format, std::va_list arguments)
{
    std::va_list copy;
    // vsnprintf uses up the list it is given, and RyVFormat needs the original for its second
    // pass.
    va_copy(copy, arguments);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A failed format counts as length 0, which leaves room for the NUL alone.
    return static_cast<ULONG>(std::max(length, 0)) + 1;
}

std::string RyFormat(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = RyVFormat(format, arguments);
    va_end(arguments);
    return text;
}

std::string RyVFormat(const char* format, std::va_list arguments)
{
    std::string text(RyGetSPrintfSize(format, arguments) - 1, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string RyGroupDigits(std::uint64_t value, char separator)
{
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(value);
    // Working from the right keeps the earlier positions valid: 1234567 gets separators at 4 and
    // then at 1, giving "1,234,567".
    for (std::size_t end = text.size(); separator && end > kGroup; end -= kGroup)
        text.insert(end - kGroup, 1, separator);
    return text;
}

std::string RyRightJustify(std::string text, std::size_t width)
{
    // The minimum keeps the subtraction from wrapping when the text is longer than the width.
    text.insert(0, width - std::min(width, text.size()), ' ');
    return text;
}
