// Help tables written as rows, like the other resources of platform/controls/resource_tables.h.
#pragma once

#include "platform/help/help_tables.h"

#include <vector>

namespace platform::table {

struct HelpSubtableEntry {
    USHORT item = 0;
    USHORT panel = 0;
};

// Help for one window: its general panel and the panels of its controls and menu items.
struct WindowHelp {
    USHORT windowId = 0;
    USHORT generalPanel = 0;
    std::vector<HelpSubtableEntry> items;
};

// Each window's items become the subtable whose resource id is the window's id.
void AddHelpTable(USHORT id, const std::vector<WindowHelp>& windows);

} // namespace platform::table
