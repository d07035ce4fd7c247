/*
 * Packs rows of window help into the binary resources that HelpTable reads back: a subtable for
 * each window, then one table that refers to them by window id. A zero id ends both kinds, so a
 * row with id 0 would hide the rows after it.
 */
#include "platform/help/help_resources.h"

#include "platform/kernel/resource.h"

namespace platform::table {

namespace {

Bytes EncodeSubtable(const std::vector<HelpSubtableEntry>& items)
{
    constexpr USHORT kWordsInEntry = 2;
    ByteWriter writer;
    writer.Write(kWordsInEntry);
    for (const HelpSubtableEntry& entry : items) {
        writer.Write(entry.item);
        writer.Write(entry.panel);
    }
    writer.Write<USHORT>(0);
    return writer.Take();
}

void WriteEntry(ByteWriter& writer, USHORT window, ULONG subtable, USHORT generalPanel)
{
    writer.Write(window);
    writer.Write(subtable);
    writer.Write(generalPanel);
}

} // namespace

void AddHelpTable(USHORT id, const std::vector<WindowHelp>& windows)
{
    ByteWriter writer;
    for (const WindowHelp& window : windows) {
        RegisterResource(NULLHANDLE, RT_HELPSUBTABLE, window.windowId, EncodeSubtable(window.items));
        WriteEntry(writer, window.windowId, HelpResourceReference(window.windowId), window.generalPanel);
    }
    // The reader takes all three fields before it looks at the id, so the end mark is a whole
    // entry.
    WriteEntry(writer, 0, 0, 0);
    RegisterResource(NULLHANDLE, RT_HELPTABLE, id, writer.Take());
}

} // namespace platform::table
