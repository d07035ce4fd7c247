// Short questions about a window and its relatives.
#pragma once

#include "platform/window/win.h"

#include <string>
#include <vector>

inline HWND RyParent(HWND window)
{
    return WinQueryWindow(window, QW_PARENT);
}
inline ULONG RyStyle(HWND window)
{
    return WinQueryWindowULong(window, QWL_STYLE);
}
inline USHORT RyWindowId(HWND window)
{
    return WinQueryWindowUShort(window, QWS_ID);
}

// The whole text, however long.
std::string RyWindowText(HWND window);

void RyChangeStyle(HWND window, ULONG add, ULONG remove);

bool RyIsWindow(HWND window);
bool RyIsDesktop(HWND window);

// From the top of the z-order down.
std::vector<HWND> RyChildren(HWND window);

// All zero for no window.
SWP RyPosition(HWND window);
void RyPlace(HWND window, const RECTL& rectangle);

SIZEL RyBorderSize(HWND frame);
SIZEL RyScreenSize();

// The first window with a border from `window` upward, or none.
HWND RyQueryMainFrame(HWND window);

// Restores, shows and activates. False for no window.
bool RyActivateWindow(HWND window);

bool RySendClose(HWND window);

// Sends inside a must-complete section.
MRESULT RySendMustComplete(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
