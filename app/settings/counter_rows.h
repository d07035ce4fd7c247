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

    // Answers a request for a body row; one for another area gets an empty text.
    ULONG Answer(SOVListData* request, ULONG columns, const Cells& cells) const;

private:
    const CTransferList& m_records;
};

// The first cell of a row. The name stands only in that of the total counter.
std::string CounterLabel(std::string_view name, Counter which);
