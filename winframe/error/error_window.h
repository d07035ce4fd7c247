// The invisible frame that owns one error box and answers the Help Manager for it.
#pragma once

#include "platform/help/help.h"

struct RyErrorRequest {
    const char* text = nullptr;
    const char* title = nullptr;
    HWND owner = NULLHANDLE;
    USHORT helpId = 0;
    USHORT style = 0;
    APIRET returnCode = 0;
    PFNWP previousProcedure = nullptr;
    HEV done = NULLHANDLE; // posted by _ErrorThread
    HWND helpInstance = NULLHANDLE;
    ULONG result = 0;
    HWND given = NULLHANDLE; // the window the caller named, which may be hidden
};

// To the error window: show the box. mp1: the request.
inline constexpr ULONG RYM_ERRORBOX = 0x2000;

// The request must outlast the window.
HWND _CreateErrorObjWnd(RyErrorRequest* request);
MRESULT _ErrObjWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);

// Shows the box on the calling thread, with a queue of its own if need be.
void RyServeErrorRequest(RyErrorRequest& request);

// The same as a thread's function.
void _ErrorThread(RyErrorRequest* request);

// Composes the help panel that explains a return code; none if that is not possible.
HDDF RyHM_QUERY_DDF_DATA(HWND window, HWND helpInstance, const char* title, APIRET returnCode);
