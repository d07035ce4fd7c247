#include "resources/resources.h"

#include "platform/controls/resource_tables.h"
#include "platform/help/help_resources.h"
#include "resources/main_window_ids.h"
#include "resources/settings_ids.h"

using namespace ids;

namespace {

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
