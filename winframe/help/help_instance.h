// Creating help instances, showing panels and reporting the Help Manager's errors.
#pragma once

#include "platform/help/help.h"

// Flags of RyInitHelp.
inline constexpr ULONG kHelpReportFailures = 0x1;
inline constexpr ULONG kHelpShowPanelIds = 0x2;

// Creates an instance for a help table of the program and associates it with the window. One that could not be
// associated is returned all the same.
HWND RyInitHelp(HWND window, USHORT tableId, const char* title, const char* libraries, ULONG flags);

// `boxTitle` heads the report of a failure.
bool RyAssociateHelp(HWND instance, HWND window, const char* boxTitle, ULONG flags);

// Nothing happens while the instance has no viewer.
void RySetHelpWindowOwner(HWND instance, HWND owner);

// Answers HM_ERROR with a box that names the code.
void RyHmErr(HWND window, ULONG code);

// Answers WM_HELP with the named panel, else the numbered one, else as a dialog does by default.
MRESULT _WmHelp(HWND window, MPARAM mp1, MPARAM mp2, const char* panelName, ULONG panelId);

inline MRESULT RyWmHelpId(HWND window, MPARAM mp1, MPARAM mp2, ULONG panelId)
{
    return _WmHelp(window, mp1, mp2, nullptr, panelId);
}
inline MRESULT RyWmHelpName(HWND window, MPARAM mp1, MPARAM mp2, const char* panelName)
{
    return _WmHelp(window, mp1, mp2, panelName, 0);
}
