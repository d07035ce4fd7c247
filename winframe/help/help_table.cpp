/*
 * Merges a help table resource into a table held in a memory block. Both are decoded into entries
 * whose subtables are views of the source bytes, then encoded as one table with the subtables
 * behind it. As the views point into the old block, encoding must be finished before the block is
 * cleared.
 */
#include "winframe/help/help_table.h"

#include "platform/help/help.h"

using platform::ByteReader;
using platform::ByteView;

namespace {

// Two bytes for the window, four for the subtable reference, two for the general panel.
constexpr std::size_t kEntrySize = 8;

struct SEntry {
    USHORT window = 0;
    ByteView subtable;
    USHORT generalPanel = 0;
};

// The words in an item, the items, and a 0.
ByteView SubtableAt(ByteView table, std::size_t offset)
{
    ByteReader reader(table);
    reader.Seek(offset);
    // The first word gives the words in an item, with 0 taken as 1. The loop reads an item's first
    // word and skips the others. Two items of two words make 2 + 8 + 2 = 12 bytes.
    const std::size_t itemWords = std::max<USHORT>(reader.Read<USHORT>(), 1);
    while (reader.Read<USHORT>() != 0)
        reader.ReadBytes((itemWords - 1) * sizeof(USHORT));
    return reader.Failed() ? ByteView() : table.subspan(offset, reader.Offset() - offset);
}

ByteView ResolveSubtable(ByteView table, HMODULE module, ULONG reference)
{
    // A reference is either a resource id in its marked form or an offset from the start of this
    // table; 0 means no subtable.
    if (reference == platform::HelpResourceReference(LOUSHORT(reference)))
        return platform::FindResource(module, RT_HELPSUBTABLE, LOUSHORT(reference));
    return reference ? SubtableAt(table, reference) : ByteView();
}

void ReadEntries(ByteView table, HMODULE module, std::vector<SEntry>& entries)
{
    ByteReader reader(table);
    // Braces evaluate from left to right, so the reference is read before the panel, as they are
    // stored. Window 0 ends the table.
    while (const auto window = reader.Read<USHORT>())
        entries.push_back({window, ResolveSubtable(table, module, reader.Read<ULONG>()), reader.Read<USHORT>()});
}

platform::Bytes Encode(const std::vector<SEntry>& entries)
{
    platform::ByteWriter table;
    platform::ByteWriter subtables;
    // The additional entry is the closing one of zeros. Two entries put the first subtable at 24;
    // if that has 12 bytes, the next lies at 36.
    const std::size_t tableSize = (entries.size() + 1) * kEntrySize;
    for (const SEntry& entry : entries) {
        table.Write(entry.window);
        table.Write(static_cast<ULONG>(entry.subtable.empty() ? 0 : tableSize + subtables.Size()));
        table.Write(entry.generalPanel);
        subtables.WriteBytes(entry.subtable);
    }
    table.WriteZeros(kEntrySize);
    table.WriteBytes(subtables.View());
    return table.Take();
}

} // namespace

APIRET RyLoadHelpTable(CMem& block, HMODULE module, ULONG tableId)
{
    ULONG size = 0;
    // Checked first, so that a missing resource leaves the block as it was.
    if (const APIRET error = DosQueryResourceSize(module, RT_HELPTABLE, tableId, &size))
        return error;

    std::vector<SEntry> entries;
    // The block's entries stay ahead of the new ones, and entries for the same window are not
    // combined.
    ReadEntries(block.Bytes(), module, entries);
    ReadEntries(platform::FindResource(module, RT_HELPTABLE, tableId), module, entries);
    const platform::Bytes merged = Encode(entries);
    block.Clear();
    block.Add(merged.data(), merged.size());
    return NO_ERROR;
}
