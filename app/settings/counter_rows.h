// The rows of the two statistics lists: for each user the total counter, then the monthly one.
#pragma once

#include "app/model/statistics.h"
#include "app/support/list_view.h"

#include <functional>

// Rows move whenever a user comes or goes, so whatever outlasts a message knows its counter by name.
struct SCounterName {
    std::string user;
    Counter which = Counter::Total;
};

class CCounterRows : public CListView {
public:
    // Gives the markup of a row's cells behind its label.
    using Cells = std::function<std::string(const STransferCounter&)>;

    CCounterRows(HWND dialog, USHORT listId, const CTransferList& records)
        : CListView(dialog, listId)
        , m_records(records)
    {
    }

    std::optional<SCounterName> NameOf(LONG row) const;
    // -1 when the user is gone.
    LONG RowOf(const SCounterName& name) const;

    bool HasRightCount() const;
    void SetCount() const;
    void UpdateRowsOf(const STransferStat& record) const;

    // The markup of the body row asked for, and none in another area. Nothing for a counter that users do not have.
    std::optional<std::string> Format(const SOVListData& request, const Cells& cells) const;

private:
    const CTransferList& m_records;
};

// Without markup the list shows its error cell.
ULONG SendCounterRow(SOVListData* request, const std::optional<std::string>& markup, ULONG columns);

// The first cell of a row. The name stands only in that of the total counter.
std::string CounterLabel(std::string_view name, Counter which);
