/*
 * Finds panel ids in the help table and subtable resources of a module. Both lookups scan the
 * table for the window's entry first; the one for items then follows that entry to its subtable.
 * Nothing is cached, so each call reads the resources again.
 */
#include "platform/help/help_tables.h"

#include "platform/kernel/resource.h"

namespace platform {

HelpTable::HelpTable(HMODULE module, USHORT id)
    : m_module(module)
    , m_id(id)
{
}

bool HelpTable::Exists() const
{
    return !FindResource(m_module, RT_HELPTABLE, m_id).empty();
}

std::optional<HelpTable::Entry> HelpTable::Find(USHORT window) const
{
    ByteReader reader(FindResource(m_module, RT_HELPTABLE, m_id));
    for (;;) {
        const Entry entry{reader.Read<USHORT>(), reader.Read<ULONG>(), reader.Read<USHORT>()};
        // A table that is cut short ends the loop through Failed, a complete one through its zero
        // id.
        if (reader.Failed() || entry.window == 0)
            return std::nullopt;
        if (entry.window == window)
            return entry;
    }
}

std::optional<USHORT> HelpTable::GeneralPanel(USHORT window) const
{
    const std::optional<Entry> entry = Find(window);
    return entry && entry->generalPanel != 0 ? std::optional(entry->generalPanel) : std::nullopt;
}

std::optional<USHORT> HelpTable::ItemPanel(USHORT window, USHORT item) const
{
    const std::optional<Entry> entry = Find(window);
    if (!entry)
        return std::nullopt;
    // The low word of the reference is the resource id: 0xFFFF0064 leads to subtable 100.
    ByteReader reader(FindResource(m_module, RT_HELPSUBTABLE, LOUSHORT(entry->subtable)));
    // The resource states its own entry size, so longer entries are stepped over whole; 2 words
    // make 4 bytes.
    const std::size_t entrySize = reader.Read<USHORT>() * sizeof(USHORT);
    for (;;) {
        ByteReader fields(reader.ReadBytes(entrySize));
        const auto id = fields.Read<USHORT>();
        const auto panel = fields.Read<USHORT>();
        if (fields.Failed() || id == 0)
            return std::nullopt;
        if (id == item)
            return panel;
    }
}

} // namespace platform
