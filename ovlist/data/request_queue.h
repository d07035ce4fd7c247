// The requests on their way from the window thread to the data thread.
#pragma once

#include "ovlist/containers/sort_list.h"
#include "ovlist/data/semaphores.h"
#include "ovlist/layout/alt_groups.h"
#include "ovlist/records.h"

struct SOVListRequest {
    ULONG idx = 0;       // within the row's area
    LONG row = OVL_NONE; // absolute; OVL_NONE asks the thread to stop
    ovlist::Range cols;
    ULONG flags = 0; // as SOVListData::ulFlags
    ovlist::AltPosition alt;
};

// Equal requests collapse into one. Those for painting come out first, and each kind from the top row down.
class CGetQueue : private CSortList {
public:
    enum class Outcome { Added, Renewed, Busy };

    CGetQueue();

    // A request for the same cells gives way to the newer one, which knows their row as it is now.
    Outcome Insert(const SOVListRequest& request, ULONG timeout);
    std::optional<SOVListRequest> GetLast(ULONG timeout);
    bool IsEmpty();
    void Clear();

private:
    int Compare(const void* key, UWORD argument, const void* element) const override;

    ovlist::Mutex m_mutex;
    ovlist::Signal m_inserted;
};
