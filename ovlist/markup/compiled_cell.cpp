/*
 * Reads compiled streams from the front. TakeCell cuts one cell off a stream and TakeElement one
 * element off a cell; both move the caller's view forward and copy no bytes, so the results are
 * valid only as long as the stream's memory. CopyText and CheckStringLen call TakeElement until it
 * yields nothing, which happens at the end of the cell or at its first damaged element.
 */
#include "ovlist/markup/compiled_cell.h"

namespace ovlist {

namespace {

constexpr std::size_t kLongTagLetters = 2;

std::optional<Element> ReadElement(platform::ByteReader& reader)
{
    const auto type = reader.Read<ElementType>();
    const std::string_view body =
        platform::AsText(reader.ReadBytes(type == ElementType::ShortTag ? 1 : reader.Read<ULONG>()));
    if (reader.Failed())
        return {};
    if (type == ElementType::Text)
        return Element{type, 0, body};
    if (type == ElementType::ShortTag)
        return Element{type, Tag(body), {}};
    if (type == ElementType::LongTag && body.size() >= kLongTagLetters)
        return Element{type, Tag(body), body.substr(kLongTagLetters)};
    return {};
}

} // namespace

std::optional<Element> TakeElement(CompiledCell& cell)
{
    if (cell.empty())
        return {};
    platform::ByteReader reader(cell);
    const std::optional<Element> element = ReadElement(reader);
    // Damage empties the view, so that a later call cannot read the same bad bytes again.
    cell = element ? cell.subspan(reader.Offset()) : CompiledCell();
    return element;
}

CompiledCell TakeCell(platform::ByteView& stream)
{
    platform::ByteReader reader(stream);
    const CompiledCell cell = reader.ReadBytes(reader.Read<ULONG>());
    stream = stream.subspan(reader.Offset());
    return cell;
}

platform::ByteView SkipCells(platform::ByteView stream, LONG count)
{
    for (; count > 0 && !stream.empty(); --count)
        TakeCell(stream);
    return stream;
}

std::string CopyText(CompiledCell cell, std::size_t limit)
{
    std::string text;
    while (const std::optional<Element> element = TakeElement(cell)) {
        // A piece is at most as long as what remains of the limit, so the subtraction cannot wrap.
        if (element->IsText())
            text += element->text.substr(0, limit - text.size());
    }
    return text;
}

std::size_t CheckStringLen(CompiledCell cell)
{
    std::size_t length = 0;
    while (const std::optional<Element> element = TakeElement(cell))
        length += element->IsText() ? element->text.size() : 0;
    return length;
}

} // namespace ovlist
