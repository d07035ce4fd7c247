// Worker threads that are bound to a window, so that closing the window ends them first.
#pragma once

#include "base/thread/thread.h"
#include "platform/window/win.h"

// As RyStartThread. The thread is on the window's list before its function runs. However it ends, the window is posted
// RYM_WINTHREADENDED and its frame RYM_THREADENDED. With no window it is a plain thread.
TID RyStartWinThread(HWND window, RyThreadStart start);

template <typename Function, typename... Arguments>
TID RyCreateWinThread(RyThreadId* idVariable, HWND window, Function function, ULONG stackSize, Arguments... arguments)
{
    return RyStartWinThread(window, {RyBindThreadFunction(function, arguments...), idVariable, stackSize});
}
