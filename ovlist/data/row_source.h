// Where a list gets its texts from: the owner's data handler behind the row cache, on the window thread or on a data
// thread. That thread shares ownership of this object and knows nothing else of the list, so one that hangs in a
// handler can outlive the window.
#pragma once

#include "ovlist/data/request_queue.h"
#include "ovlist/data/ring_buffer.h"
#include "ovlist/data/row_cache.h"
#include "ovlist/layout/counts.h"

#include <atomic>

// A demonstration of the markup, which a list shows until it is given a handler.
ULONG DummyDataHandler(SOVListData* request);

namespace ovlist {

using Titles = std::vector<std::string>;

struct Supplier {
    OVListDataHandler handler = DummyDataHandler;
    void* user = nullptr;
    std::shared_ptr<const Titles> titles; // one for each column, or null
};

// The list as the data side sees it.
struct ListSnapshot {
    HWND window = NULLHANDLE;
    ULONG id = 0;
    ULONG style = 0;
    Supplier supplier;
    Syntax syntax;
    RowCounts rows;
    LONG columnCount = 0;
    std::array<Range, 3> visibleRows; // both by band, and only while a data thread runs
    std::array<Range, 3> visibleColumns;

    bool IsCellViewable(LONG row, Range cols) const;
};

struct RepaintRecord {
    LONG row = 0;
    Range cols;
};

class RowSource : public std::enable_shared_from_this<RowSource> {
public:
    RowSource();

    // For the window thread.
    void Publish(ListSnapshot snapshot);
    void ClearCache(Range rows);

    // Delivers what is cached or can be fetched now; with a data thread the rest is queued. Fails only when the cache
    // or the queue stays locked.
    APIRET GetData(SOVListRequest request, RowTexts& texts);

    void StartDataThread();
    void StopDataThread();
    bool HasDataThread() const { return m_thread != 0; }
    std::optional<RepaintRecord> TakeRepaintRecord();

    // For any thread.
    ULONG ListSendData(const SOVListData& answer);
    ListSnapshot Snapshot();

private:
    enum class Held { Keep, Replace };

    // What the data thread is fetching.
    struct Fetch {
        LONG row = OVL_NONE;
        bool outdated = false; // the row was dropped meanwhile, so the answer may be of the old data
    };

    void CallHandler(const SOVListRequest& request);
    void ShowError(SOVListData request, std::string_view message, char tag);
    ULONG CheckAnswer(const SOVListData& answer) const;
    void Store(const SOVListData& answer, Held held);

    static void GetDataThread(UWORD argument);
    void ServeRequests(ULONG run);
    bool Serve(SOVListRequest request);
    bool IsWanted(const SOVListRequest& request) const;
    void RequestDone(const SOVListRequest& request);

    // The data thread that runs on the calling thread. A thread that is given up because it hangs in a handler, out of
    // reach of a kill, may come back while the next one fetches: it must then change nothing, since the fetch state
    // and the answer counter are the next one's.
    struct Served {
        const RowSource* source = nullptr;
        ULONG run = 0;
    };
    static thread_local Served s_served;
    bool WasGivenUp() const { return s_served.source == this && s_served.run != m_run; }

    // Never held while a handler runs or while waiting for one of the channels.
    Mutex m_mutex;
    ListSnapshot m_list;
    RowCache m_cache;
    RowTexts m_compiled;
    Fetch m_fetch;
    ULONG m_answerCounter = 0;

    std::atomic<ULONG> m_callsInProgress = 0;
    std::atomic<ULONG> m_run = 0; // a thread ends when this is no longer the number it was started with
    TID m_thread = 0;             // window thread only
    CGetQueue m_requests;
    CBuffer m_repaints;
};

} // namespace ovlist
