// What the main window's buttons, menu items and keys do.

#include "app/main_window/main_window.h"

#include "app/driver/commands.h"
#include "app/support/controls.h"
#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "platform/help/help.h"
#include "resources/main_window_ids.h"

namespace {

struct STone {
    ULONG hertz;
    ULONG milliseconds;
};

// Copying an address tells by rising tones how far it got.
constexpr STone kKeyHeard{1000, 100};
constexpr STone kRowFound{2000, 50};
constexpr STone kAddressCopied{3000, 50};

void Beep(STone tone)
{
    DosBeep(tone.hertz, tone.milliseconds);
}

const char* OnOrOff(bool on)
{
    return on ? "1" : "0";
}

} // namespace

// The three helpers return true when the id is theirs, which ends the search. Driver switches come
// next, and what is left counts as a menu entry if it came from a menu, since those entries have
// no fixed ids to list in a switch.
void CMain::Command(USHORT id, USHORT source, bool)
{
    CRyTrapFrame frame("CMain::Command");
    if (LineCommand(id) || WindowCommand(id) || HelpCommand(id))
        return;
    // Asks for the present state and sends the opposite: an answer of 0 leads to "1", another
    // answer to "0". During the driver's start and while closing, SendToDriver returns
    // kDriverNotBound both times and nothing reaches the driver.
    if (const auto* which = FindSwitch([id](const SDriverSwitch& each) { return each.item == id; }))
        SendToDriver(which->command, OnOrOff(SendToDriver(which->command, command::kQuery) == 0));
    else if (source == CMDSRC_MENU)
        MenuEntryCommand(id);
}

bool CMain::LineCommand(USHORT id)
{
    switch (id) {
    // With no user selected the name is empty, which Dial ignores.
    case ids::kDialButton: Dial(SelectedUser() ? SelectedUser()->name : ""); return true;
    case ids::kDialDefaultButton: Dial(m_users.byDefault); return true;
    case ids::kHangUpUserButton: HangUp(SelectedUser()); return true;
    case ids::kHangUpChannelButton: HangUp(ChannelAtCursor()); return true;
    case ids::kHangUpAllButton:
    case ids::kHangUpAllItem: SendToDriver(command::kDisconnectAll, command::kEveryChannel); return true;
    case ids::kUpdateButton:
    case ids::kUpdateItem: SendToDriver(command::kUpdate); return true;
    case ids::kUserAutodialItem:
    case ids::kUserMultilinkItem: ToggleUserFlag(id); return true;
    case ids::kCopyAddressKey: CopyAddressAtCursor(); return true;
    case ids::kFreeCommandOk: SendFreeCommand(); return true;
    case ids::kReplayStartButton: StartReplay(); return true;
    case ids::kReplayStopButton: StopReplay(); return true;
    default: return false;
    }
}

bool CMain::WindowCommand(USHORT id)
{
    switch (id) {
    case ids::kSettingsItem: OpenSettings(); return true;
    case ids::kStatisticsItem: OpenStatistics(); return true;
    case ids::kTitleBarItem: ToggleTitleBar(); return true;
    case ids::kMiniItem: ToggleMiniMode(); return true;
    case ids::kDebugLayoutKey: CreateLayout(ids::kDebugLayout); return true;
    // Menu item and check box both end in Trace; here the wanted state is the reverse of the
    // stored one, there it is the state of the box.
    case ids::kTraceItem: Trace(!m_settings.trace.shown); return true;
    case ids::kAboutItem: About(kAboutUntilClosed); return true;
    case ids::kCloseItem: RySendClose(Frame()); return true;
    default: return false;
    }
}

bool CMain::HelpCommand(USHORT id) const
{
    HWND help = HelpInstance();
    switch (id) {
    case ids::kHelpIndexItem: WinSendMsg(help, HM_HELP_INDEX, 0, 0); return true;
    case ids::kGeneralHelpItem: WinSendMsg(help, HM_EXT_HELP, 0, 0); return true;
    case ids::kHelpForHelpItem: WinSendMsg(help, HM_DISPLAY_HELP, ids::kHelpForHelpPanel, HM_RESOURCEID); return true;
    case ids::kKeysHelpItem: WinSendMsg(help, HM_KEYS_HELP, 0, 0); return true;
    case ids::kHelpContentsItem: WinSendMsg(help, HM_HELP_CONTENTS, 0, 0); return true;
    default: return false;
    }
}

// An entry's handle is its user's serial number, or its channel's place in the model counted from 1.
void CMain::MenuEntryCommand(USHORT id)
{
    MENUITEM item;
    // A handle of 0 means that the item stands for neither a user nor a channel.
    if (!WinSendMsg(ExchangedMenu(), MM_QUERYITEM, MPFROM2SHORT(id, true), MPFROMP(&item)) || item.hItem == 0)
        return;
    // The handle alone does not tell which of the two it is, so both are looked up: 3 gives the
    // user with serial number 3 and also Channels()[2]. The menu's id range below decides which
    // one counts. Either may be null if the entry has outlived what it stood for.
    const SUser* user = m_model.Users().WithSerial(item.hItem);
    const SChannel* channel = item.hItem <= m_model.Channels().size() ? &m_model.Channels()[item.hItem - 1] : nullptr;
    // Tested from the highest range down, so the ids must keep the order dial, hang up user, hang
    // up channel, copy address. In the reverse order the first test would catch all of them.
    // CopyAddress and both HangUp methods accept null; for dialling the check is made here.
    if (id > ids::kCopyAddressKey)
        CopyAddress(channel);
    else if (id > ids::kHangUpChannelMenu)
        HangUp(channel);
    else if (id > ids::kHangUpUserMenu)
        HangUp(user);
    else if (id > ids::kDialMenu && user)
        Dial(user->name);
}

void CMain::CtrlButton(USHORT id, USHORT code, MPARAM)
{
    CRyTrapFrame frame("CMain::CtrlButton");
    if (!IsClick(code))
        return;
    // The box already has its new state when the click arrives, so that state is sent as it is,
    // without asking the driver first as Command does.
    bool checked = WinQueryButtonCheckstate(Window(), id);
    if (id == ids::kTraceBox)
        Trace(checked);
    else if (const auto* which = FindSwitch([id](const SDriverSwitch& each) { return each.box == id; }))
        SendToDriver(which->command, OnOrOff(checked));
}

// Only the driver's own reports move the count of dials under way, so it cannot be raised twice for one dial.
void CMain::Dial(const std::string& name)
{
    if (name.empty() || m_closing)
        return;
    // Marked before the command goes out, so that the mark is in place when the driver's first
    // report on this dial arrives.
    m_model.MarkDialPending(name);
    SendToDriver(command::kConnect, name.c_str());
    Refresh();
}

void CMain::HangUp(const SUser* user) const
{
    if (user)
        SendToDriver(command::kDisconnectUser, user->name.c_str());
}

// The Low level is enough for hanging up, whereas CopyAddress needs the High one. Null is
// accepted, as the cursor may be on no row.
void CMain::HangUp(const SChannel* channel) const
{
    if (channel && channel->IsOpen(ChannelLevel::Low))
        SendToDriver(command::kDisconnectChannel, std::to_string(channel->number).c_str());
}

void CMain::ToggleUserFlag(USHORT id) const
{
    // Looked up again by what the popup menu was opened for, as that user may have gone since.
    const SUser* user = m_model.Users().Get(m_users.inPopup);
    if (!user)
        return;
    // The stored flag picks between the set and the reset command and is not changed here.
    if (id == ids::kUserAutodialItem)
        SendToDriver(user->autodial ? command::kResetUserAutodial : command::kSetUserAutodial, user->name.c_str());
    else
        SendToDriver(user->multilink ? command::kResetUserMultilink : command::kSetUserMultilink, user->name.c_str());
}

void CMain::SendFreeCommand()
{
    // Enter gives this command in every layout.
    if (RyWindowId(Window()) != ids::kDebugLayout)
        return;
    std::string command = ControlText(Window(), ids::kFreeCommandField);
    std::string argument = ControlText(Window(), ids::kFreeArgumentField);
    // An empty field is sent as an empty text and not as null, so the driver still gets a buffer
    // for its argument. The result is also 1 when SendToDriver held the command back.
    ULONG result = SendToDriver(command.c_str(), argument.c_str());
    PrintToTrace(RyFormat("%s %s -> %u", command.c_str(), argument.c_str(), result));
}

// One tone means no channel at the cursor, two a channel that is not open at the High level, three
// that its address is being copied.
void CMain::CopyAddressAtCursor() const
{
    Beep(kKeyHeard);
    const SChannel* channel = ChannelAtCursor();
    if (!channel)
        return;
    Beep(kRowFound);
    if (channel->IsOpen(ChannelLevel::High))
        Beep(kAddressCopied);
    // CopyAddress repeats the test for the third tone, because the menu calls it directly. The two
    // conditions must stay the same, or the tone would announce a copy that is not made.
    CopyAddress(channel);
}

void CMain::CopyAddress(const SChannel* channel) const
{
    if (channel && channel->IsOpen(ChannelLevel::High))
        CopyToClipboard(AnchorBlock(), channel->ip);
}

void CMain::ToggleTitleBar()
{
    // The check mark follows what ToggleTitlebar returns, not the state that was asked for.
    RySetCheckMenuItem(ExchangedMenu(), ids::kTitleBarItem, ToggleTitlebar(!IsTitleBarShown()));
}

void CMain::ToggleMiniMode()
{
    if (m_closing)
        return;
    // Changed before CreateMain, so that the window is built for the new mode.
    m_settings.miniMode = !m_settings.miniMode;
    CreateMain();
    // Both modes may use the same template, whose frame then stays.
    RySetCheckMenuItem(ExchangedMenu(), ids::kMiniItem, m_settings.miniMode);
    ApplyViewSet();
}

void CMain::About(LONG displayTime)
{
    CRyTrapFrame frame("CMain::About");
    // Nobody may be there to close it once the system is ending the program.
    if (m_closing)
        return;
    std::string text = "Tarvolin\nversion 0.40 beta 7\nby the Tarvolin developers\n\n";
    if (m_driver.state == DriverState::Unloaded) {
        text += "--- no DLL loaded ---\n";
    } else {
        const std::string& library = m_driver.library;
        // Without a folder in the name the search gives npos, and adding 1 wraps to 0, so the
        // whole name is kept.
        text += library.substr(library.find_last_of("\\/") + 1) + " by its developers\n" + m_driver.version.text;
    }
    RyAboutBox(this, "Tarvolin", text.c_str(), ids::kProgramIcon, displayTime);
}
