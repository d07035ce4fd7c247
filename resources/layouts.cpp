// The nine layouts of the main window, and the trace window. Rows are in tab order.

#include "resources/resources.h"

#include "ovlist/ovlist.h"
#include "platform/controls/resource_tables.h"
#include "resources/main_window_ids.h"

using namespace ids;
using namespace platform::table;

namespace {

constexpr ULONG kDisplayBackground = 0x101418;
constexpr ULONG kDisplayText = 0xC8C8C8;
constexpr ULONG kPaper = 0xFFFFFF;
constexpr ULONG kInk = 0x000000;
constexpr const char* kListFont = "8.Helv";
constexpr USHORT kFreeCommandLimit = 127;

Control List(USHORT id, Box box, ULONG style, const ovlist::ListTemplate& description)
{
    return Custom(WC_OVLIST, id, box, OVLS_NOTITLE | OVLS_ROWBUFFER | style).Data(description.Build()).Font(kListFont);
}

// The main window gives it its columns.
Control Channels(Box box, ULONG style = 0)
{
    return List(kChannelList, box, style, {}).Background(kDisplayBackground).Foreground(kDisplayText);
}

Control Users(Box box, USHORT flagsWidth = 25, USHORT commentWidth = 168, LONG leftEdge = 2)
{
    ovlist::ListTemplate description{
        .bodyRows = 0,
        .leftColumns = 1,
        .columns = {{70}, {flagsWidth}, {commentWidth}, {70}},
        .lines = {.header = 1, .body = 0, .footer = 1, .leftEdge = leftEdge, .headerEdge = 2, .footerEdge = 2},
        .margins = {2, 0},
    };
    return List(kUserList, box, OVLS_SINGLESEL | OVLS_NOBORDER, description).Background(kPaper).Foreground(kInk);
}

Control Display(USHORT id, Box box)
{
    return Label(id, "", box, DT_CENTER | DT_VCENTER).Background(kDisplayBackground);
}

void AddNormalLayouts()
{
    // clang-format off
    AddDialog({kDefaultLayout, "", {195, 64}, {
        Users({1, 2, 55, 30}),
        PushButton(kDialButton, "~Dial", {58, 17, 51, 13}).Disabled(),
        PushButton(kHangUpUserButton, "Ha~ngup User", {58, 3, 51, 13}).Disabled(),
        PushButton(kHangUpChannelButton, "Hangup ~Ch", {109, 17, 45, 13}).Disabled(),
        PushButton(kHangUpAllButton, "Hangup ~all", {109, 3, 45, 13}).Disabled(),
        CheckBox(kAutodialBox, "Au~todial", {156, 26, 39, 7}).Disabled(),
        CheckBox(kMultilinkBox, "~Multilink", {156, 18, 38, 7}).Disabled(),
        CheckBox(kDialInBox, "Dialin", {156, 10, 39, 7}),
        CheckBox(kTraceBox, "~Trace", {156, 2, 38, 7}),
        Channels({1, 33, 193, 29}),
    }});
    AddDialog({kBigLayout, "", {195, 67}, {
        Users({1, 1, 55, 35}),
        PushButton(kDialButton, "~Dial", {57, 24, 51, 12}).Disabled(),
        PushButton(kHangUpUserButton, "Ha~ngup User", {57, 12, 51, 12}).Disabled(),
        PushButton(kHangUpChannelButton, "Hangup ~Ch", {109, 24, 45, 12}).Disabled(),
        PushButton(kHangUpAllButton, "Hangup ~all", {109, 12, 45, 12}).Disabled(),
        PushButton(kUpdateButton, "~Update", {92, 2, 32, 10}).Disabled(),
        CheckBox(kAutodialBox, "Au~todial", {156, 27, 39, 9}).Disabled(),
        CheckBox(kMultilinkBox, "~Multilink", {156, 19, 38, 9}).Disabled(),
        CheckBox(kDialInBox, "Dialin", {156, 12, 39, 8}),
        CheckBox(kTraceBox, "~Trace", {156, 3, 38, 9}),
        Channels({1, 37, 193, 29}),
    }});
    AddDialog({kNormalLayout, "", {195, 60}, {
        Users({1, 1, 80, 28}),
        PushButton(kDialButton, "~Dial", {82, 15, 39, 11}).Disabled(),
        PushButton(kHangUpUserButton, "H'up ~User", {82, 4, 39, 11}).Disabled(),
        PushButton(kHangUpChannelButton, "H'up ~Ch", {121, 15, 33, 11}).Disabled(),
        PushButton(kHangUpAllButton, "H'up ~all", {121, 4, 33, 11}).Disabled(),
        CheckBox(kAutodialBox, "Au~todial", {156, 22, 39, 7}).Disabled(),
        CheckBox(kMultilinkBox, "~Multilink", {156, 15, 38, 7}).Disabled(),
        CheckBox(kDialInBox, "Dialin", {156, 8, 39, 7}),
        CheckBox(kTraceBox, "~Trace", {156, 1, 38, 7}),
        Channels({1, 30, 193, 29}),
    }});
    AddDialog({kChannelsOnlyLayout, "", {195, 31}, {
        Channels({1, 1, 193, 30}),
    }});
    // clang-format on
}

void AddDebugLayout()
{
    // clang-format off
    AddDialog({kDebugLayout, "", {214, 71}, {
        EntryField(kFreeCommandField, {3, 3, 94, 8}, kFreeCommandLimit),
        EntryField(kFreeArgumentField, {102, 3, 64, 8}, kFreeCommandLimit),
        PushButton(kFreeCommandOk, "~OK", {171, 1, 22, 11}).Default(),
        PushButton(kReplayStartButton, "start", {194, 15, 20, 11}),
        PushButton(kReplayStopButton, "stop", {194, 2, 19, 11}).Disabled(),
        Users({1, 14, 55, 26}, 26, 170, 1),
        PushButton(kDialButton, "~Dial", {57, 27, 51, 13}).Disabled(),
        PushButton(kHangUpUserButton, "Ha~ngup User", {57, 14, 51, 13}).Disabled(),
        PushButton(kHangUpChannelButton, "Hangup ~Ch", {109, 27, 45, 13}).Disabled(),
        PushButton(kHangUpAllButton, "Hangup ~all", {109, 14, 45, 13}).Disabled(),
        CheckBox(kAutodialBox, "Au~todial", {156, 33, 39, 6}).Disabled(),
        CheckBox(kMultilinkBox, "~Multilink", {156, 27, 38, 6}).Disabled(),
        CheckBox(kDialInBox, "Dialin", {156, 21, 36, 6}),
        CheckBox(kTraceBox, "~Trace", {156, 15, 38, 6}),
        Channels({3, 42, 209, 29}),
    }});
    // clang-format on
}

void AddCompactLayouts()
{
    // clang-format off
    AddDialog({kMiniLayout, "", {87, 10}, {
        Display(kOpenCountText, {3, 1, 16, 8}),
        Display(kTransferText, {21, 1, 64, 8}),
    }});
    AddDialog({kMini1Layout, "", {109, 13}, {
        PushButton(kDialDefaultButton, "~D", {2, 1, 11, 11}),
        Display(kOpenCountText, {14, 1, 16, 11}),
        Display(kTransferText, {32, 1, 64, 11}),
        PushButton(kHangUpAllButton, "~H", {96, 1, 11, 11}),
    }});
    AddDialog({kMini2Layout, "", {115, 12}, {
        Display(kOpenCountText, {2, 1, 13, 10}),
        Channels({17, 1, 98, 10}, OVLS_NOBORDER),
    }});
    AddDialog({kMini3Layout, "", {118, 13}, {
        PushButton(kDialDefaultButton, "~D", {1, 1, 11, 11}),
        Display(kOpenCountText, {13, 1, 13, 11}),
        Channels({27, 1, 79, 11}, OVLS_NOBORDER),
        PushButton(kHangUpAllButton, "~H", {106, 1, 11, 11}),
    }});
    // clang-format on
}

} // namespace

void AddMainLayouts()
{
    AddNormalLayouts();
    AddDebugLayout();
    AddCompactLayouts();
}

void AddTraceDialog()
{
    // The column grows with the widest line.
    ovlist::ListTemplate lines{
        .bodyRows = 0, .columns = {{300}}, .lines = {.scrolled = 0, .body = 0}, .margins = {2, 0}};
    // clang-format off
    AddDialog({kTraceDialog, "", {180, 65}, {
        CheckBox(kAutoScrollBox, "AutoS~croll", {3, 1, 45, 10}),
        CheckBox(kJumpToEndBox, "~jmp2end", {48, 1, 40, 10}),
        CheckBox(kExtendedSelectionBox, "ExtSel", {88, 1, 32, 10}),
        PushButton(kClearTraceButton, "c~lear", {120, 1, 28, 11}),
        PushButton(kCopyTraceButton, "~copy", {148, 1, 28, 11}),
        List(kTraceList, {2, 12, 176, 52}, OVLS_PROTECTED | OVLS_EXTENDEDSEL, lines).Background(kPaper).Foreground(kInk),
    }});
    // clang-format on
}
