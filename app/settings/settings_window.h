// The settings window: a notebook of six pages. It lives on the window thread, like the model that it shows, so neither
// needs a lock.
#pragma once

#include "winframe/winframe.h"

class CMain;
class CStatSettPage;
class CTransfersDlg;
struct STransferStat;

enum class Redraw { No, Yes };

class CSettings : public CRyWin {
public:
    // The slot is the main window's pointer to this one. It is cleared before the pages are destroyed.
    CSettings(CSettings*& ownerSlot, CMain& main);

    CMain& Main() const { return m_main; }
    bool TurnToPage(USHORT dialogId) const;

    // For the two statistics pages.
    void UpdateSums(Redraw redraw) const;
    void Update(const STransferStat& record) const;
    // These do nothing while the number of records is the one shown.
    void UpdateCount() const;
    void SetStatCount() const;

    MRESULT Create(const CREATESTRUCT* creation) override;
    void SaveApplication() override;
    void Destroy() override;

private:
    CSettings*& m_ownerSlot;
    CMain& m_main;
    // Their dialogs own the pages. Null for one that could not be made.
    CTransfersDlg* m_statistics = nullptr;
    CStatSettPage* m_counterSettings = nullptr;
};
