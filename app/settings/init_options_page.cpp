/*
 * Fills a page of switches and texts from two tables and writes the user's changes back. One table
 * ties each check box to a field of the settings record, the other ties each text control to a key
 * among the main window's own values. A new default user reaches the dial menu with each change of
 * the field, before the text is stored.
 */
#include "app/settings/init_options_page.h"

#include "app/main_window/main_window.h"
#include "app/support/controls.h"
#include "base/trap/trap_frame.h"
#include "resources/settings_ids.h"

using namespace ids;

namespace {

constexpr ULONG kTextLimit = 255;

// Filling the page and taking clicks both walk this table, so a further switch needs no more than
// its line here.
constexpr struct {
    USHORT box;
    bool SSettingsRec::*option;
} kSwitches[] = {
    {kDisableDeInitBox, &SSettingsRec::disableDeInit},
    {kNeverShowLogoBox, &SSettingsRec::neverShowLogo},
    {kWarnIfRunningBox, &SSettingsRec::warnIfRunning},
    {kJumpToRunningBox, &SSettingsRec::jumpToRunning},
    {kNoShutdownQuestionBox, &SSettingsRec::noShutdownQuestion},
};

constexpr struct {
    USHORT control;
    const char* key;
} kTexts[] = {
    {kDefaultUserChoice, CMain::kDefaultUserKey},
    {kConfigPathField, CMain::kConfigPathKey},
    {kLibraryField, CMain::kLibraryKey},
};

} // namespace

CInitOptPage::CInitOptPage(CSettings& settings)
    : CSettingsPage(settings, kInitOptionsPage, "InitOpt/misc", "Init Options")
{
    CRyTrapFrame frame("CInitOptPage::CInitOptPage");
    Main().FillUserList(WinWindowFromID(Window(), kDefaultUserChoice));
    for (const auto& text : kTexts) {
        WinSendDlgItemMsg(Window(), text.control, EM_SETTEXTLIMIT, kTextLimit, 0);
        WinSetDlgItemText(Window(), text.control, Main().OwnValues().ReadText(text.key).c_str());
    }
    for (const auto& each : kSwitches)
        Check(each.box, Main().Settings().*each.option);
    EnableJump();
}

void CInitOptPage::EnableJump() const
{
    // Only the box is disabled. The jumpToRunning option keeps its value while the warning is off,
    // and shows it again afterwards.
    Enable({kJumpToRunningBox}, Main().Settings().warnIfRunning);
}

void CInitOptPage::CtrlButton(USHORT id, USHORT code, MPARAM)
{
    CRyTrapFrame frame("CInitOptPage::CtrlButton");
    if (!IsClick(code))
        return;
    for (const auto& each : kSwitches) {
        if (each.box == id)
            Main().Settings().*each.option = IsChecked(id);
    }
    // Run after a click on any button, since the one just taken may have been the warning box.
    EnableJump();
}

void CInitOptPage::CtrlComboBox(USHORT id, USHORT code, MPARAM)
{
    CRyTrapFrame frame("CInitOptPage::CtrlComboBox");
    if (id != kDefaultUserChoice || code != CBN_EFCHANGE)
        return;
    Main().FillDialMenu(ControlText(Window(), id).c_str());
    Main().Refresh();
}

void CInitOptPage::SaveApplication()
{
    CRyTrapFrame frame("CInitOptPage::SaveApplication");
    for (const auto& text : kTexts)
        Main().OwnValues().WriteText(text.key, ControlText(Window(), text.control));
}
