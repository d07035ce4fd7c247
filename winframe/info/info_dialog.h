// The dialog behind RyInfoWindow.
#pragma once

#include "platform/window/win.h"

#include <string>

struct SInfoRequest {
    HWND owner = NULLHANDLE;
    ULONG controlId = 0;
    LONG displayTime = 0;
    std::string text;
};

// The request is read during the call only.
HWND RyCreateInfoDlg(SInfoRequest* request);
MRESULT InfoWndDlgProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);
