/*
 * Replaces bytes in text in a single pass and returns a new string. UnescapeText takes two hex
 * digits after an x and looks other letters up in Unescaped; EscapeText works independently of
 * both.
 */
#include "ovlist/markup/escapes.h"

#include "ovlist/markup/tags.h"

namespace ovlist {

namespace {

constexpr std::size_t kHexDigits = 2;

char Unescaped(char letter)
{
    switch (letter) {
    case '0': return '\0';
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    // Other letters stand for themselves, which is how a doubled backslash gives one.
    default: return letter;
    }
}

} // namespace

std::string UnescapeText(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            result += text[i];
            continue;
        }
        // An x needs two characters after it. In "\x41" i is 1, and 1 + 2 is below the size 4;
        // "\x4" has size 3 and stops here, keeping what was converted before.
        if (++i == text.size() || (text[i] == 'x' && i + kHexDigits >= text.size()))
            break;
        if (text[i] == 'x') {
            result += static_cast<char>(ParseHex(text.substr(i + 1, kHexDigits)));
            i += kHexDigits;
        } else {
            result += Unescaped(text[i]);
        }
    }
    return result;
}

std::string EscapeText(std::string_view bytes)
{
    std::string result;
    for (char byte : bytes) {
        if (byte == '\0')
            result += "\\0";
        else if (byte == '\xFF')
            result += "\\FF";
        else
            result += byte;
    }
    return result;
}

} // namespace ovlist
