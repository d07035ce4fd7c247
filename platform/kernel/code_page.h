// Code page 850, the encoding of all text inside the program: a literal for UTF-8 sources, conversions, case mapping.
#pragma once

#include "platform/kernel/types.h"

#include <optional>
#include <string>
#include <string_view>

struct COUNTRYCODE {
    ULONG country;  // 0: the user's
    ULONG codepage; // 0: the program's
};

// Upper-cases in place. Any code page but 0 and 850 is ERROR_INVALID_PARAMETER.
APIRET DosMapCase(ULONG length, const COUNTRYCODE* country, char* text);

namespace platform {

inline constexpr ULONG kCodePage = 850;
inline constexpr char kUpTriangle = '\x1E';
inline constexpr char kDownTriangle = '\x1F';

inline constexpr char16_t kUpperHalfOfCp850[128] = {0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592,
    0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588,
    0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA,
    0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// The character that a byte stands for. Control bytes other than the two triangles stay as they are.
constexpr char32_t ToUnicode(char character)
{
    if (character == kUpTriangle)
        return U'▲';
    if (character == kDownTriangle)
        return U'▼';
    auto byte = static_cast<BYTE>(character);
    return byte < 0x80 ? byte : kUpperHalfOfCp850[byte - 0x80];
}

// Nothing when the code page lacks the character.
constexpr std::optional<char> FromUnicode(char32_t character)
{
    if (character < 0x80)
        return static_cast<char>(character);
    for (int byte = kUpTriangle; byte <= 0xFF; ++byte) {
        if (ToUnicode(static_cast<char>(byte)) == character)
            return static_cast<char>(byte);
    }
    return std::nullopt;
}

// Takes the first character off a text that is not empty. A malformed sequence yields U+FFFD.
constexpr char32_t TakeUtf8Character(std::string_view& text)
{
    constexpr char32_t kMalformed = 0xFFFD;
    constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, 0x10000};
    auto lead = static_cast<BYTE>(text.front());
    text.remove_prefix(1);
    if (lead < 0xC0)
        return lead < 0x80 ? lead : kMalformed;

    int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kMalformed;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character < kSmallestOfLength[following] ? kMalformed : character;
}

std::string ToUtf8(std::string_view text);

// A character that the code page lacks becomes '?'.
std::string FromUtf8(std::string_view utf8);

char ToUpper(char character);
std::string ToUpper(std::string_view text);
bool EqualIgnoringCase(std::string_view left, std::string_view right);

template <std::size_t Size>
struct Cp850Literal {
    // A character that the code page lacks stops the compilation.
    consteval Cp850Literal(const char (&source)[Size])
    {
        std::string_view utf8(source, Size - 1);
        for (char* next = text; !utf8.empty(); ++next)
            *next = FromUnicode(TakeUtf8Character(utf8)).value();
    }

    char text[Size]{};
};

} // namespace platform

// "Schließen"_cp850 is that text in code page 850, with static storage.
template <platform::Cp850Literal Literal>
constexpr const char* operator""_cp850()
{
    return Literal.text;
}
