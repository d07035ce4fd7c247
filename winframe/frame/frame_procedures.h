// The window procedures that connect clients, dialogs and frames with their objects.
#pragma once

#include "platform/window/win.h"

MRESULT RyClientWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT RyDlgWndProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);

// The subclasses of the frames of a CRyWin and of a CRyDlg.
MRESULT FrameSubWndProc(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT FrameSubDlgProc(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2);
