// Help tables lead from a window to its panel. A table has an entry for each frame or dialog id, whose subtable has one
// for each control or menu item. These make their resources.
#pragma once

#include "platform/kernel/bytes.h"

namespace platform {

constexpr ULONG HelpResourceReference(USHORT id)
{
    return MAKEULONG(id, 0xFFFF);
}

struct HelpTableEntry {
    USHORT window = 0;
    USHORT subtable = 0; // the id of an RT_HELPSUBTABLE resource, or 0
    USHORT generalPanel = 0;
};

struct HelpSubtableEntry {
    USHORT item = 0;
    USHORT panel = 0;
};

// RT_HELPTABLE: entries of 8 bytes (window, 32-bit reference to the subtable, panel) up to one whose window is 0.
Bytes EncodeHelpTable(const std::vector<HelpTableEntry>& entries);

// RT_HELPSUBTABLE: 16-bit words: the words in an entry (2), the entries, and 0.
Bytes EncodeHelpSubtable(const std::vector<HelpSubtableEntry>& entries);

} // namespace platform
