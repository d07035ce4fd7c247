// Keeps the main window's buttons, check marks and small displays in line with the model.

#include "app/main_window/main_window.h"

#include "app/trace/trace_window.h"
#include "base/trap/trap_frame.h"
#include "resources/main_window_ids.h"

namespace {

// A colour here is 0xRRGGBB, so this one is pure green and the idle one below pure red.
constexpr LONG kConnectedColor = 0x00FF00;
constexpr LONG kIdleColor = 0xFF0000;

} // namespace

bool CMain::CanDial() const
{
    // With two channels and one open this is true, and with both open it is false. Without
    // channels the test is 0 < 0, so dialling is refused then too, without a separate check.
    return m_model.OpenCount() < m_model.ChannelCount() && !m_closing;
}

void CMain::Refresh()
{
    CRyTrapFrame frame("CMain::Refresh");
    // Nearly everything below depends on this, so a model without channels or a window that is
    // closing turns the line controls off together.
    bool running = m_model.ChannelCount() != 0 && !m_closing;
    bool dialIn = running && m_driver.version.HasDialIn();
    ULONG open = m_model.OpenCount();

    for (USHORT id : {ids::kAutodialBox, ids::kMultilinkBox, ids::kUpdateButton})
        WinEnableControl(Window(), id, running);
    WinEnableControl(Window(), ids::kDialInBox, dialIn);
    WinEnableControl(Window(), ids::kDialDefaultButton, CanDial() && !m_users.byDefault.empty());
    WinEnableControl(Window(), ids::kHangUpAllButton, running && (open != 0 || m_model.ConnectingCount() != 0));

    HWND menu = ExchangedMenu();
    for (USHORT id : {ids::kDialMenu, ids::kAutodialItem, ids::kMultilinkItem, ids::kUpdateItem, ids::kCopyAddressKey})
        WinEnableMenuItem(menu, id, running);
    WinEnableMenuItem(menu, ids::kDialInItem, dialIn);
    WinEnableMenuItem(menu, ids::kHangUpAllItem, running && open != 0);
    // The entries in the menu itself are counted, so the hang-up menus have to be filled before
    // Refresh runs, and an empty one cannot be opened.
    WinEnableMenuItem(menu, ids::kHangUpUserMenu, running && WinSendMsg(m_menus.hangUpUser, MM_QUERYITEMCOUNT, 0, 0));
    WinEnableMenuItem(
        menu, ids::kHangUpChannelMenu, running && WinSendMsg(m_menus.hangUpChannel, MM_QUERYITEMCOUNT, 0, 0));

    EnableChannel();
    EnableUser();
    WinSetDlgItemText(Window(), ids::kOpenCountText, std::to_string(open).c_str());
    ShowTransfer();
}

void CMain::EnableUser() const
{
    const SUser* user = SelectedUser();
    // CanDial has looked at m_closing already; the hang-up button below has to test it for itself.
    WinEnableControl(Window(), ids::kDialButton, user && CanDial());
    WinEnableControl(Window(), ids::kHangUpUserButton, user && (user->connected || user->dialPending) && !m_closing);
}

void CMain::EnableChannel() const
{
    const SChannel* channel = ChannelAtCursor();
    // The channel is null when the cursor is on no row of the list, and the button is then
    // disabled.
    WinEnableControl(Window(), ids::kHangUpChannelButton, channel && channel->IsOpen(ChannelLevel::Low) && !m_closing);
}

void CMain::ShowTransfer() const
{
    // A layout may lack this field, and then nothing is formatted.
    if (HWND text = WinWindowFromID(Window(), ids::kTransferText))
        WinSetWindowText(text, Ulong2Text0(m_model.LastTransfer(), ByteFormat()).c_str());
}

void CMain::ShowStatusColors() const
{
    LONG color = m_model.OpenCount() != 0 ? kConnectedColor : kIdleColor;
    for (USHORT id : {ids::kOpenCountText, ids::kTransferText})
        WinSetPresParam(WinWindowFromID(Window(), id), PP_FOREGROUNDCOLOR, sizeof color, &color);
}

void CMain::ShowSwitches() const
{
    // This shows only the states remembered in m_switches and asks the driver nothing, so
    // ShowModel updates them before it calls here.
    for (const SDriverSwitch& each : m_switches) {
        RySetCheckMenuItem(ExchangedMenu(), each.item, each.on);
        WinCheckButton(Window(), each.box, each.on);
    }
}

void CMain::Trace(bool shown)
{
    // ShowTrace records and marks the state but leaves the trace window alone. The trace window
    // can therefore report its own change through it without being shown or hidden a second time.
    ShowTrace(shown);
    // Neither SWP_MOVE nor SWP_SIZE is given, so the zeros are ignored and the window keeps its
    // place and size.
    if (m_trace)
        WinSetWindowPos(m_trace->Frame(), HWND_TOP, 0, 0, 0, 0, shown ? SWP_SHOW | SWP_ZORDER : SWP_HIDE);
}

void CMain::ShowTrace(bool shown)
{
    m_settings.trace.shown = shown;
    WinCheckButton(Window(), ids::kTraceBox, shown);
    RySetCheckMenuItem(ExchangedMenu(), ids::kTraceItem, shown);
}

void CMain::DisableClosing() const
{
    WinEnableMenuItem(ExchangedMenu(), ids::kCloseItem, false);
    WinEnableMenuItem(SystemSubmenu(), SC_CLOSE, false);
    // The frame looks for the item in its system menu to tell whether it may close.
    if (!WinEnableMenuItem(SystemMenu(), SC_CLOSE, false)) {
        // The call above fails when the system menu itself has no such item. One with an empty
        // text is then added, just to carry the disabled state.
        RyInsertMenuItem(SystemMenu(), NULLHANDLE, MIT_END, kMenuAtPosition, SC_CLOSE, "");
        WinEnableMenuItem(SystemMenu(), SC_CLOSE, false);
    }
}
