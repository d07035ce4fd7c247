#include "winframe/thread/window_thread.h"

#include "winframe/messages.h"
#include "winframe/thread/thread_list.h"

namespace {

void _RyWinThreadExit(HWND window, TID thread, ULONG flag)
{
    WinPostMsg(window, RYM_WINTHREADENDED, thread, flag);
    RyExitThread(window);
}

} // namespace

TID RyStartWinThread(HWND window, RyThreadStart start)
{
    start.frameName = "_RyWinThread";
    if (window) {
        start.started = [window](TID thread) { RyAddThread(window, thread); };
        start.ended = [window](TID thread, ULONG flag) { _RyWinThreadExit(window, thread, flag); };
    }
    return RyStartThread(std::move(start));
}
