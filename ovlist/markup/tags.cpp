/*
 * Holds the facts of the markup grammar as functions without state. FormOf classifies the first
 * letter, ArgumentOf gives the kind and size of a two-letter tag's argument, and ParseHex converts
 * numeric arguments.
 */
#include "ovlist/markup/tags.h"

#include <cstdlib>
#include <string>

namespace ovlist {

TagForm FormOf(char letter)
{
    auto isOneOf = [letter](std::string_view letters) { return letters.find(letter) != std::string_view::npos; };
    if (isOneOf("TRX"))
        return TagForm::OneLetter;
    if (isOneOf("ACFI"))
        return TagForm::TwoLetters;
    // A reset is one letter even where its capital starts a pair: 'C' needs a second letter, 'c'
    // does not.
    return isOneOf("trxacfi") ? TagForm::Reset : TagForm::None;
}

TagArgument ArgumentOf(USHORT tag)
{
    switch (tag) {
    case Tag("AA"):
    case Tag("FA"): return {ArgumentType::Characters, 1};
    case Tag("AP"):
    case Tag("IC"): return {ArgumentType::Number, 2};
    case Tag("CB"):
    case Tag("CF"): return {ArgumentType::Number, 6};
    case Tag("IB"):
    case Tag("II"): return {ArgumentType::Number, 8};
    case Tag("FF"): return {ArgumentType::Name, kMaxFontName};
    default: return {};
    }
}

ULONG ParseHex(std::string_view digits)
{
    // strtoul needs a terminated string, hence the copy. It stops at the first character that is
    // no digit, so "4G" gives 4 and an empty argument 0.
    return static_cast<ULONG>(std::strtoul(std::string(digits).c_str(), nullptr, 16));
}

} // namespace ovlist
