#include "resources/resources.h"

#include "platform/controls/resource_tables.h"
#include "platform/help/help_resources.h"
#include "resources/main_window_ids.h"

using namespace ids;

namespace {

// The main window answers for its controls itself. The table only has to exist for bubble help to be offered.
void AddBubbleTable()
{
    constexpr USHORT kGroupMarker = 0xFFFF;
    platform::ByteWriter table;
    for (USHORT layout : {kDefaultLayout, kNormalLayout, kChannelsOnlyLayout, kChannelsOnlyLayout, kMiniLayout,
             kMini1Layout, kMini2Layout, kMini3Layout, kDebugLayout}) {
        table.Write(kGroupMarker);
        table.Write(layout);
        table.Write(kDialButton);
    }
    platform::table::AddData(kBubbleTable, table.Take());
}

} // namespace

void AddProgramResources()
{
    AddMainLayouts();
    AddTraceDialog();
    AddMenusAndKeys();
    AddProgramIcon();
    AddBubbleTable();
    platform::table::AddHelpTable(kHelpTable, {{kMainFrame, kGeneralPanel}, {kTraceFrame, kTraceDialog}});
}
