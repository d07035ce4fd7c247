// The data thread. It changes no window state: it fills the cache and posts what is to be repainted or shown.

#include "ovlist/data/row_source.h"

#include "base/time/ticks.h"
#include "base/trap/trap_frame.h"
#include "ovlist/private_messages.h"

#include <utility>

namespace ovlist {

namespace {

constexpr ULONG kStackSize = 0x80000;
constexpr ULONG kRepaintInterval = 100;
constexpr ULONG kReadTimeout = 10;
constexpr ULONG kStopRequestTimeout = 50;
constexpr ULONG kTimeToStop = 30;
constexpr ULONG kTimeToDie = 3000;

struct StartBlock {
    std::shared_ptr<RowSource> source;
    ULONG run;
};

// So that the handler can send messages.
class MessageQueue {
public:
    explicit MessageQueue(HAB anchor)
        : m_queue(WinCreateMsgQueue(anchor, 0))
    {
        WinCancelShutdown(m_queue, true);
    }
    ~MessageQueue() { WinDestroyMsgQueue(m_queue); }
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

private:
    HMQ m_queue;
};

bool IsForShowing(const SOVListRequest& request)
{
    return (request.flags & OVLD_MASK) > OVLD_PAINT;
}

} // namespace

bool ListSnapshot::IsCellViewable(LONG row, Range cols) const
{
    return std::any_of(visibleRows.begin(), visibleRows.end(), [row](Range band) { return band.Contains(row); })
        && std::any_of(
            visibleColumns.begin(), visibleColumns.end(), [cols](Range band) { return !band.Within(cols).IsEmpty(); });
}

void RowSource::StartDataThread()
{
    if (HasDataThread())
        return;
    auto block = std::make_unique<StartBlock>(StartBlock{shared_from_this(), m_run});
    if (DosCreateThread(&m_thread, GetDataThread, ToWord(block.get()), CREATE_READY, kStackSize) == NO_ERROR)
        block.release();
    else
        m_thread = 0;
}

void RowSource::StopDataThread()
{
    CRyTrapFrame frame("COVList::StopDataThread");
    if (!HasDataThread())
        return;
    ++m_run;
    m_requests.Clear();
    if (m_requests.Insert({}, kStopRequestTimeout) == CGetQueue::Outcome::Busy)
        m_requests.Insert({}, kStopRequestTimeout);
    if (platform::WaitForThreadEnd(m_thread, platform::DeadlineAfter(kTimeToStop)) != NO_ERROR) {
        DosKillThread(m_thread);
        platform::WaitForThreadEnd(m_thread, platform::DeadlineAfter(kTimeToDie));
    }
    m_thread = 0;
    m_requests.Clear();
    std::lock_guard lock(m_mutex);
    m_fetch = {};
}

std::optional<RepaintRecord> RowSource::TakeRepaintRecord()
{
    RepaintRecord record;
    if (m_repaints.Used() == 0 || m_repaints.Read(&record, sizeof record, kReadTimeout) != sizeof record)
        return {};
    return record;
}

void RowSource::GetDataThread(UWORD argument)
{
    CRyTrapFrame frame("GetDataThread");
    const std::unique_ptr<StartBlock> block(reinterpret_cast<StartBlock*>(argument));
    DosSetPriority(PRTYS_THREAD, PRTYC_REGULAR, 0, 0);
    block->source->ServeRequests(block->run);
}

thread_local RowSource::Served RowSource::s_served;

void RowSource::ServeRequests(ULONG run)
{
    s_served = {this, run};
    const HWND window = Snapshot().window;
    const MessageQueue queue(WinQueryAnchorBlock(window));
    ULONG lastPost = RyGetUlongTime() - kRepaintInterval - 1;
    while (m_run == run) {
        // A full buffer is emptied only after a message, so that must go out before the next record waits for room.
        const bool isDue =
            m_requests.IsEmpty() || RyGetTime(lastPost) > kRepaintInterval || m_repaints.Room() < sizeof(RepaintRecord);
        if (isDue && m_repaints.Used() > 0) {
            WinPostMsg(window, OVLM_P_REPAINTCELLS, 0, 0);
            lastPost = RyGetUlongTime();
        }
        const std::optional<SOVListRequest> request = m_requests.GetLast(SEM_INDEFINITE_WAIT);
        if (!request || request->row == OVL_NONE)
            return;
        if (Serve(*request))
            RequestDone(*request);
    }
}

// Whether there is something new to show.
bool RowSource::Serve(SOVListRequest request)
{
    std::unique_lock lock(m_mutex);
    if (!IsWanted(request))
        return false;
    SRowData* entry = m_cache.FindCache(request.row, request.cols.first);
    if (entry && entry->cols.last >= request.cols.last)
        return true;
    if (entry) {
        request.cols.first = entry->cols.last + 1;
        ++entry->requests;
    }

    m_fetch = {request.row};
    m_answerCounter = 0;
    lock.unlock();
    CallHandler(request);
    lock.lock();
    if (WasGivenUp())
        return false;
    return std::exchange(m_fetch, {}).outdated || m_answerCounter != 0 || entry;
}

// Under the mutex. When rows came or went since the request was queued, it may name another row than it did.
bool RowSource::IsWanted(const SOVListRequest& request) const
{
    const RowCounts& rows = m_list.rows;
    const bool exists = rows.All().Contains(request.row) && rows.AreaOf(request.row) == (request.flags & OVLA_MASK)
        && rows.BodyRowFromRow(request.row) == request.idx && request.cols.last < m_list.columnCount;
    return exists && (IsForShowing(request) || m_list.IsCellViewable(request.row, request.cols));
}

void RowSource::RequestDone(const SOVListRequest& request)
{
    const ListSnapshot list = Snapshot();
    if (IsForShowing(request)) {
        WinPostMsg(list.window, OVLM_P_SHOWTEXT, 0, 0);
    } else if (list.IsCellViewable(request.row, request.cols)) {
        const RepaintRecord record{request.row, request.cols};
        m_repaints.Write(&record, sizeof record, SEM_INDEFINITE_WAIT);
    }
}

} // namespace ovlist
