// The page with the main window's two sets of view options, of which it shows one at a time, and its transfer units.
#pragma once

#include "app/settings/settings_page.h"

struct SViewSet;

class CViewOptPage : public CSettingsPage {
public:
    explicit CViewOptPage(CSettings& settings);

    // The page has no push button but Help.
    void Command(USHORT, USHORT, bool) override { }

    void CtrlButton(USHORT id, USHORT code, MPARAM mp2) override;
    void CtrlComboBox(USHORT id, USHORT code, MPARAM mp2) override;
    void CtrlListBox(USHORT id, USHORT code, MPARAM mp2) override;
    MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) override;

private:
    SViewSet& EditedSet() const;
    void InsertItems() const;
    void Fill();
    void TakeScrollBarMode(USHORT clicked) const;

    // The lists also report the selections that the page makes itself.
    bool m_filling = false;
};
