#include "platform/kernel/code_page.h"

#include "platform/kernel/errors.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// A letter whose capital the code page lacks stays as it is.
constexpr auto kUpperCase = [] {
    constexpr char32_t kCaseDistance = U'a' - U'A';
    std::array<char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        char32_t letter = ToUnicode(static_cast<char>(byte));
        bool isSmall = (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷');
        table[byte] = isSmall ? *FromUnicode(letter - kCaseDistance) : static_cast<char>(byte);
    }
    return table;
}();

// No character of the code page needs more than three bytes.
void AppendUtf8(std::string& utf8, char32_t character)
{
    auto continuation = [character](int shift) { return static_cast<char>(0x80 | (character >> shift & 0x3F)); };
    if (character < 0x80)
        utf8 += static_cast<char>(character);
    else if (character < 0x800)
        utf8 += {static_cast<char>(0xC0 | character >> 6), continuation(0)};
    else
        utf8 += {static_cast<char>(0xE0 | character >> 12), continuation(6), continuation(0)};
}

} // namespace

std::string ToUtf8(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (char character : text)
        AppendUtf8(utf8, ToUnicode(character));
    return utf8;
}

std::string FromUtf8(std::string_view utf8)
{
    std::string text;
    while (!utf8.empty())
        text += FromUnicode(TakeUtf8Character(utf8)).value_or('?');
    return text;
}

char ToUpper(char character)
{
    return kUpperCase[static_cast<BYTE>(character)];
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    for (char& character : upper)
        character = ToUpper(character);
    return upper;
}

bool EqualIgnoringCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, [](char a, char b) { return ToUpper(a) == ToUpper(b); });
}

} // namespace platform

APIRET DosMapCase(ULONG length, const COUNTRYCODE* country, char* text)
{
    if (country && country->codepage != 0 && country->codepage != platform::kCodePage)
        return ERROR_INVALID_PARAMETER;
    std::transform(text, text + length, text, [](char character) { return platform::ToUpper(character); });
    return NO_ERROR;
}
