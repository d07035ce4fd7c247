#include "app/settings/trace_options_page.h"

#include "app/driver/commands.h"
#include "app/main_window/main_window.h"
#include "app/support/controls.h"
#include "base/trap/trap_frame.h"
#include "resources/settings_ids.h"

using namespace ids;

CTraceOptPage::CTraceOptPage(CSettings& settings)
    : CSettingsPage(settings, kTraceOptionsPage, "TraceOpt", "Trace Options", RyNbPageStyle(BKA_MAJOR, BKA_FIRST))
{
    CRyTrapFrame frame("CTraceOptPage::CTraceOptPage");
    if (!Main().IsDriverStarted()) {
        DisableControls();
        return;
    }
    ULONG levels = Main().SendToDriver(command::kGetDebugLevels);
    for (USHORT bit = 0; bit < kLevelCount; ++bit)
        Check(kFirstLevelBox + bit, levels >> bit & 1);

    TraceFileMode mode = Main().DriverTraceMode();
    Check(kTraceAppendBox, mode == TraceFileMode::Append);
    Check(kTraceActiveBox, mode != TraceFileMode::Off);
    WinSetDlgItemText(Window(), kTraceFileField, Main().DriverTraceFile().c_str());
    WinSendDlgItemMsg(Window(), kTraceFileField, EM_SETREADONLY, mode != TraceFileMode::Off, 0);
}

void CTraceOptPage::DisableControls() const
{
    for (USHORT id = kFirstLevelBox; id <= kAllLevelsButton; ++id)
        Enable({id}, id == kLevelGroup || id == kTraceFileGroup);
}

void CTraceOptPage::Command(USHORT id, USHORT, bool)
{
    CRyTrapFrame frame("CTraceOptPage::Command");
    if (IsAmong(id, kFirstLevelRowButton, kLevelRows)) {
        ToggleLevels(id - kFirstLevelRowButton, kLevelCount, kLevelRows);
    } else if (IsAmong(id, kFirstLevelColumnButton, kLevelColumns)) {
        ULONG first = (id - kFirstLevelColumnButton) * kLevelRows;
        ToggleLevels(first, first + kLevelRows, 1);
    } else if (id == kAllLevelsButton) {
        ToggleLevels(0, kLevelCount, 1);
    }
}

void CTraceOptPage::CtrlButton(USHORT id, USHORT code, MPARAM)
{
    CRyTrapFrame frame("CTraceOptPage::CtrlButton");
    if (!IsClick(code))
        return;
    if (id == kTraceAppendBox || id == kTraceActiveBox)
        Main().TraceFile(Window());
    else if (IsAmong(id, kFirstLevelBox, kLevelCount))
        SendLevels(1u << (id - kFirstLevelBox), IsChecked(id));
}

void CTraceOptPage::ToggleLevels(ULONG first, ULONG end, ULONG step) const
{
    CRyTrapFrame frame("CTraceOptPage::ToggleLevels");
    bool on = !IsChecked(kFirstLevelBox + first);
    ULONG bits = 0;
    for (ULONG bit = first; bit < end; bit += step) {
        Check(kFirstLevelBox + bit, on);
        bits |= 1u << bit;
    }
    SendLevels(bits, on);
}

void CTraceOptPage::SendLevels(ULONG bits, bool on) const
{
    ULONG levels = Main().SendToDriver(command::kGetDebugLevels);
    Main().SendToDriver(command::kSetDebugLevels, std::to_string(on ? levels | bits : levels & ~bits).c_str());
}
