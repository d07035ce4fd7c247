// The bubble texts of the main window's layouts. The main window answers first for the controls whose text depends on
// what is selected; these stand for the rest, and for those controls when the main window has nothing to say.
// The lists explain their cells themselves, so they have no text here, and the layout with nothing but the channel
// list has no group.

#include "platform/controls/resource_tables.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"

#include <span>
#include <string_view>

using namespace ids;

namespace {

constexpr USHORT kGroupMarker = 0xFFFF;

struct SBubble {
    USHORT control;
    std::string_view text;
};

constexpr SBubble kDial{kDialButton, "dial the selected user"};
constexpr SBubble kHangUpUser{kHangUpUserButton, "hang up the selected user"};
constexpr SBubble kHangUpChannel{kHangUpChannelButton, "hang up the low channel at the cursor"};
constexpr SBubble kHangUpAll{kHangUpAllButton, "hangup all"};
constexpr SBubble kUpdate{kUpdateButton, "ask the driver to report everything again"};
constexpr SBubble kAutodial{kAutodialBox, "let the driver dial by itself when there is data to send"};
constexpr SBubble kMultilink{kMultilinkBox, "let a call bundle several channels"};
constexpr SBubble kDialIn{kDialInBox, "let the driver answer calls"};
constexpr SBubble kTrace{kTraceBox, "show the trace window"};
constexpr SBubble kFreeCommand{kFreeCommandField, "a command for the driver"};
constexpr SBubble kFreeArgument{kFreeArgumentField, "the command's argument"};
constexpr SBubble kSendFreeCommand{kFreeCommandOk, "send the command to the driver"};
constexpr SBubble kReplayStart{kReplayStartButton, "replay debug.data, one status line a second"};
constexpr SBubble kReplayStop{kReplayStopButton, "replay the remaining lines at once"};
constexpr SBubble kOpenCount{kOpenCountText, "open low Channels"};
constexpr SBubble kTransfer{kTransferText, "transfered bytes"};
constexpr SBubble kDialDefault{kDialDefaultButton, "dial the default user"};

constexpr SBubble kNormalControls[] = {
    kDial, kHangUpUser, kHangUpChannel, kHangUpAll, kAutodial, kMultilink, kDialIn, kTrace};
constexpr SBubble kBigControls[] = {
    kDial, kHangUpUser, kHangUpChannel, kHangUpAll, kUpdate, kAutodial, kMultilink, kDialIn, kTrace};
constexpr SBubble kDebugControls[] = {kFreeCommand, kFreeArgument, kSendFreeCommand, kReplayStart, kReplayStop, kDial,
    kHangUpUser, kHangUpChannel, kHangUpAll, kAutodial, kMultilink, kDialIn, kTrace};
constexpr SBubble kMiniControls[] = {kOpenCount, kTransfer};
constexpr SBubble kMini1Controls[] = {kDialDefault, kOpenCount, kTransfer, kHangUpAll};
constexpr SBubble kMini2Controls[] = {kOpenCount};
constexpr SBubble kMini3Controls[] = {kDialDefault, kOpenCount, kHangUpAll};

struct SGroup {
    USHORT layout;
    std::span<const SBubble> bubbles;
};

constexpr SGroup kGroups[] = {
    {kDefaultLayout, kNormalControls},
    {kBigLayout, kBigControls},
    {kNormalLayout, kNormalControls},
    {kDebugLayout, kDebugControls},
    {kMiniLayout, kMiniControls},
    {kMini1Layout, kMini1Controls},
    {kMini2Layout, kMini2Controls},
    {kMini3Layout, kMini3Controls},
};

} // namespace

void AddBubbleTable()
{
    platform::ByteWriter table;
    for (const SGroup& group : kGroups) {
        table.Write(kGroupMarker);
        table.Write(group.layout);
        for (const SBubble& bubble : group.bubbles) {
            table.Write(bubble.control);
            table.WriteText(bubble.text);
        }
    }
    platform::table::AddData(kBubbleTable, table.Take());
}
