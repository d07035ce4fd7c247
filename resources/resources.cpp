#include "resources/resources.h"

#include "platform/controls/resource_tables.h"
#include "platform/help/help_resources.h"
#include "resources/main_window_ids.h"
#include "resources/settings_ids.h"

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

void AddWindowHelp()
{
    std::vector<platform::table::WindowHelp> windows{
        {kMainFrame, kGeneralPanel}, {kTraceFrame, kTraceDialog}, {kSettingsFrame, kSettingsPanel}};
    for (USHORT page : {kTraceOptionsPage, kInitOptionsPage, kViewOptionsPage, kUserSettingsPage, kStatisticsPage,
             kCounterSettingsPage})
        windows.push_back({page, page});
    platform::table::AddHelpTable(kHelpTable, windows);
}

} // namespace

void AddProgramResources()
{
    AddMainLayouts();
    AddTraceDialog();
    AddSettingsPages();
    AddMenusAndKeys();
    AddProgramIcon();
    AddBubbleTable();
    AddWindowHelp();
}
