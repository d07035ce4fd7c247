// The ids of the settings window, its pages and their controls. A group of radio buttons is numbered on from its first.
#pragma once

#include "platform/kernel/types.h"

namespace ids {

inline constexpr USHORT kSettingsNotebook = 3;
inline constexpr USHORT kSettingsFrame = 4;
inline constexpr USHORT kSettingsPanel = 4;

// Dialog templates. Each has the help panel of the same number.
inline constexpr USHORT kTraceOptionsPage = 300;
inline constexpr USHORT kInitOptionsPage = 2000;
inline constexpr USHORT kViewOptionsPage = 2100;
inline constexpr USHORT kUserSettingsPage = 1100;
inline constexpr USHORT kStatisticsPage = 1406;
inline constexpr USHORT kCounterSettingsPage = 1421;

inline constexpr USHORT kPageHelpButton = 1403;

// The trace options. The check boxes of the debug levels are numbered by their bits and fill one column after the
// other.
inline constexpr USHORT kLevelRows = 8;
inline constexpr USHORT kLevelColumns = 4;
inline constexpr USHORT kLevelCount = kLevelRows * kLevelColumns;
inline constexpr USHORT kFirstLevelBox = 301;
inline constexpr USHORT kLevelGroup = 333;
inline constexpr USHORT kTraceFileGroup = 334;
inline constexpr USHORT kTraceFileField = 335;
inline constexpr USHORT kTraceAppendBox = 336;
inline constexpr USHORT kTraceActiveBox = 337;
inline constexpr USHORT kFirstLevelRowButton = 338;
inline constexpr USHORT kFirstLevelColumnButton = 346;
inline constexpr USHORT kAllLevelsButton = 350;

// The init options.
inline constexpr USHORT kDisableDeInitBox = 501;
inline constexpr USHORT kDefaultUserLabel = 502;
inline constexpr USHORT kDefaultUserChoice = 503;
inline constexpr USHORT kConfigPathLabel = 504;
inline constexpr USHORT kConfigPathField = 505;
inline constexpr USHORT kLibraryLabel = 508;
inline constexpr USHORT kLibraryField = 509;
inline constexpr USHORT kJumpToRunningBox = 510;
inline constexpr USHORT kNeverShowLogoBox = 513;
inline constexpr USHORT kWarnIfRunningBox = 514;
inline constexpr USHORT kNoShutdownQuestionBox = 2001;
inline constexpr USHORT kInitGroup = 2002;
inline constexpr USHORT kShutdownGroup = 2003;

// The view options.
inline constexpr USHORT kScrollBarChoices = 3; // auto, never, always
inline constexpr USHORT kUnitChoices = 5;      // auto, byte, kilo, mega, giga
inline constexpr USHORT kChannelVerticalRadios = 521;
inline constexpr USHORT kChannelHorizontalRadios = 528;
inline constexpr USHORT kColumnChoice = 2101;
inline constexpr USHORT kUserHorizontalRadios = 2102;
inline constexpr USHORT kNormalSetRadio = 2105;
inline constexpr USHORT kUserVerticalRadios = 2106;
inline constexpr USHORT kLayoutLabel = 2109;
inline constexpr USHORT kMiniSetRadio = 2110;
inline constexpr USHORT kColumnLabel = 2111;
inline constexpr USHORT kChannelBarsLabel = 2112;
inline constexpr USHORT kChannelHorizontalLabel = 2113;
inline constexpr USHORT kChannelVerticalLabel = 2114;
inline constexpr USHORT kUserBarsLabel = 2115;
inline constexpr USHORT kUserHorizontalLabel = 2116;
inline constexpr USHORT kMainUnitGroup = 2117;
inline constexpr USHORT kMainUnitRadios = 2118;
inline constexpr USHORT kMainPer1024Box = 2123;
inline constexpr USHORT kUserVerticalLabel = 2124;
inline constexpr USHORT kViewSetGroup = 2125;
inline constexpr USHORT kLayoutChoice = 2126;
inline constexpr USHORT kShowTitlesBox = 2127;
inline constexpr USHORT kShowLinesBox = 2128;

// The user settings.
inline constexpr USHORT kNewUserChoice = 102;
inline constexpr USHORT kSendLimitLabel = 1101;
inline constexpr USHORT kLimitList = 1102;
inline constexpr USHORT kAddLimitsButton = 1103;
inline constexpr USHORT kSendLimitSpin = 1104;
inline constexpr USHORT kReceiveLimitSpin = 1105;
inline constexpr USHORT kSetLimitsButton = 1106;
inline constexpr USHORT kDeleteLimitsButton = 1107;
inline constexpr USHORT kReceiveLimitLabel = 1108;
inline constexpr USHORT kHiddenLimitText = 1109;

// The statistics.
inline constexpr USHORT kStatisticsList = 1407;
inline constexpr USHORT kDeleteUserButton = 1408;
inline constexpr USHORT kDeleteDataButton = 1409;
inline constexpr USHORT kStatisticsUnitLabel = 1413;
inline constexpr USHORT kStatisticsUnitRadios = 1414;
inline constexpr USHORT kStatisticsPer1024Box = 1419;
inline constexpr USHORT kSaveCyclicallyBox = 1420;

// The counters' settings, and the three editors of their cells.
inline constexpr USHORT kCounterSettingsList = 1422;
inline constexpr USHORT kFlagEditor = 1423;
inline constexpr USHORT kDayEditor = 1424;
inline constexpr USHORT kLogFileEditor = 1426;

} // namespace ids
