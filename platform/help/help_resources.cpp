#include "platform/help/help_resources.h"

#include "platform/kernel/resource.h"

namespace platform::table {

void AddHelpTable(USHORT id, const std::vector<WindowHelp>& windows)
{
    std::vector<HelpTableEntry> entries;
    for (const WindowHelp& window : windows) {
        RegisterResource(NULLHANDLE, RT_HELPSUBTABLE, window.windowId, EncodeHelpSubtable(window.items));
        entries.push_back({window.windowId, window.windowId, window.generalPanel});
    }
    RegisterResource(NULLHANDLE, RT_HELPTABLE, id, EncodeHelpTable(entries));
}

} // namespace platform::table
