// The main window with its settings notebook.
#pragma once

#include "app/settings/settings_window.h"
#include "app/support/controls.h"
#include "resources/settings_ids.h"
#include "tests/app/main_window_fixture.h"

namespace test {

class SettingsTest : public MainWindowTest {
protected:
    // Opens the notebook if need be. The functions below are about this page.
    void OpenPage(USHORT dialogId)
    {
        Choose(ids::kSettingsItem);
        ASSERT_TRUE(Main().SettingsWindow()->TurnToPage(dialogId));
        m_page = RyQueryNbkDlgWndFromDlgID(Main().SettingsWindow()->Notebook(), dialogId);
        Pump();
    }

    void CloseSettings()
    {
        DestroyWindow(Main().SettingsWindow()->Frame());
        Pump();
    }

    HWND Page() const { return m_page; }
    HWND Item(USHORT id) const { return WinWindowFromID(m_page, id); }
    bool IsChecked(USHORT id) const { return WinQueryButtonCheckstate(m_page, id); }
    bool IsEnabled(USHORT id) const { return WinIsWindowEnabled(Item(id)); }
    void Select(USHORT listId, LONG item) const { WinSendMsg(Item(listId), LM_SELECTITEM, MPFROMSHORT(item), true); }

    void ClickEach(std::initializer_list<int> controls)
    {
        for (int id : controls)
            Click(Item(static_cast<USHORT>(id)));
    }

    // The page's object, as the data handler of its list gets it.
    template <typename PageClass>
    const PageClass& OwnerOf(USHORT listId) const
    {
        return *PointerFromMp<PageClass>(WinSendMsg(Item(listId), OVLM_QUERYCTLFIELD, OVLF_USER, 0));
    }

private:
    HWND m_page = NULLHANDLE;
};

} // namespace test
