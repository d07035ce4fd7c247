// The page with the options for starting and ending the program.
#pragma once

#include "app/settings/settings_page.h"

class CInitOptPage : public CSettingsPage {
public:
    explicit CInitOptPage(CSettings& settings);

    // The page has no push button but Help.
    void Command(USHORT, USHORT, bool) override { }

    void CtrlButton(USHORT id, USHORT code, MPARAM mp2) override;
    void CtrlComboBox(USHORT id, USHORT code, MPARAM mp2) override;
    // The switches are in the settings record at once; the three texts wait for this.
    void SaveApplication() override;

private:
    void EnableJump() const;
};
