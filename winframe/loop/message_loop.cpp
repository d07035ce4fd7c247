#include "winframe/loop/message_loop.h"

#include "base/thread/thread.h"
#include "winframe/loop/hooks.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

#include <deque>
#include <utility>

namespace {

constexpr ULONG kMostMessagesAtOnce = 100;
constexpr ULONG kPostRetryPause = 100;
constexpr ULONG kSleeperStackSize = 4096;

class CLoop;
thread_local CLoop* t_loop = nullptr;

class CLoop {
public:
    explicit CLoop(HWND frame);
    CLoop(const CLoop&) = delete;
    CLoop& operator=(const CLoop&) = delete;
    ~CLoop();

    // Returns when the frame has been closed, or at the next request after that.
    void Run();

    void TakeQuit(HWND window);
    void Queue(const SCloseRequest& request);
    void Wake() const;
    void ReplaceFrame(HWND oldFrame, HWND newFrame);

private:
    // Both return whether the loop is to end.
    bool ServeRequests();
    bool Close(const SCloseRequest& request);

    HWND m_frame;
    HAB m_anchorBlock;
    CLoop* m_outer;
    std::deque<SCloseRequest> m_waiting;
    std::optional<SCloseRequest> m_running;
};

CLoop::CLoop(HWND frame)
    : m_frame(frame)
    , m_anchorBlock(WinQueryAnchorBlock(frame))
    , m_outer(std::exchange(t_loop, this))
{
    WinSetHook(m_anchorBlock, HMQ_CURRENT, HK_INPUT, _RyInputHook, NULLHANDLE);
    WinSetHook(m_anchorBlock, HMQ_CURRENT, HK_SENDMSG, SendMsgHook, NULLHANDLE);
}

CLoop::~CLoop()
{
    WinReleaseHook(m_anchorBlock, HMQ_CURRENT, HK_SENDMSG, SendMsgHook, NULLHANDLE);
    WinReleaseHook(m_anchorBlock, HMQ_CURRENT, HK_INPUT, _RyInputHook, NULLHANDLE);
    t_loop = m_outer;
}

void CLoop::Run()
{
    // The input hook takes every WM_QUIT, so WinGetMsg fails only without a queue.
    QMSG message;
    while (!ServeRequests() && WinGetMsg(m_anchorBlock, &message, NULLHANDLE, 0, 0))
        WinDispatchMsg(m_anchorBlock, &message);
}

void CLoop::TakeQuit(HWND window)
{
    const SCloseRequest request = window ? SCloseRequest{window, 0} : SCloseRequest{m_frame, kCloseFromSystem};
    // Asking again for the close that is under way adds nothing, unless it is now the system that asks.
    const bool repeats = m_running && m_running->window == request.window && m_running->flags >= request.flags;
    if (!repeats)
        Queue(request);
}

void CLoop::Queue(const SCloseRequest& request)
{
    if (std::find(m_waiting.begin(), m_waiting.end(), request) == m_waiting.end())
        m_waiting.push_back(request);
}

void CLoop::Wake() const
{
    if (!m_waiting.empty() && !m_running)
        WinPostMsg(NULLHANDLE, WM_NULL, 0, 0);
}

void CLoop::ReplaceFrame(HWND oldFrame, HWND newFrame)
{
    for (SCloseRequest& request : m_waiting) {
        if (request.window == oldFrame && newFrame)
            request.window = newFrame;
    }
    if (oldFrame != m_frame)
        return;
    // With no new frame, nothing would be left to end the loop with.
    if (newFrame)
        m_frame = newFrame;
    else
        Queue({m_frame, 0});
}

bool CLoop::ServeRequests()
{
    while (!m_waiting.empty()) {
        m_running = m_waiting.front();
        m_waiting.pop_front();
        const bool ends = Close(*m_running);

        // One click on Close posts more than one WM_QUIT; those left must not ask the user again.
        QMSG repeat;
        while (WinPeekMsg(m_anchorBlock, &repeat, m_running->window, WM_QUIT, WM_QUIT, PM_REMOVE)) { }
        m_running.reset();
        if (ends)
            return true;
    }
    return false;
}

bool CLoop::Close(const SCloseRequest& request)
{
    CRyTrapFrame frame("_RyInputHook-Quit");
    const HWND window = request.window;
    if (!RyIsWindow(window))
        return window == m_frame;

    if (!RyCloseWindowList(window, window, request.flags))
        return false;
    DestroyWindow(window);
    return !RyIsWindow(m_frame);
}

void _SleepMsgThread(HWND window, ULONG message, MPARAM mp1, MPARAM mp2, ULONG milliseconds)
{
    DosSleep(milliseconds);
    while (!WinPostMsg(window, message, mp1, mp2) && RyIsWindow(window))
        DosSleep(kPostRetryPause);
}

} // namespace

bool RyMsgLoop(HWND frame, const ULONG* counter, ULONG limit)
{
    CRyTrapFrame trapFrame("RyMsgLoop");
    if (!frame)
        return false;

    CLoop loop(frame);
    do
        loop.Run();
    while (counter && *counter > limit);
    return true;
}

ULONG RyWorkMsg(HAB anchorBlock)
{
    CRyTrapFrame frame("RyWorkMsg");
    for (ULONG reads = 1; reads <= kMostMessagesAtOnce; ++reads) {
        QMSG message;
        if (!WinPeekMsg(anchorBlock, &message, NULLHANDLE, 0, 0, PM_REMOVE))
            return reads;
        CRyTrapFrame dispatchFrame("RyWorkMsg::Dispatch");
        WinDispatchMsg(anchorBlock, &message);
    }
    return kMostMessagesAtOnce;
}

bool RySleepMsg(HWND window, ULONG message, MPARAM mp1, MPARAM mp2, ULONG milliseconds)
{
    return RyCreateThread(nullptr, _SleepMsgThread, kSleeperStackSize, window, message, mp1, mp2, milliseconds) != 0;
}

void RyTakeQuit(HWND window)
{
    if (t_loop)
        t_loop->TakeQuit(window);
}

void RyQueueClose(const SCloseRequest& request)
{
    if (!t_loop) {
        WinPostMsg(request.window, WM_QUIT, 0, 0);
        return;
    }
    t_loop->Queue(request);
    t_loop->Wake();
}

void RyWakeForWaitingClose()
{
    if (t_loop)
        t_loop->Wake();
}

void RyReplaceLoopFrame(HWND oldFrame, HWND newFrame)
{
    if (t_loop)
        t_loop->ReplaceFrame(oldFrame, newFrame);
}
