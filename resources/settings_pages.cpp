// The six pages of the settings notebook. Rows are in tab order.

#include "resources/resources.h"

#include "ovlist/ovlist.h"
#include "platform/controls/resource_tables.h"
#include "resources/settings_ids.h"

#include <span>

using namespace ids;
using namespace platform::table;

namespace {

constexpr LONG kTitleColor = 0xBFFFFB;
constexpr LONG kBodyColor = 0xFFFFCC;
constexpr LONG kFooterColor = 0xFFD2BE;
constexpr LONG kButtonColor = 0xCCCCCC;

constexpr USHORT kPathLimit = 255;
constexpr USHORT kEditorLimit = 256;
constexpr LONG kLastDayOfMonth = 31;

// clang-format off
constexpr const char* kLevelNames[kLevelCount] = {
    "Level 0~0", "Level 0~1", "Level 02", "STATIS  ", "SERIAL-D", "SERIAL  ", "CHARGE  ", "CONFIG  ",
    "MBUFFER ",  "CONN-M-D",  "CONN-M  ", "CAPI-D  ", "CAPI    ", "IP-DET  ", "IP-D    ", "IP      ",
    "ROUTER  ",  "ROUTER-D",  "CONN-D  ", "CONN    ", "MASQU   ", "MASQU-D ", "PPP-SEC ", "PPP-MP  ",
    "PPP     ",  "PPP-D   ",  "FRAME   ", "FRAME-D ", "INTERF  ", "EMPTY   ", "EMPTY-D ", "Level ~31",
};
// clang-format on
constexpr const char* kDownTriangle = "\x1F";
constexpr const char* kScrollBarNames[kScrollBarChoices] = {"auto", "never", "always"};
constexpr const char* kMainUnitNames[kUnitChoices] = {"Auto", "Byte", "Kilo", "Mega", "Giga"};
constexpr const char* kStatisticsUnitNames[kUnitChoices] = {"~Auto", "~Byte", "~Kilo", "~Mega", "~Giga"};

using Controls = std::vector<Control>;

Controls Joined(std::initializer_list<Controls> runs)
{
    Controls controls;
    for (const Controls& run : runs)
        controls.insert(controls.end(), run.begin(), run.end());
    return controls;
}

Box Moved(Box box, int right, int up)
{
    return {static_cast<SHORT>(box.x + right), static_cast<SHORT>(box.y + up), box.cx, box.cy};
}

// One group, side by side.
Controls RadioRow(USHORT firstId, std::span<const char* const> texts, Box firstBox)
{
    Controls row;
    for (const char* text : texts) {
        int place = static_cast<int>(row.size());
        Control button = RadioButton(firstId + place, text, Moved(firstBox, place * firstBox.cx, 0));
        row.push_back(place == 0 ? button : button.SameGroup());
    }
    return row;
}

// Tab stops at each column and at the buttons of the right edge; the arrow keys move within them.
Controls LevelGrid()
{
    auto cell = [](int column, int row, SHORT width) { return Moved({8, 104, width, 9}, 49 * column, -10 * row); };
    Controls grid;
    for (int column = 0; column < kLevelColumns; ++column) {
        grid.push_back(PushButton(kFirstLevelColumnButton + column, kDownTriangle, cell(column, -1, 44)));
        for (int row = 0; row < kLevelRows; ++row) {
            int bit = column * kLevelRows + row;
            grid.push_back(CheckBox(kFirstLevelBox + bit, kLevelNames[bit], cell(column, row, 47)).SameGroup());
        }
    }
    grid.push_back(PushButton(kAllLevelsButton, "  ", cell(kLevelColumns, -1, 15)));
    for (int row = 0; row < kLevelRows; ++row)
        grid.push_back(PushButton(kFirstLevelRowButton + row, "<-", cell(kLevelColumns, row, 15)).SameGroup());
    return grid;
}

Controls ScrollBarRow(USHORT labelId, const char* label, USHORT firstRadio, SHORT y)
{
    return Joined({{Label(labelId, label, {14, y, 20, 9})}, RadioRow(firstRadio, kScrollBarNames, {36, y, 29, 9})});
}

// What the two lists of counters share. Each user has two rows, and the monthly one is tinted.
ovlist::ListTemplate CounterList(std::vector<ovlist::ColumnTemplate> columns)
{
    return {
        .bodyRows = 0,
        .leftColumns = 1,
        .columns = std::move(columns),
        .lines = {.body = 0, .footer = 0, .leftEdge = 1, .headerEdge = 1, .rightEdge = 1, .footerEdge = 1},
        .margins = {2, 1},
        .colors = {{OVLCLR_TITLEBACK + OVLCLR_LEFT, kTitleColor}, {OVLCLR_TITLEBACK + OVLCLR_SCROLLED, kTitleColor}},
        .alternating = {{}, {.attributes = "!CBfeeebb"}},
    };
}

Control StatisticsList(Box box)
{
    constexpr ULONG kWidens = OVLCF_WIDENBODY | OVLCF_WIDENFOOTER;
    constexpr ULONG kAmount = kWidens | OVLCF_BODYRIGHT | OVLCF_FOOTERRIGHT;
    ovlist::ListTemplate list = CounterList({
        {60, kWidens, "!FBUser"},
        {60, kAmount, "!FBsince"},
        {60, kAmount, "!FBduration"},
        {65, kAmount | OVLCF_WIDENTITLE, "!FBdownloaded"},
        {60, kAmount, "!FBuploaded"},
        {65, kAmount, "!FBtransfered"},
    });
    list.footerRows = 2;
    list.colors.insert(list.colors.end(),
        {
            {OVLCLR_TITLEBACK + OVLCLR_RIGHT, kTitleColor},
            {OVLCLR_TITLEGAP, kTitleColor},
            {OVLCLR_HEADERBACK + OVLCLR_SCROLLED, kBodyColor},
            {OVLCLR_BODYBACK + OVLCLR_LEFT, kBodyColor},
            {OVLCLR_BODYBACK + OVLCLR_SCROLLED, kBodyColor},
            {OVLCLR_BODYGAP, kBodyColor},
            {OVLCLR_EMPTY + OVLCLR_LEFT, kBodyColor},
            {OVLCLR_EMPTY + OVLCLR_SCROLLED, kBodyColor},
            {OVLCLR_EMPTY + OVLCLR_RIGHT, kBodyColor},
            {OVLCLR_EMPTYGAP, kBodyColor},
            {OVLCLR_FOOTERBACK + OVLCLR_LEFT, kFooterColor},
            {OVLCLR_FOOTERBACK + OVLCLR_SCROLLED, kFooterColor},
            {OVLCLR_FOOTERBACK + OVLCLR_RIGHT, kFooterColor},
            {OVLCLR_FOOTERGAP, kFooterColor},
        });
    constexpr ULONG kStyle = OVLS_PROTECTED | OVLS_PINFOOTER | OVLS_SINGLESEL | OVLS_ROWBUFFER;
    return Custom(WC_OVLIST, kStatisticsList, box, kStyle).Data(list.Build());
}

Control CounterSettingsList(Box box)
{
    constexpr ULONG kOption = OVLCF_BODYCENTER | OVLCF_EDITBODY | OVLCF_WIDENBODY;
    ovlist::ListTemplate list = CounterList({
        {51, OVLCF_WIDENBODY, "!FBUser"},
        {35, kOption, "!FBauto"},
        {35, kOption, "!FBask"},
        {42, kOption, "!FBDay"},
        {120, OVLCF_EDITBODY, "!FBFile"},
    });
    list.lines.footer = 3;
    list.lines.right = 2;
    list.options = OVLOPT_CELLMODE | OVLOPT_EDITONGESTURE | OVLOPT_SIZEINTITLE | OVLOPT_GROWBODY;
    return Custom(WC_OVLIST, kCounterSettingsList, box, OVLS_PROTECTED | OVLS_ROWBUFFER)
        .Data(list.Build())
        .Background(kBodyColor);
}

Control LimitList(Box box)
{
    ovlist::ListTemplate list{
        .bodyRows = 0,
        .columns = {{70, OVLCF_TITLERIGHT | OVLCF_BODYRIGHT}, {70, OVLCF_TITLERIGHT | OVLCF_BODYRIGHT}, {1000}},
        .lines = {.header = 1, .body = 0, .headerEdge = 1},
        .margins = {4, 1},
        .colors = {{OVLCLR_TITLEBACK + OVLCLR_SCROLLED, kButtonColor}},
    };
    constexpr ULONG kStyle =
        OVLS_TITLEBUTTONS | OVLS_SINGLESEL | OVLS_ROWBUFFER | OVLS_NOBORDER | OVLS_NOCOLSIZING | OVLS_HSCROLLNEVER;
    return Custom(WC_OVLIST, kLimitList, box, kStyle).Data(list.Build());
}

// clang-format off
void AddTraceOptions()
{
    AddDialog({kTraceOptionsPage, "", {227, 135}, Joined({
        {GroupBox(kLevelGroup, "Debug-Level", {3, 30, 221, 103})},
        LevelGrid(),
        {
            GroupBox(kTraceFileGroup, "Trace-~File", {3, 3, 187, 25}),
            EntryField(kTraceFileField, {10, 10, 83, 6}, kPathLimit),
            CheckBox(kTraceAppendBox, "~Append", {99, 8, 34, 9}),
            CheckBox(kTraceActiveBox, "~Tracing active", {135, 8, 52, 9}),
            HelpButton(kPageHelpButton, "Help", {194, 3, 30, 12}),
        },
    })});
}

void AddInitOptions()
{
    AddDialog({kInitOptionsPage, "", {214, 133}, {
        GroupBox(kInitGroup, "Init", {3, 44, 208, 87}),
        CheckBox(kNeverShowLogoBox, "never show start logo", {8, 113, 100, 9}),
        CheckBox(kDisableDeInitBox, "disable ~DeInit", {112, 113, 94, 9}).Hidden(),
        Label(kDefaultUserLabel, "default ~user", {8, 99, 44, 9}),
        DropDownList(kDefaultUserChoice, {54, 58, 152, 50}),
        Label(kConfigPathLabel, "isdn.~cfg", {8, 86, 44, 9}),
        EntryField(kConfigPathField, {55, 88, 150, 6}, kPathLimit),
        Label(kLibraryLabel, "isdn.~dll", {8, 73, 44, 9}),
        EntryField(kLibraryField, {55, 75, 150, 6}, kPathLimit),
        CheckBox(kWarnIfRunningBox, "warning if instance is already running", {8, 59, 198, 9}),
        CheckBox(kJumpToRunningBox, "jump if Tarvolin", {18, 49, 188, 9}),
        GroupBox(kShutdownGroup, "shutdown", {3, 19, 208, 23}),
        CheckBox(kNoShutdownQuestionBox, "no question on program shutdown", {8, 24, 198, 9}),
        HelpButton(kPageHelpButton, "Help", {181, 3, 30, 12}),
    }});
}

void AddViewOptions()
{
    AddDialog({kViewOptionsPage, "", {214, 133}, Joined({
        {
            RadioButton(kNormalSetRadio, "~normal settings", {8, 121, 60, 9}),
            RadioButton(kMiniSetRadio, "~mini settings", {70, 121, 60, 9}).SameGroup(),
            GroupBox(kViewSetGroup, "", {3, 28, 208, 92}),
            Label(kLayoutLabel, "~Dialog", {8, 103, 26, 9}),
            DropDownList(kLayoutChoice, {36, 62, 87, 50}),
            Label(kChannelBarsLabel, "~channel scrollbars", {8, 88, 115, 9}),
        },
        ScrollBarRow(kChannelHorizontalLabel, "horz.", kChannelHorizontalRadios, 78),
        ScrollBarRow(kChannelVerticalLabel, "vert.", kChannelVerticalRadios, 68),
        {Label(kUserBarsLabel, "~user scrollbars", {8, 53, 115, 9})},
        ScrollBarRow(kUserHorizontalLabel, "horz.", kUserHorizontalRadios, 43),
        ScrollBarRow(kUserVerticalLabel, "vert.", kUserVerticalRadios, 33),
        {
            Label(kColumnLabel, "column ~visibility", {129, 103, 77, 9}),
            ListBox(kColumnChoice, {129, 45, 77, 58}).With(LS_MULTIPLESEL),
            CheckBox(kShowTitlesBox, "show ~title", {129, 33, 37, 9}),
            CheckBox(kShowLinesBox, "show ~lines", {167, 33, 41, 9}),
            GroupBox(kMainUnitGroup, "Trans~fer units", {3, 3, 174, 23}),
        },
        RadioRow(kMainUnitRadios, kMainUnitNames, {8, 8, 27, 9}),
        {
            CheckBox(kMainPer1024Box, "/~1024", {145, 8, 28, 9}),
            HelpButton(kPageHelpButton, "Help", {181, 3, 30, 12}),
        },
    })});
}

void AddUserSettings()
{
    AddDialog({kUserSettingsPage, "", {210, 76}, {
        DropDownList(kNewUserChoice, {3, 22, 171, 50}),
        PushButton(kAddLimitsButton, "~Add", {177, 62, 30, 12}).Disabled(),
        LimitList({3, 18, 204, 41}),
        Label(kReceiveLimitLabel, "~RX", {3, 4, 11, 10}),
        SpinButton(kReceiveLimitSpin, {14, 4, 44, 10}),
        Label(kSendLimitLabel, "~TX", {62, 4, 11, 10}),
        SpinButton(kSendLimitSpin, {73, 4, 44, 10}),
        PushButton(kSetLimitsButton, "~Set", {121, 3, 25, 12}),
        PushButton(kDeleteLimitsButton, "~Del", {149, 3, 25, 12}),
        HelpButton(kPageHelpButton, "Help", {177, 3, 30, 12}),
        Label(kHiddenLimitText, "Text", {3, 15, 20, 3}).Hidden(),
    }});
}

void AddStatistics()
{
    AddDialog({kStatisticsPage, "", {228, 78}, Joined({
        {
            StatisticsList({3, 30, 222, 45}),
            Label(kStatisticsUnitLabel, "Units:", {3, 18, 22, 9}),
        },
        RadioRow(kStatisticsUnitRadios, kStatisticsUnitNames, {27, 18, 27, 9}),
        {
            CheckBox(kStatisticsPer1024Box, "/~1024", {164, 18, 28, 9}),
            PushButton(kDeleteUserButton, "delete ~user", {3, 3, 46, 12}).Disabled(),
            PushButton(kDeleteDataButton, "delete ~data", {52, 3, 46, 12}).Disabled(),
            CheckBox(kSaveCyclicallyBox, "~save data cyclic", {108, 4, 70, 10}),
            HelpButton(kPageHelpButton, "help", {195, 3, 30, 12}),
        },
    })});
    AddDialog({kCounterSettingsPage, "", {205, 95}, {
        CounterSettingsList({3, 18, 199, 74}),
        HelpButton(kPageHelpButton, "help", {3, 3, 30, 12}),
        CheckBox(kFlagEditor, "", {40, 4, 10, 9}).Hidden(),
        SpinButton(kDayEditor, {54, 4, 24, 9}, 1, kLastDayOfMonth, kEditorLimit)
            .With(SPBS_NUMERICONLY | SPBS_JUSTCENTER).Hidden(),
        EntryField(kLogFileEditor, {84, 5, 60, 7}, kEditorLimit).Hidden(),
    }});
}
// clang-format on

} // namespace

void AddSettingsPages()
{
    AddTraceOptions();
    AddInitOptions();
    AddViewOptions();
    AddUserSettings();
    AddStatistics();
}
