/*
 * Writes a tree of menu items as a flat run of bytes and rebuilds it, with one recursion for each
 * direction. WriteItems and ReadItems must handle the same fields in the same order.
 */
#include "platform/controls/internal/resources/menu_resource.h"

namespace platform {
namespace {

void WriteItems(ByteWriter& writer, const std::vector<table::MenuItem>& items)
{
    writer.Write(static_cast<USHORT>(items.size()));
    for (const table::MenuItem& item : items) {
        writer.Write(item.id);
        writer.Write(item.style);
        writer.Write(item.attributes);
        writer.WriteText(item.text);
        // The style bit, not the content of `submenu`, decides whether a nested list follows,
        // since the reader has only the bit to go by.
        if (item.style & MIS_SUBMENU)
            WriteItems(writer, item.submenu);
    }
}

std::vector<table::MenuItem> ReadItems(ByteReader& reader)
{
    std::vector<table::MenuItem> items;
    // Testing for failure in each round keeps a damaged count from adding items after the bytes
    // have run out.
    for (auto count = reader.Read<USHORT>(); count > 0 && !reader.Failed(); --count) {
        table::MenuItem& item = items.emplace_back();
        item.id = reader.Read<USHORT>();
        item.style = reader.Read<USHORT>();
        item.attributes = reader.Read<USHORT>();
        item.text = reader.ReadText();
        if (item.style & MIS_SUBMENU)
            item.submenu = ReadItems(reader);
    }
    return items;
}

} // namespace

Bytes EncodeMenu(const std::vector<table::MenuItem>& items)
{
    ByteWriter writer;
    WriteItems(writer, items);
    return writer.Take();
}

std::optional<std::vector<table::MenuItem>> DecodeMenu(ByteView bytes)
{
    ByteReader reader(bytes);
    std::vector<table::MenuItem> items = ReadItems(reader);
    // A partly read menu is dropped. An intact menu without items gives an empty list instead, so
    // callers can tell the two apart.
    if (reader.Failed())
        return std::nullopt;
    return items;
}

} // namespace platform
