// The second statistics page, on which each counter's periodic reset and log file are edited in place.
#pragma once

#include "app/settings/counter_rows.h"
#include "app/settings/settings_page.h"

class CStatSettPage : public CSettingsPage {
public:
    explicit CStatSettPage(CSettings& settings);

    void UpdateCount() const;
    void SetCount() const;

    std::optional<std::string> FormatRow(const SOVListData& request) const;

    // The page has no push button but Help.
    void Command(USHORT, USHORT, bool) override { }
    // What the editors report goes no further.
    MRESULT Control(USHORT, USHORT, MPARAM) override { return 0; }
    MRESULT CtrlOvList(USHORT id, USHORT code, MPARAM mp2) override;
    // An open editor's value belongs to what is saved.
    void SaveApplication() override { TakeEditedValue(); }

private:
    struct SEditedCell {
        SCounterName counter;
        LONG column = OVL_NONE;
    };

    CCounterRows Rows() const;
    // Null when nothing is being edited, or its user is gone.
    STransferCounter* EditedCounter() const;
    void OpenEditor(const SOVListCell& cell) const;
    void BeginEdit(SOVListEdit& edit);
    HWND FillEditor(const STransferCounter& counter, LONG column) const;
    void EndEdit(const SOVListEdit& edit);
    void TakeEditedValue() const;

    // Kept, because the list makes them its own children.
    const HWND m_flagEditor;
    const HWND m_dayEditor;
    const HWND m_logFileEditor;
    std::optional<SEditedCell> m_edited;
};
