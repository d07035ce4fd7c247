// The page with the users' rate limits. Every change goes to the profile at once.
#pragma once

#include "app/model/user.h"
#include "app/settings/settings_page.h"
#include "app/support/list_view.h"
#include "winframe/spin/number_spins.h"

class CUserSettPage : public CSettingsPage {
public:
    explicit CUserSettPage(CSettings& settings);

    // Markup; empty for a row that does not exist.
    std::string FormatRow(LONG row) const;

    void Command(USHORT id, USHORT source, bool byPointer) override;
    MRESULT CtrlOvList(USHORT id, USHORT code, MPARAM mp2) override;
    void CtrlComboBox(USHORT id, USHORT code, MPARAM mp2) override;

private:
    CListView List() const;
    void Bind(CSpin1& spin, USHORT id) const;
    void FollowSelection();
    void AddUser();
    void SetLimits();
    void DeleteUser();

    CUserList m_users; // those who have limits, whether or not the driver lists them
    CSpin1 m_sendLimit;
    CSpin1 m_receiveLimit;
};
