// Resetting the statistics, by hand or once a month.

#include "app/main_window/main_window.h"

#include "base/trap/trap_frame.h"

namespace {

// Checks on a timer which counters are due for their periodic reset, and clears them, after a
// question where the counter asks for one. Timer goes through names and counters, ResetIfDue
// decides about one of them, and ResetStatistics does the work and saves it.
constexpr ULONG kResetTimer = 100;
constexpr ULONG kResetCheckInterval = 10000;
constexpr ULONG kQuestionId = 1;

// Gives null unless the record exists, resets periodically and is due now. A resetDay below
// kFirstResetDay is raised in the record itself.
STransferCounter* DueCounter(CTransferList& transfers, const std::string& name, Counter which)
{
    STransferStat* record = transfers.Find(name);
    STransferCounter* counter = record ? &(*record)[which] : nullptr;
    if (!counter || !counter->periodicReset)
        return nullptr;
    counter->resetDay = std::max(counter->resetDay, kFirstResetDay);
    DATETIME now{};
    DosGetDateTime(&now);
    return counter->IsResetDue(now) ? counter : nullptr;
}

std::string Question(const std::string& name, Counter which)
{
    return std::string("Monatwechsel, sollen die ") + (which == Counter::Total ? "gesamt" : "monatlichen")
        + " Statistikdaten für User "_cp850 + name + " nun gelöscht werden?"_cp850;
}

} // namespace

void CMain::StartResetTimer() const
{
    WinStartTimer(AnchorBlock(), Window(), kResetTimer, kResetCheckInterval);
}

void CMain::Timer(ULONG id)
{
    CRyTrapFrame frame("CMain::Timer");
    // Messages still arrive while the question is open, so the flag keeps a timer message already
    // queued from opening a second one.
    if (id != kResetTimer || m_askingForReset || m_closing)
        return;
    // By name, because records may come and go while a question is open.
    std::vector<std::string> names;
    for (const STransferStat* record : m_model.Transfers().All())
        names.push_back(record->name);
    for (const std::string& name : names) {
        for (Counter which : kCounters) {
            if (!ResetIfDue(name, which))
                return;
        }
    }
}

bool CMain::ResetIfDue(const std::string& name, Counter which)
{
    const STransferCounter* counter = DueCounter(m_model.Transfers(), name, which);
    if (counter && counter->askFirst) {
        WinStopTimer(AnchorBlock(), Window(), kResetTimer);
        m_askingForReset = true;
        ULONG answer = WinMessageBox(
            HWND_DESKTOP, Window(), Question(name, which).c_str(), "delete statistic", kQuestionId, kQuestionStyle);
        m_askingForReset = false;
        // Cancel leaves the timer stopped, so no further question comes until StartResetTimer is
        // called again; false also ends the round in Timer.
        if (answer == MBID_CANCEL)
            return false;
        StartResetTimer();
        // Looked up afresh, because the record may have gone while the box was open and the old
        // pointer with it.
        counter = answer == MBID_YES ? DueCounter(m_model.Transfers(), name, which) : nullptr;
    }
    if (counter)
        ResetStatistics(name, which, ResetCause::Automatic);
    return true;
}

void CMain::ResetStatistics(const std::string& name, Counter which, ResetCause cause)
{
    CRyTrapFrame frame("CMain::ResetStatistics");
    STransferStat* record = m_model.Transfers().Find(name);
    if (!record)
        return;
    ResetCounter(*record, which, cause, National());
    // At once, or a crash would bring back what the log already accounts for.
    SaveCounters(Profile(), *record);
    ChannelList().UpdateRows();
    ShowReset();
}
