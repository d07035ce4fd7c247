// Backslash escapes, which the window text and attribute strings may hold.
#pragma once

#include <string>
#include <string_view>

namespace ovlist {

// An escape that is cut off ends the text.
std::string UnescapeText(std::string_view text);

// Spells out NUL and 0xFF bytes.
std::string EscapeText(std::string_view bytes);

} // namespace ovlist
