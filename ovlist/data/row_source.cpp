// Fetching rows and storing the answers.

#include "ovlist/data/row_source.h"

#include "base/memory/raw_memory.h"
#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "ovlist/data/protected_call.h"
#include "ovlist/markup/compiler.h"

namespace ovlist {

namespace {

constexpr ULONG kRepaintBufferSize = 0x3000;
constexpr ULONG kCacheTimeout = 2000;
constexpr ULONG kQueueTimeout = 30;
constexpr int kFetchesPerCall = 2;
constexpr ULONG kUnansweredLimit = 4;

// Counts a handler call for as long as the object lives, also when the call ends by an exception.
// ListSendData turns answers away while the count is 0.
class CountedCall {
public:
    explicit CountedCall(std::atomic<ULONG>& counter)
        : m_counter(counter)
    {
        ++m_counter;
    }
    ~CountedCall() { --m_counter; }
    CountedCall(const CountedCall&) = delete;
    CountedCall& operator=(const CountedCall&) = delete;

private:
    std::atomic<ULONG>& m_counter;
};

SOVListData RecordFor(const SOVListRequest& request, const ListSnapshot& list)
{
    return {.hwnd = list.window,
        .id = list.id,
        .pUser = list.supplier.user,
        .ulFlags = request.flags,
        .idx = request.idx,
        .ulStartCol = static_cast<ULONG>(request.cols.first),
        .ulEndCol = static_cast<ULONG>(request.cols.last),
        .ulAltCycle = request.alt.cycle,
        .ulAltGroup = request.alt.group,
        .ulAltRow = request.alt.row};
}

// The record only points to the markup, which must outlive its use.
SOVListData WithText(SOVListData record, std::string_view markup)
{
    record.pData = markup.data();
    record.ulLen = static_cast<ULONG>(markup.size());
    return record;
}

std::string TitleMarkup(const Titles& titles, Range cols, char tag)
{
    std::string markup;
    // Each title ends with the tag for the next cell, so with "!" the titles A and B become
    // "A!TB!T". Columns without a title add nothing.
    for (LONG col = cols.first; col <= cols.last && col < std::ssize(titles); ++col)
        markup += titles[col] + tag + 'T';
    return markup;
}

ULONG CheckMemory(const char* data, ULONG length)
{
    // An empty answer passes whatever its pointer is. Below, the reasons are tried from the
    // coarsest to the finest: no region at all, one that ends too early, then the state of its
    // pages.
    if (length == 0 || platform::IsReadableMemory(data, length))
        return 0;
    SMemRegion region = RyQueryRegionFrom(data);
    if (region.error != NO_ERROR)
        return OVLE_BADPOINTER;
    if (region.size < length)
        return OVLE_SHORTMEM;
    return region.flags & PAG_COMMIT ? OVLE_NOTREADABLE : OVLE_NOTCOMMITTED;
}

} // namespace

RowSource::RowSource()
{
    m_repaints.SetSize(kRepaintBufferSize);
}

void RowSource::Publish(ListSnapshot snapshot)
{
    std::lock_guard lock(m_mutex);
    m_list = std::move(snapshot);
    // Entries are exchanged only when the row buffer style is switched, or on the first call.
    // Otherwise the cached rows survive a new snapshot, and ClearCache has to drop those that no
    // longer hold.
    m_cache.AllocRowData(m_list.style & OVLS_ROWBUFFER ? 1 : RowCache::kEntries);
}

ListSnapshot RowSource::Snapshot()
{
    std::lock_guard lock(m_mutex);
    return m_list;
}

void RowSource::ClearCache(Range rows)
{
    std::lock_guard lock(m_mutex);
    m_cache.ClearCache(rows);
    // Store then drops the answer under way for that row. The mark is only ever added here, so
    // clearing other rows later does not lift it.
    m_fetch.outdated |= rows.Contains(m_fetch.row);
}

// Looks into the cache, asks for what is missing behind the cached columns and looks again.
// Without a data thread that makes at most two handler calls and three lookups; if the handler
// answers 0 to 3 of 0 to 9, the second call asks for 4 to 9. What is still missing then is left
// out of the texts without an error.
APIRET RowSource::GetData(SOVListRequest request, RowTexts& texts)
{
    const LONG firstCol = request.cols.first;
    for (int fetches = 0;; ++fetches) {
        texts.Clear();
        // Unlike LockWithin, this lets the window thread handle messages sent to it while it
        // waits.
        if (const APIRET result = WinRequestMutexSem(m_mutex.Handle(), kCacheTimeout); !Mutex::IsGranted(result))
            return result;
        std::unique_lock lock(m_mutex, std::adopt_lock);
        SRowData* entry = m_cache.FindCache(request.row, firstCol);
        // Each round starts again from the first column, because the cache may have changed while
        // it was unlocked.
        request.cols.first = firstCol;
        if (entry) {
            m_cache.AccessCache(*entry);
            request.cols.first = RowCache::CopyRowData(*entry, request.cols, texts);
        }
        if (request.cols.IsEmpty() || fetches == kFetchesPerCall)
            return NO_ERROR;
        // Ends the asking when a handler keeps leaving out the columns behind an entry. At two
        // requests per call the limit of 4 is reached after two calls, and the third returns what
        // is cached. MakeNewCache sets the count back to 0.
        if (entry && !m_cache.IsRowBuffer() && entry->requests >= kUnansweredLimit)
            return NO_ERROR;
        // A data thread counts a request when it serves it, since it may drop it instead.
        if (entry && !HasDataThread())
            ++entry->requests;
        lock.unlock();

        if (HasDataThread())
            return m_requests.Insert(request, kQueueTimeout) == CGetQueue::Outcome::Busy ? ERROR_TIMEOUT : NO_ERROR;
        CallHandler(request);
    }
}

void RowSource::CallHandler(const SOVListRequest& request)
{
    const ListSnapshot list = Snapshot();
    // Kept apart from the record that the handler may change, so that an error appears in the
    // cells that were asked for.
    const SOVListData asked = RecordFor(request, list);
    SOVListData record = asked;
    // Has to exist before the titles are sent below, or ListSendData would refuse them.
    const CountedCall call(m_callsInProgress);

    if (list.supplier.titles && (request.flags & OVLA_MASK) == OVLA_TITLE) {
        ListSendData(WithText(asked, TitleMarkup(*list.supplier.titles, request.cols, list.syntax.tag)));
    } else if (list.style & OVLS_PROTECTED) {
        const ProtectedResult outcome = CallProtected(list.supplier.handler, record);
        if (!outcome.exception.empty())
            ShowError(asked, outcome.exception, list.syntax.tag);
        else if (outcome.result != 0)
            ShowError(asked, RyFormat("Errorcode from Handler %08X", outcome.result), list.syntax.tag);
    } else if (const ULONG result = list.supplier.handler(&record)) {
        ShowError(asked, RyFormat("Errorcode from  Handler %08X", result), list.syntax.tag);
    }
}

void RowSource::ShowError(SOVListData request, std::string_view message, char tag)
{
    const std::string markup = RyFormat("%cCFffffff%cCB000000%s%cT", tag, tag, ovListQuote(message, tag).c_str(), tag);
    std::lock_guard lock(m_mutex);
    // The list may have changed since the request, so the position is checked again. The request
    // carries no text yet, so the memory check sees length 0 and passes.
    if (!WasGivenUp() && CheckAnswer(request) == 0)
        Store(WithText(request, markup), Held::Replace);
}

ULONG RowSource::ListSendData(const SOVListData& answer)
{
    // Under the mutex, so that a thread that is given up meanwhile stores nothing after the next one has begun.
    std::lock_guard lock(m_mutex);
    if (m_callsInProgress == 0 || WasGivenUp())
        return OVLE_NOREQUEST;
    const ULONG error = CheckAnswer(answer);
    if (error == 0)
        Store(answer, Held::Keep);
    return error;
}

// Needs the mutex, since it reads the list as it is now. The first check that fails decides the
// error, and memory is examined only for protected lists.
ULONG RowSource::CheckAnswer(const SOVListData& answer) const
{
    if (m_list.rows.RowFromBodyRow(answer.idx, answer.ulFlags) >= static_cast<ULONG>(m_list.rows.Total()))
        return OVLE_ROW;
    if (answer.ulStartCol > static_cast<ULONG>(m_list.columnCount))
        return OVLE_STARTCOL;
    if (answer.ulEndCol > static_cast<ULONG>(m_list.columnCount) || answer.ulEndCol < answer.ulStartCol)
        return OVLE_ENDCOL;
    return m_list.style & OVLS_PROTECTED ? CheckMemory(answer.pData, answer.ulLen) : 0;
}

void RowSource::Store(const SOVListData& answer, Held held)
{
    const auto row = static_cast<LONG>(m_list.rows.RowFromBodyRow(answer.idx, answer.ulFlags));
    const Range cols{static_cast<LONG>(answer.ulStartCol), static_cast<LONG>(answer.ulEndCol)};
    if (row == m_fetch.row && m_fetch.outdated)
        return;

    m_compiled.Clear();
    const LONG count = CompileText(
        {answer.pData, answer.ulLen}, m_list.syntax, cols.Count(), m_compiled.cells, &m_compiled.rowElements);
    // The range follows the cells that were really compiled: three cells for columns 2 to 9 are
    // stored as 2 to 4, and the others can be asked for again.
    const Range answered{cols.first, cols.first + count - 1};
    const SRowData* entry = m_cache.FindCache(row, answered.first);
    // An answer that lies wholly within a held entry adds nothing: with 0 to 9 held, 2 to 4 is
    // dropped. With 0 to 3 held, 2 to 6 is stored and the entry grows to 0 to 6. Errors come with
    // Replace and overwrite.
    if (held == Held::Keep && entry && entry->cols.last >= answered.last)
        return;
    m_cache.Store(row, answered, m_compiled);
    ++m_answerCounter;
}

} // namespace ovlist
