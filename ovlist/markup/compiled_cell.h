// Reading compiled markup. A stream is a row of cells, each a ULONG length and that many bytes of elements:
//   {0, letter}                                   a one-letter tag
//   {1, ULONG length, letter, letter, argument}   a two-letter tag
//   {2, ULONG length, characters}                 text
// Owners can pass streams of their own, so every length is checked.
#pragma once

#include "ovlist/markup/tags.h"
#include "platform/kernel/bytes.h"

#include <optional>
#include <string>

namespace ovlist {

// The elements of one cell, without the length before them.
using CompiledCell = platform::ByteView;

enum class ElementType : BYTE { ShortTag = 0, LongTag = 1, Text = 2 };

struct Element {
    ElementType type = ElementType::Text;
    USHORT tag = 0;
    std::string_view text; // the characters, or the argument of a tag

    bool IsText() const { return type == ElementType::Text; }
    ULONG Number() const { return platform::ByteReader(platform::AsBytes(text)).Read<ULONG>(); }
    char Letter() const { return text.empty() ? '\0' : text.front(); }
    std::string_view Name() const { return text.substr(0, std::min(text.find('\0'), kMaxFontName)); }
};

// Take the first element or cell off the front. Nothing comes of what is empty or damaged.
std::optional<Element> TakeElement(CompiledCell& cell);
CompiledCell TakeCell(platform::ByteView& stream);

platform::ByteView SkipCells(platform::ByteView stream, LONG count);

// The cell's text without its tags, and the length of that text.
std::string CopyText(CompiledCell cell, std::size_t limit = std::string::npos);
std::size_t CheckStringLen(CompiledCell cell);

} // namespace ovlist
