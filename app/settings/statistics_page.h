// The page that shows every user's two counters with their sums, and resets or deletes them.
#pragma once

#include "app/settings/counter_rows.h"
#include "app/settings/settings_page.h"

struct STransferSum {
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    std::uint64_t seconds = 0;

    void Add(const STraffic& traffic);
};

class CTransfersDlg : public CSettingsPage {
public:
    explicit CTransfersDlg(CSettings& settings);

    void UpdateSums(Redraw redraw);
    // The selection stays with its counter.
    void UpdateCount();
    // That user's counters have grown.
    void Update(const STransferStat& record);

    std::optional<std::string> FormatRow(const SOVListData& request) const;

    void Command(USHORT id, USHORT source, bool byPointer) override;
    MRESULT CtrlOvList(USHORT id, USHORT code, MPARAM mp2) override;
    void CtrlButton(USHORT id, USHORT code, MPARAM mp2) override;

private:
    CCounterRows Rows() const;
    void UpdateFooter() const;
    void FollowSelection();
    bool UserAgrees(const std::string& question, const char* title) const;
    void DeleteUser(const std::string& user);
    void DeleteData(const SCounterName& counter) const;

    std::array<STransferSum, kCounters.size()> m_sums;
    std::optional<SCounterName> m_selected;
};
