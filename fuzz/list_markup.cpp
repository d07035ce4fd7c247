// The input is taken as markup, as an attribute string, as compiled cells and as a record of alternating groups.

#include "ovlist/layout/alt_groups.h"
#include "ovlist/markup/compiler.h"

#include <cstdlib>

using namespace ovlist;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Returns how many bytes the elements account for.
std::size_t Walk(CompiledCell cell)
{
    const std::size_t size = cell.size();
    // Updated after an element has been taken, so bytes at the end that form no element are not
    // counted. With elements of 4 and 3 bytes in a cell of 10, the result is 7.
    std::size_t read = 0;
    SCellAttr state;
    while (const std::optional<Element> element = TakeElement(cell)) {
        FoldCellTag(*element, state, {});
        Require(state.fontName.size() <= kMaxFontName);
        read = size - cell.size();
    }
    return read;
}

// Returns the plain text.
std::string Compile(std::string_view markup, Syntax syntax)
{
    SGrowBuf cells;
    SGrowBuf rowElements;
    const LONG count = CompileText(markup, syntax, 4, cells, &rowElements);
    platform::ByteView stream = cells.View();
    std::string text;
    for (LONG i = 0; i < count; ++i) {
        const CompiledCell cell = TakeCell(stream);
        // Compiled output must consist of whole elements, with nothing left over.
        Require(Walk(cell) == cell.size());
        text += CopyText(cell);
    }
    // The cells counted by CompileText must use up the whole stream, and the row elements their
    // whole buffer.
    Require(stream.empty() && Walk(rowElements.View()) == rowElements.used);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = platform::AsText({data, size});
    // The text is dropped here; the checks inside Compile are the test.
    Compile(text, {.tabMode = true});
    // Quoted text must come back unchanged as plain text, whatever markup it seemed to contain.
    Require(Compile(ovListQuote(text), {}) == text);
    // Raw input may break off anywhere, so the byte count is not checked, though the limit on the
    // font name still holds.
    Walk({data, size});

    if (const std::optional<SCellAttr> attributes = ParseAttrString(text, OVL_DEFAULTTAG))
        Require(attributes->fontName.size() <= kMaxFontName);
    if (std::optional<std::vector<SAltAttr>> groups = ParseAltData({data, size}, OVL_DEFAULTTAG)) {
        BodyPattern pattern;
        pattern.SetGroups(std::move(*groups));
        pattern.Measure(15, 1);
        // RowAt must undo OffsetOf: the offset of row 4711 has to lead back to row 4711.
        Require(pattern.RowAt(pattern.OffsetOf(4711)) == 4711);
    }
    return 0;
}
