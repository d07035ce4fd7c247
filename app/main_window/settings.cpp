// The main window's dealings with the settings window.

#include "app/main_window/main_window.h"

#include "app/settings/settings_window.h"
#include "base/trap/trap_frame.h"
#include "resources/main_window_ids.h"
#include "resources/settings_ids.h"

void CMain::OpenSettings()
{
    CRyTrapFrame frame("CMain::OpenSettings");
    // While the driver stops, a window opened now would only be closed again, and a question it asks would hold up
    // the end of the program with nobody there to answer it when the system is ending it.
    if (m_closing)
        return;
    if (!m_settingsWindow) {
        m_settingsWindow = new (NewChild(this, "VesquinSettings")) CSettings(m_settingsWindow, *this);
        SFrameSetup setup{
            .owner = Frame(),
            .flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_SHELLPOSITION | FCF_TASKLIST,
            .title = "Morvex Settings",
            .frameId = ids::kSettingsFrame,
            .iconId = ids::kProgramIcon,
            .help = {m_helpPath.c_str(), ids::kHelpTable},
        };
        if (!m_settingsWindow->CreateFrameWin(setup)) {
            std::exchange(m_settingsWindow, nullptr)->Discard();
            return;
        }
    }
    m_settingsWindow->ShowFrame();
}

void CMain::OpenStatistics()
{
    OpenSettings();
    if (m_settingsWindow)
        m_settingsWindow->TurnToPage(ids::kStatisticsPage);
}

// A user list or any channel's report may have added a record.
void CMain::ShowStatistics(const std::set<std::string>& grown) const
{
    if (!m_settingsWindow)
        return;
    m_settingsWindow->UpdateCount();
    for (const std::string& name : grown)
        m_settingsWindow->Update(*m_model.Transfers().Find(name));
}

void CMain::ShowReset() const
{
    if (m_settingsWindow)
        m_settingsWindow->UpdateSums(Redraw::Yes);
}

void CMain::TraceFile(HWND page)
{
    CRyTrapFrame frame("CMain::TraceFile");
    bool active = WinQueryButtonCheckstate(page, ids::kTraceActiveBox);
    bool append = WinQueryButtonCheckstate(page, ids::kTraceAppendBox);
    WinSendDlgItemMsg(page, ids::kTraceFileField, EM_SETREADONLY, active, 0);
    SetDriverTraceMode(!active ? TraceFileMode::Off : append ? TraceFileMode::Append : TraceFileMode::Write);
}
