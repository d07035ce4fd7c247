// The tags of the cell markup and the arguments they take. data_request.h says what they mean.
#pragma once

#include "platform/kernel/types.h"

#include <string_view>

namespace ovlist {

inline constexpr std::size_t kMaxFontName = 255;

// A tag's letters as one number, so that a switch can name it: case Tag("CF").
constexpr USHORT Tag(std::string_view letters)
{
    return static_cast<USHORT>(
        static_cast<BYTE>(letters[0]) << 8 | (letters.size() > 1 ? static_cast<BYTE>(letters[1]) : 0));
}

enum class TagForm { None, OneLetter, Reset, TwoLetters };
enum class ArgumentType { None, Number, Characters, Name };

struct TagArgument {
    ArgumentType type = ArgumentType::None;
    std::size_t size = 0; // in characters
};

struct Syntax {
    char tag = '!';
    bool tabMode = false;
};

// What kind of tag the letter after the tag character starts.
TagForm FormOf(char letter);

// An unknown tag takes none.
TagArgument ArgumentOf(USHORT tag);

ULONG ParseHex(std::string_view digits);

} // namespace ovlist
