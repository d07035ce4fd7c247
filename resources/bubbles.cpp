// The bubble table of the main window's layouts: one group for each layout, each with a text for its Dial button.
// The main window answers for that button itself, with the selected user in the text, so these texts stand only for
// the case that it has nothing to say; loading the table is what switches the window's bubble help on.

#include "platform/controls/resource_tables.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"

#include <string_view>

using namespace ids;

namespace {

constexpr USHORT kGroupMarker = 0xFFFF;
constexpr std::string_view kDialText = "dial the selected user";

// Layout 1000 stands twice, as it always has; the reader puts the second group's entry into the first.
constexpr USHORT kLayouts[] = {kDefaultLayout, kNormalLayout, kChannelsOnlyLayout, kChannelsOnlyLayout, kMiniLayout,
    kMini1Layout, kMini2Layout, kMini3Layout, kDebugLayout};

} // namespace

void AddBubbleTable()
{
    platform::ByteWriter table;
    for (USHORT layout : kLayouts) {
        table.Write(kGroupMarker);
        table.Write(layout);
        table.Write(kDialButton);
        table.WriteText(kDialText);
    }
    platform::table::AddData(kBubbleTable, table.Take());
}
