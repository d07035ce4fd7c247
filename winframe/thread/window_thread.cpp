#include "winframe/thread/window_thread.h"

#include "winframe/messages.h"
#include "winframe/thread/thread_list.h"

namespace {

// What a bound thread runs on top of the plain thread's start: its function, under a frame of its own so that a dump
// tells a window's worker from any other thread.
void _RyWinThread(const std::function<void()>& function)
{
    CRyTrapFrame frame("_RyWinThread");
    function();
}

void _RyWinThreadExit(HWND window, TID thread, ULONG flag)
{
    WinPostMsg(window, RYM_WINTHREADENDED, thread, flag);
    RyExitThread(window);
}

} // namespace

TID RyStartWinThread(HWND window, RyThreadStart start)
{
    start.function = [function = std::move(start.function)] { _RyWinThread(function); };
    if (window) {
        start.started = [window](TID thread) { RyAddThread(window, thread); };
        start.ended = [window](TID thread, ULONG flag) { _RyWinThreadExit(window, thread, flag); };
    }
    return RyStartThread(std::move(start));
}
