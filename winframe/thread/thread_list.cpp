#include "winframe/thread/thread_list.h"

#include "base/thread/thread.h"
#include "winframe/loop/message_loop.h"
#include "winframe/messages.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr ULONG kPostRetryPause = 100;
constexpr LONG kGracePeriod = 50;
// A worker that said it would end and has not after this long is killed as one that did not answer.
constexpr ULONG kPromiseTimeout = 5000;
// As long as the program waits for the driver's stop before it kills that.
constexpr LONG kKillTimeout = 60'000;
// A RYM_THREADENDED for no thread only makes a deferred close look at its workers again.
constexpr TID kNoThread = 0;

bool HasEnded(const SWindowThread& entry)
{
    return entry.ended || DosWaitThread(&entry.thread, DCWW_NOWAIT) != ERROR_THREAD_NOT_TERMINATED;
}

bool IsGone(const SWindowThread& entry)
{
    return entry.givenUp || HasEnded(entry);
}

bool HasBrokenPromise(const SWindowThread& worker)
{
    return worker.promise && platform::Clock::now() >= *worker.promise;
}

// Its entry stays until its notice comes, so that the id is not taken for a new worker's meanwhile.
void GiveUp(CRyThreadList& list, TID thread)
{
    list.GiveUp(thread);
    std::printf("Thread %u endet nicht und wird aufgegeben\n", thread);
    std::fflush(stdout);
}

void Kill(CRyThreadList& list, const SWindowThread& worker)
{
    if (RyKillThread(WinQueryAnchorBlock(worker.window), worker.thread, kKillTimeout) == ERROR_THREAD_NOT_TERMINATED)
        GiveUp(list, worker.thread);
}

bool IsOwnedFromAbove(HWND topLevel, HWND window)
{
    for (HWND owner = WinQueryWindow(topLevel, QW_OWNER); owner; owner = WinQueryWindow(owner, QW_OWNER)) {
        if (!RyIsDesktop(owner) && WinIsChild(window, owner))
            return true;
    }
    return false;
}

// A worker that waits in a dialog or message box of its own could not end. Only its own thread can destroy the box.
void CancelDialogs(const SWindowThread& worker)
{
    for (HWND topLevel : RyChildren(HWND_DESKTOP)) {
        TID thread = 0;
        WinQueryWindowProcess(topLevel, nullptr, &thread);
        if (thread == worker.thread && WinIsWindowVisible(topLevel) && IsOwnedFromAbove(topLevel, worker.window))
            WinPostMsg(topLevel, WM_COMMAND, DID_CANCEL, MPFROM2SHORT(CMDSRC_PUSHBUTTON, false));
    }
}

// Returns whether the worker's window has promised that it will end.
bool EndWorker(CRyThreadList& list, const SWindowThread& worker)
{
    if (!RyIsWindow(worker.window) || HasEnded(worker))
        return false;
    if (HasBrokenPromise(worker)) {
        Kill(list, worker);
        return false;
    }
    CancelDialogs(worker);
    if (!WinSendMsg(worker.window, RYM_ENDTHREAD, worker.thread, 0)) {
        Kill(list, worker);
        return false;
    }
    list.Promised(worker.thread, platform::DeadlineAfter(kPromiseTimeout));
    return true;
}

// Waits for a worker that has been asked to end, and kills it when it has not ended in time. A WM_QUIT met on the way
// is posted again afterwards.
void DispatchUntilEnded(CRyThreadList& list, HAB anchorBlock, TID thread)
{
    std::optional<HWND> quitWindow;
    auto dispatch = [&] {
        QMSG message;
        if (!WinPeekMsg(anchorBlock, &message, NULLHANDLE, 0, 0, PM_REMOVE))
            return;
        if (message.msg == WM_QUIT)
            quitWindow = message.hwnd;
        else
            WinDispatchMsg(anchorBlock, &message);
    };
    if (RyWaitThread(thread, kPromiseTimeout, dispatch) == ERROR_THREAD_NOT_TERMINATED
        && RyKillAndWait(thread, kKillTimeout, dispatch) == ERROR_THREAD_NOT_TERMINATED)
        GiveUp(list, thread);
    if (quitWindow)
        WinPostMsg(*quitWindow, WM_QUIT, 0, 0);
}

} // namespace

ULONG CRyThreadList::Add(HWND window, TID thread)
{
    const CRyLock lock(m_mutex);
    m_entries.push_back({window, thread});
    return static_cast<ULONG>(m_entries.size());
}

// Only the oldest entry goes: a new worker may have the same id by the time the notice of the end arrives.
bool CRyThreadList::Remove(TID thread)
{
    const CRyLock lock(m_mutex);
    const auto entry = std::find_if(
        m_entries.begin(), m_entries.end(), [thread](const SWindowThread& it) { return it.thread == thread; });
    if (entry == m_entries.end())
        return false;
    m_entries.erase(entry);
    return true;
}

void CRyThreadList::MarkEnded(TID thread)
{
    const CRyLock lock(m_mutex);
    for (SWindowThread& entry : m_entries)
        entry.ended |= entry.thread == thread;
}

void CRyThreadList::Promised(TID thread, platform::Deadline deadline)
{
    const CRyLock lock(m_mutex);
    for (SWindowThread& entry : m_entries) {
        if (entry.thread == thread && !entry.promise)
            entry.promise = deadline;
    }
}

void CRyThreadList::GiveUp(TID thread)
{
    const CRyLock lock(m_mutex);
    for (SWindowThread& entry : m_entries)
        entry.givenUp |= entry.thread == thread;
}

std::vector<SWindowThread> CRyThreadList::Running() const
{
    const CRyLock lock(m_mutex);
    std::vector<SWindowThread> running = m_entries;
    std::erase_if(running, IsGone);
    return running;
}

ULONG RyAddThread(HWND window, TID thread)
{
    ULONG count = 0;
    RyVisitWinDat(window, [&](CRyWin& object) { count = object.Threads().Add(window, thread); });
    return count;
}

bool RyDelThread(HWND window, TID thread)
{
    bool removed = false;
    RyVisitWinDat(window, [&](CRyWin& object) { removed = object.Threads().Remove(thread); });
    return removed;
}

void RyExitThread(HWND window)
{
    CRyTrapFrame trapFrame("RyExitThread");
    const TID thread = RyGetThreadID();
    HWND frame = NULLHANDLE;
    RyVisitWinDat(window, [&](CRyWin& object) {
        object.Threads().MarkEnded(thread);
        frame = object.Frame();
    });

    while (frame && !WinPostMsg(frame, RYM_THREADENDED, thread, 0)) {
        if (!RyIsWindow(frame)) {
            RyDelThread(window, thread);
            return;
        }
        DosSleep(kPostRetryPause);
    }
}

bool RyEndThreads(CRyWin& object)
{
    for (const SWindowThread& worker : object.Threads().Running()) {
        // Nothing else would bring a deferred close back if the worker broke its promise.
        if (EndWorker(object.Threads(), worker) && !worker.promise)
            RySleepMsg(object.Frame(), RYM_THREADENDED, kNoThread, 0, kPromiseTimeout);
        RyWaitThread(worker.thread, kGracePeriod);
    }
    return object.Threads().Running().empty();
}

void RyEndWindowThreads(CRyWin& object, HWND window)
{
    std::vector<SWindowThread> workers = object.Threads().Running();
    std::erase_if(workers, [window](const SWindowThread& worker) { return worker.window != window; });
    if (!RyIsWindow(window))
        return;

    // The others have ended, or a kill has been tried on them already.
    std::erase_if(workers, [&](const SWindowThread& worker) { return !EndWorker(object.Threads(), worker); });
    for (const SWindowThread& worker : workers)
        DispatchUntilEnded(object.Threads(), object.AnchorBlock(), worker.thread);
}
