// What the pages of the settings notebook have in common.
#pragma once

#include "app/model/byte_text.h"
#include "app/settings/settings_window.h"

class CSettingsPage : public CRyNbPage {
public:
    // A dialog would take Enter or Esc as the order to hide itself.
    void Command(USHORT, USHORT, bool) override { }

protected:
    CSettingsPage(CSettings& settings, USHORT dialogId, const char* tabText, const char* statusText,
        ULONG style = RyNbPageStyle(BKA_MAJOR));

    CSettings& SettingsWindow() const { return m_settings; }
    CMain& Main() const { return m_settings.Main(); }

    bool IsChecked(USHORT id) const { return WinQueryButtonCheckstate(Window(), id); }
    void Check(USHORT id, bool checked = true) const { WinCheckButton(Window(), id, checked); }
    void Enable(std::initializer_list<USHORT> controls, bool enabled) const;

    // The controls of a byte scale are a radio button for each unit, and under the next id the check box for base 1024.
    void ShowScale(USHORT firstRadio, SByteScale scale) const;
    // False when the control that was clicked is none of them.
    bool TakeScale(USHORT firstRadio, USHORT clicked, SByteScale& scale) const;

private:
    CSettings& m_settings;
};

inline bool IsAmong(USHORT id, USHORT first, USHORT count)
{
    return id >= first && id < first + count;
}
