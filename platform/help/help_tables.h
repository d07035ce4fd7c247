// Help tables lead from a window to its panel. A table has an entry for each frame or dialog id, whose subtable has one
// for each control, menu item or message box. platform::table::AddHelpTable makes these resources:
//
// RT_HELPTABLE: entries of 8 bytes (window id, 32-bit reference to the subtable, general panel) up to window id 0.
// RT_HELPSUBTABLE: 16-bit words: the number of words in an entry, the entries (item id, panel), and 0.
#pragma once

#include "platform/kernel/types.h"

#include <optional>

namespace platform {

constexpr ULONG HelpResourceReference(USHORT id)
{
    return MAKEULONG(id, 0xFFFF);
}

class HelpTable {
public:
    HelpTable() = default;
    HelpTable(HMODULE module, USHORT id);

    bool Exists() const;
    std::optional<USHORT> GeneralPanel(USHORT window) const;
    std::optional<USHORT> ItemPanel(USHORT window, USHORT item) const;

private:
    struct Entry {
        USHORT window;
        ULONG subtable;
        USHORT generalPanel;
    };

    std::optional<Entry> Find(USHORT window) const;

    HMODULE m_module = NULLHANDLE;
    USHORT m_id = 0;
};

} // namespace platform
