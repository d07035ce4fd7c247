// Finding a notebook's pages and their dialogs, sending to them and destroying them. What is not found is 0.
#pragma once

#include "platform/controls/controls.h"

#include <optional>
#include <string>
#include <vector>

class CRySecWin;

struct SNbPageInfo {
    USHORT style = 0;
    HWND window = NULLHANDLE;
    UWORD data = 0;
    std::string tabText;
    std::string statusText;
};

// As BKM_QUERYPAGEID.
ULONG RyQueryNbPage(HWND notebook, USHORT order, ULONG reference = 0, USHORT rank = 0);
std::vector<ULONG> RyQueryNbPages(HWND notebook);
SNbPageInfo RyQueryNbPageInfo(HWND notebook, ULONG page);

// A page window is the frame of the secondary window in which the page's dialog lives.
HWND RyQueryNbPageWindow(HWND notebook, ULONG page);
std::vector<HWND> RyQueryNbPageWindows(HWND notebook);
CRySecWin* RyQueryNbPageRecord(HWND pageWindow);

// The size that the notebook needs to show a page of that size whole.
std::optional<SIZEL> RyQueryNbSizeForPage(HWND notebook, SIZEL page);

HWND RyQueryNbkDlgWndFromPageID(HWND notebook, ULONG page);
HWND RyQueryNbkDlgWndFromDlgID(HWND notebook, USHORT dialogId);
ULONG RyQueryPageIDFromDlgID(HWND notebook, USHORT dialogId);
bool RyTurnToPageByDlgID(HWND notebook, USHORT dialogId);

// Gives the number of pages, with a dialog or without.
ULONG RySendMsgToAllNbPages(HWND notebook, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT RySendNbPageIdMsg(HWND notebook, ULONG page, ULONG message, MPARAM mp1, MPARAM mp2);
// To every dialog with that id; gives the last answer.
MRESULT RySendNbPageDlgMsg(HWND notebook, USHORT dialogId, ULONG message, MPARAM mp1, MPARAM mp2);

// A major page takes its minor pages along.
bool RyDestroyNotebookPage(HWND notebook, USHORT dialogId);
void RyDestroyNotebookPages(HWND notebook);

LONG RyQueryTextWidth(HPS hps, const char* text, LONG count);
