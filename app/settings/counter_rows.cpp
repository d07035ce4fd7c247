/*
 * Maps the two rows that a user has in a statistics list to the records and back. A row follows
 * from the record's place in the list and holds only until that changes, whereas a name finds its
 * counter again later. Format turns the list's request into markup, and SendCounterRow hands that
 * to the list or reports that there is no such counter.
 */
#include "app/settings/counter_rows.h"

namespace {

constexpr LONG kRowsPerUser = kCounters.size();
constexpr ULONG kNoSuchCounter = 1;

} // namespace

std::optional<SCounterName> CCounterRows::NameOf(LONG row) const
{
    // Row 7 is the monthly counter of record 3. A negative row must be caught first, since -1 / 2
    // is 0 and would pick the first record.
    const STransferStat* record = row < 0 ? nullptr : m_records.At(row / kRowsPerUser);
    if (!record)
        return std::nullopt;
    return SCounterName{record->name, kCounters[row % kRowsPerUser]};
}

LONG CCounterRows::RowOf(const SCounterName& name) const
{
    LONG index = m_records.IndexOf(name.user);
    return index < 0 ? OVL_NONE : index * kRowsPerUser + static_cast<LONG>(name.which);
}

bool CCounterRows::HasRightCount() const
{
    return Send(OVLM_QUERYBODYROWS) == m_records.Count() * kCounters.size();
}

void CCounterRows::SetCount() const
{
    SetRowCount(m_records.Count() * kCounters.size());
}

void CCounterRows::UpdateRowsOf(const STransferStat& record) const
{
    UpdateRows(static_cast<LONG>(record.index) * kRowsPerUser, kRowsPerUser);
}

// The list's two alternating groups of one row each do the counting.
std::optional<std::string> CCounterRows::Format(const SOVListData& request, const Cells& cells) const
{
    if (AreaOf(request) != OVLA_BODY)
        return "";
    if (request.ulAltGroup >= kCounters.size())
        return std::nullopt;
    // With two groups of one row each, row 7 arrives as group 1 of cycle 3, so the cycle is the
    // record's index.
    const STransferStat* record = m_records.At(static_cast<LONG>(request.ulAltCycle));
    Counter which = kCounters[request.ulAltGroup];
    return record ? CounterLabel(record->name, which) + cells((*record)[which]) : "";
}

ULONG SendCounterRow(SOVListData* request, const std::optional<std::string>& markup, ULONG columns)
{
    return markup ? SendWholeRow(request, *markup, columns) : kNoSuchCounter;
}

std::string CounterLabel(std::string_view name, Counter which)
{
    return which == Counter::Total ? "!FB" + PlainCell(name) : "!AARlast month!T";
}
