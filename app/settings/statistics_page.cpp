/*
 * Shows the time and bytes of the counters with sums over all users in the footer, and lets a user
 * or a counter's data be deleted. The list asks for its rows through TransfersDataHandler, and
 * FormatRow builds them from the model, or from m_sums for the footer. The sums are a copy, so
 * UpdateSums has to run whenever counters change. The selection is held in m_selected by name, and
 * the delete buttons act on that after the user has agreed.
 */
#include "app/settings/statistics_page.h"

#include "app/main_window/main_window.h"
#include "app/support/controls.h"
#include "base/text/string.h"
#include "base/time/calendar.h"
#include "base/trap/trap_frame.h"
#include "resources/settings_ids.h"

using namespace ids;

namespace {

// The label, the start of counting, the time, and the bytes received, sent and both together.
constexpr ULONG kColumns = 6;
constexpr ULONG kLayoutRules[] = {kStatisticsList | kLayoutStretchX | kLayoutStretchY};

using TimeText = std::array<char, 32>;

std::uint64_t SumUpToLargest(std::uint64_t left, std::uint64_t right)
{
    // Adds no more than the room that is left: if left is 5 below the largest value and right is
    // 9, 5 are added and the result is the largest value.
    return left + std::min(right, UINT64_MAX - left);
}

std::string SinceCell(double resetTime, const CRyNational& national)
{
    DATETIME since{};
    RyDoubleToDateTime(resetTime, &since);
    TimeText date;
    TimeText time;
    national.FormatDate(date, since.day, since.month, since.year);
    national.FormatTime(time, since.hours, since.minutes, CRyNational::kNoSeconds, nullptr, true);
    return PlainCell(RyFormat("%s %s", date.data(), time.data()));
}

// "1 01:00:00" for 25 hours.
std::string DurationCell(std::uint64_t total, const CRyNational& national)
{
    // The seconds of one counter fit into a ULONG, so this can happen only to a sum over users. It
    // is checked before the cast below, which would cut the value and show a believable but wrong
    // time.
    if (total > UINT32_MAX)
        return "Time Error!T";
    ULONG hours = 0;
    ULONG minutes = 0;
    ULONG seconds = 0;
    RySplitSeconds(static_cast<ULONG>(total), &hours, &minutes, &seconds);
    // 100000 seconds are 27 hours, 46 minutes and 40 seconds, which gives "1 " for the day and
    // leaves 3 hours for the time. Below a day nothing is put in front.
    std::string days = hours >= kHoursPerDay ? RyFormat("%u ", hours / kHoursPerDay) : "";
    TimeText time;
    return days + PlainCell(national.FormatTime(time, hours % kHoursPerDay, minutes, seconds, nullptr, true));
}

std::string AmountCells(const STransferSum& amounts, SByteScale scale, const CRyNational& national)
{
    std::string markup = DurationCell(amounts.seconds, national);
    for (std::uint64_t bytes : {amounts.received, amounts.sent, SumUpToLargest(amounts.received, amounts.sent)})
        markup += Ulong2Text1("", bytes, {scale, national});
    return markup;
}

ULONG TransfersDataHandler(SOVListData* request)
{
    CRyTrapFrame frame("TransfersDataHandler");
    const auto& page = *static_cast<const CTransfersDlg*>(request->pUser);
    return SendCounterRow(request, page.FormatRow(*request), kColumns);
}

} // namespace

void STransferSum::Add(const STraffic& traffic)
{
    sent = SumUpToLargest(sent, traffic.sent);
    received = SumUpToLargest(received, traffic.received);
    seconds += traffic.seconds;
}

CTransfersDlg::CTransfersDlg(CSettings& settings)
    : CSettingsPage(settings, kStatisticsPage, "Statistik", "Statistik 1/2")
{
    CRyTrapFrame frame("CTransfersDlg::CTransfersDlg");
    RySetControlFlags(Window(), kLayoutRules);
    ShowScale(kStatisticsUnitRadios, Main().Settings().statisticsScale);
    Check(kSaveCyclicallyBox, Main().Settings().saveCyclically);
    // FormatRow reads the sums, so they are ready before the list is given its handler.
    UpdateSums(Redraw::No);
    Rows().SetDataHandler(TransfersDataHandler, this);
    Rows().SetCount();
}

CCounterRows CTransfersDlg::Rows() const
{
    return {Window(), kStatisticsList, Main().Model().Transfers()};
}

std::optional<std::string> CTransfersDlg::FormatRow(const SOVListData& request) const
{
    SByteScale scale = Main().Settings().statisticsScale;
    const CRyNational& national = Main().National();
    // The bare "!T" fills the column of the start time, which a sum over users does not have.
    // Requests for other areas, or for a footer row beyond the sums, go on to Format, which
    // answers with an empty string outside the body.
    if (AreaOf(request) == OVLA_FOOTER && request.idx < m_sums.size())
        return CounterLabel("sum:", kCounters[request.idx]) + "!T" + AmountCells(m_sums[request.idx], scale, national);
    return Rows().Format(request, [&](const STransferCounter& counter) {
        const STraffic& traffic = counter.traffic;
        // The amounts are given with sent first, in the order of STransferSum, whereas STraffic
        // has received before sent.
        return SinceCell(counter.resetTime, national)
            + AmountCells({traffic.sent, traffic.received, traffic.seconds}, scale, national);
    });
}

void CTransfersDlg::UpdateSums(Redraw redraw)
{
    CRyTrapFrame frame("CTransfersDlg::UpdateSums");
    // Summed afresh each time. Resets and deletions lower the total, and a sum that has stopped at
    // the largest value could not be corrected by subtracting.
    m_sums = {};
    for (const STransferStat* record : Main().Model().Transfers().All()) {
        for (std::size_t index = 0; index < m_sums.size(); ++index)
            m_sums[index].Add(record->counters[index].traffic);
    }
    if (redraw == Redraw::Yes) {
        Rows().UpdateRows();
        UpdateFooter();
    }
}

void CTransfersDlg::UpdateCount()
{
    CCounterRows rows = Rows();
    if (rows.HasRightCount())
        return;
    // Worked out before the list is touched, because a selection report would overwrite m_selected
    // by way of FollowSelection. If the second user's total is selected in row 2 and the first
    // user goes, the selection has to move to row 0.
    LONG selectedRow = m_selected ? rows.RowOf(*m_selected) : OVL_NONE;
    rows.SetCount();
    rows.ClearEmphasis(OVLK_SELECTION);
    rows.SetEmphasis(selectedRow, OVLK_SELECTION | OVLK_CURSOR);
    FollowSelection();
}

void CTransfersDlg::Update(const STransferStat& record)
{
    CRyTrapFrame frame("CTransfersDlg::Update");
    // One record changes just its own two rows and the footer, so the other rows are not redrawn.
    UpdateSums(Redraw::No);
    Rows().UpdateRowsOf(record);
    UpdateFooter();
}

void CTransfersDlg::UpdateFooter() const
{
    Rows().Send(OVLM_UPDATEFOOTER, 0, m_sums.size());
}

MRESULT CTransfersDlg::CtrlOvList(USHORT, USHORT code, MPARAM mp2)
{
    CRyTrapFrame frame("CTransfersDlg::CtrlOvList");
    if (IsSelectionChange(code, mp2))
        FollowSelection();
    return 0;
}

void CTransfersDlg::FollowSelection()
{
    // Without a selected row NameOf gives nothing, which empties m_selected and disables both
    // buttons.
    m_selected = Rows().NameOf(Rows().SelectedRow());
    Enable({kDeleteUserButton, kDeleteDataButton}, m_selected.has_value());
}

void CTransfersDlg::CtrlButton(USHORT id, USHORT code, MPARAM)
{
    CRyTrapFrame frame("CTransfersDlg::CtrlButton");
    if (!IsClick(code))
        return;
    if (id == kSaveCyclicallyBox)
        Main().Settings().saveCyclically = IsChecked(id);
    else if (TakeScale(kStatisticsUnitRadios, id, Main().Settings().statisticsScale))
        UpdateSums(Redraw::Yes);
}

void CTransfersDlg::Command(USHORT id, USHORT, bool)
{
    CRyTrapFrame frame("CTransfersDlg::Command");
    // A command without a selection has no counter to act on and is dropped.
    if (!m_selected)
        return;
    // A copy, because reports are taken while the question is open.
    SCounterName counter = *m_selected;
    if (id == kDeleteUserButton)
        DeleteUser(counter.user);
    else if (id == kDeleteDataButton)
        DeleteData(counter);
}

// A click still queued when the close began must not ask: nobody may be there to answer, and the close would wait
// for the answer, the driver's stop included.
bool CTransfersDlg::UserAgrees(const std::string& question, const char* title) const
{
    if (Main().IsClosing())
        return false;
    // Cancel counts as a no, and so does a box that could not be shown.
    return WinMessageBox(HWND_DESKTOP, Window(), question.c_str(), title, 0, MB_YESNOCANCEL | MB_MOVEABLE) == MBID_YES;
}

void CTransfersDlg::DeleteUser(const std::string& user)
{
    if (!UserAgrees(RyFormat("delete user %s?", user.c_str()), "delete user"))
        return;
    // The record leaves the model first, because UpdateCount compares the list with the model and
    // would otherwise see nothing to do. The stored statistics go too, or the user would still be
    // in the profile. The name refers to the copy made in Command, so it stays valid when
    // UpdateCount replaces m_selected.
    Main().Model().Transfers().Delete(user);
    DeleteStoredStatistics(Main().Profile(), user);
    UpdateCount();
    SettingsWindow().SetStatCount();
    UpdateSums(Redraw::Yes);
    Main().ChannelList().UpdateRows();
}

// The main window reports the reset back, as it does its own.
void CTransfersDlg::DeleteData(const SCounterName& counter) const
{
    // Only the chosen counter is reset; the user and the other counter stay. It is passed on by
    // name, since its row may have moved while the question was open.
    const char* which = counter.which == Counter::Total ? "full" : "last month";
    if (UserAgrees(RyFormat("delete %s data from user %s?", which, counter.user.c_str()), "delete data"))
        Main().ResetStatistics(counter.user, counter.which, ResetCause::ByHand);
}
