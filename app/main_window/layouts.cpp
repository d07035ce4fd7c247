// Creating the main window's frame from one of its dialog templates.

#include "app/main_window/main_window.h"

#include "app/driver/commands.h"
#include "app/trace/trace_window.h"
#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "resources/main_window_ids.h"

namespace {

// A rule packs a control id and its layout flags into one ULONG, so the flags must stay clear of
// the id's bits.
constexpr ULONG kFillsTheRest = kLayoutStretchX | kLayoutMoveY | kLayoutScaleY;

// A rule for a control that a template lacks does nothing.
constexpr ULONG kNormalRules[] = {
    ids::kChannelList | kFillsTheRest,
    ids::kUserList | kLayoutStretchX | kLayoutSizeY,
    ids::kDialButton | kLayoutMoveX,
    ids::kHangUpUserButton | kLayoutMoveX,
    ids::kHangUpChannelButton | kLayoutMoveX,
    ids::kHangUpAllButton | kLayoutMoveX,
    ids::kUpdateButton | kLayoutMoveX,
    ids::kAutodialBox | kLayoutMoveX,
    ids::kMultilinkBox | kLayoutMoveX,
    ids::kDialInBox | kLayoutMoveX,
    ids::kTraceBox | kLayoutMoveX,
    ids::kReplayStartButton | kLayoutMoveX,
    ids::kReplayStopButton | kLayoutMoveX,
};

// InitDlg takes these rules for the four mini layouts that IsCompact knows, and the normal ones
// for any other.
constexpr ULONG kCompactRules[] = {
    ids::kOpenCountText | kLayoutSizeX | kLayoutStretchY,
    ids::kChannelList | kFillsTheRest,
    ids::kTransferText | kLayoutStretchX | kLayoutStretchY,
    ids::kDialDefaultButton | kLayoutSizeX | kLayoutStretchY,
    ids::kHangUpAllButton | kLayoutMoveX | kLayoutStretchY,
};

} // namespace

HWND CMain::CreateMain()
{
    return CreateLayout(m_settings.LayoutId());
}

HWND CMain::CreateLayout(USHORT layoutId)
{
    CRyTrapFrame frame("CMain::CreateMain");
    // Asking for the layout that is already shown just returns its frame, and once the window is
    // closing no new frame is made.
    if (m_closing || (Window() && RyWindowId(Window()) == layoutId))
        return Frame();

    // Under its own name each layout keeps its own placement.
    std::string name = RyFormat("%04X", layoutId);
    // The window name is the layout id in four hex digits: id 300 gives "012C". The setup only
    // points into name and m_helpPath, so both must outlive the call below.
    SFrameSetup setup{
        .flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_SHELLPOSITION | FCF_TASKLIST
            | FCF_ACCELTABLE,
        .title = kProfileApplication,
        .frameId = ids::kMainFrame,
        .iconId = ids::kProgramIcon,
        .help = {m_helpPath.c_str(), ids::kHelpTable, kHelpReportFailures | kHelpShowPanelIds},
        .windowName = name.c_str(),
    };
    return CreateFrameDlg(setup, layoutId, kDlgNoScrollBars);
}

bool CMain::IsCompact() const
{
    // The window on screen is asked and not the settings, which may already name the next layout.
    USHORT id = RyWindowId(Window());
    return id == ids::kMiniLayout || id == ids::kMini1Layout || id == ids::kMini2Layout || id == ids::kMini3Layout;
}

MRESULT CMain::InitDlg(HWND)
{
    CRyTrapFrame frame("CMain::InitDlg");
    RySetControlFlags(Window(), IsCompact() ? std::span<const ULONG>(kCompactRules) : kNormalRules);
    SetUpMenus();
    SetUpUserList();
    SetUpChannelList();

    // This happens for the first frame only. A later layout finds m_trace set and keeps the trace
    // window and the driver as they are. The trace comes before LoadDriver because PrintToTrace
    // drops its text while there is no trace window.
    if (!m_trace) {
        m_trace = new (NewChild(this, "MorvexTrace")) CTrace(*this, m_trace);
        m_trace->Open();
        LoadDriver();
    }
    // The menus and lists must be set up by now, since this fills them.
    ShowModel();

    // These are posted, not sent, so they are handled only after InitDlg has returned and the
    // thread is back at its message loop.
    for (ULONG message : {MAINM_TITLEBAR, MAINM_STATUSCOLORS, MAINM_RESTORESCROLL})
        WinPostMsg(Window(), message, 0, 0);
    StartResetTimer();
    return 0;
}

void CMain::ShowModel()
{
    // The lists and menus are filled first because Refresh, at the end, reads the selected user,
    // the channel at the cursor and the menus' item counts.
    InsertUsers();
    InsertChannels();
    FillDialMenu();
    FillHangUserMenu();
    // Without a started driver there is nobody to ask, and the switches keep their last known
    // state.
    if (IsDriverStarted()) {
        for (SDriverSwitch& each : m_switches)
            each.on = SendToDriver(each.command, command::kQuery) != 0;
    }
    ShowSwitches();
    ShowTrace(m_settings.trace.shown);
    RySetCheckMenuItem(ExchangedMenu(), ids::kMiniItem, m_settings.miniMode);
    EnableReplayButtons(m_replay.thread != 0);
    Refresh();
}

void CMain::Destroy()
{
    CRyTrapFrame frame("CMain::Destroy");
    // Only what belongs to the frame is let go here. The model, the trace window and the driver
    // stay, and InitDlg attaches the control and sets up the menus again for the next frame.
    m_channelControl.Detach();
    ReleaseMenus();
}
