// The ids of the main window's and the trace window's resources, controls and commands.
#pragma once

#include "platform/kernel/types.h"

namespace ids {

inline constexpr USHORT kMainFrame = 1; // and its accelerator table
inline constexpr USHORT kTraceFrame = 2;
inline constexpr USHORT kProgramIcon = 1;
inline constexpr USHORT kHelpTable = 5;
inline constexpr USHORT kBubbleTable = 6;

// Dialog templates. Each has the help panel of the same number.
inline constexpr USHORT kDefaultLayout = 100;
inline constexpr USHORT kDebugLayout = 400;
inline constexpr USHORT kMiniLayout = 600;
inline constexpr USHORT kBigLayout = 800;
inline constexpr USHORT kNormalLayout = 900;
inline constexpr USHORT kChannelsOnlyLayout = 1000;
inline constexpr USHORT kMini2Layout = 1200;
inline constexpr USHORT kMini3Layout = 1300;
inline constexpr USHORT kMini1Layout = 1400;
inline constexpr USHORT kTraceDialog = 200;

inline constexpr USHORT kGeneralPanel = 10;
inline constexpr USHORT kHelpForHelpPanel = 0xFA1B;

// The controls of the layouts.
inline constexpr USHORT kFreeCommandOk = 1;
inline constexpr USHORT kAutodialBox = 101;
inline constexpr USHORT kUserList = 102;
inline constexpr USHORT kDialButton = 103;
inline constexpr USHORT kHangUpUserButton = 104;
inline constexpr USHORT kHangUpChannelButton = 105;
inline constexpr USHORT kUpdateButton = 106;
inline constexpr USHORT kChannelList = 107;
inline constexpr USHORT kMultilinkBox = 108;
inline constexpr USHORT kTraceBox = 109;
inline constexpr USHORT kFreeCommandField = 110;
inline constexpr USHORT kFreeArgumentField = 111;
inline constexpr USHORT kHangUpAllButton = 112;
inline constexpr USHORT kOpenCountText = 601;
inline constexpr USHORT kTransferText = 602;
inline constexpr USHORT kDialDefaultButton = 1301;
inline constexpr USHORT kDialInBox = 1405;
inline constexpr USHORT kReplayStartButton = 1411;
inline constexpr USHORT kReplayStopButton = 1412;

inline constexpr USHORT kMainMenu = 3000;
inline constexpr USHORT kHelpMenu = 3001;
inline constexpr USHORT kSettingsItem = 3002;
inline constexpr USHORT kTitleBarItem = 3003;
inline constexpr USHORT kWindowMenu = 3004;
inline constexpr USHORT kCloseItem = 3005;
inline constexpr USHORT kUpdateItem = 3006;
inline constexpr USHORT kHangUpAllItem = 3007;
inline constexpr USHORT kAutodialItem = 3008;
inline constexpr USHORT kMultilinkItem = 3009;
inline constexpr USHORT kMiniItem = 3011;
inline constexpr USHORT kTraceItem = 3012;
inline constexpr USHORT kAboutItem = 3013;
inline constexpr USHORT kHelpIndexItem = 3014;
inline constexpr USHORT kGeneralHelpItem = 3015;
inline constexpr USHORT kHelpForHelpItem = 3016;
inline constexpr USHORT kKeysHelpItem = 3017;
inline constexpr USHORT kHelpContentsItem = 3018;
inline constexpr USHORT kExtendedHelpItem = 3019;
inline constexpr USHORT kDebugLayoutKey = 3020;
inline constexpr USHORT kDialInItem = 3021;
inline constexpr USHORT kStatisticsItem = 3050;

// Each of these heads the range of ids for its entries.
inline constexpr USHORT kDialMenu = 0x1000;
inline constexpr USHORT kHangUpUserMenu = 0x2000;
inline constexpr USHORT kHangUpChannelMenu = 0x3000;
inline constexpr USHORT kCopyAddressKey = 0x4000;

inline constexpr USHORT kUserMenu = 5000;
inline constexpr USHORT kUserAutodialItem = 5001;
inline constexpr USHORT kUserMultilinkItem = 5002;

// The trace window.
inline constexpr USHORT kTraceList = 201;
inline constexpr USHORT kAutoScrollBox = 202;
inline constexpr USHORT kClearTraceButton = 203;
inline constexpr USHORT kExtendedSelectionBox = 204;
inline constexpr USHORT kCopyTraceButton = 205;
inline constexpr USHORT kJumpToEndBox = 206;
inline constexpr USHORT kCopyTraceKey = 4001;

} // namespace ids
