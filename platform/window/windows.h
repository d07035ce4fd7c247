// Window classes and windows: creation, the parent and owner trees, words, texts and states.
// Any thread may ask and set plain values. Calls that send messages need a message queue in the calling thread.
#pragma once

#include "platform/window/types.h"

using HENUM = LHANDLE;
struct PRESPARAMS;

inline constexpr const char* WC_FRAME = "#1";
inline constexpr const char* WC_COMBOBOX = "#2";
inline constexpr const char* WC_BUTTON = "#3";
inline constexpr const char* WC_MENU = "#4";
inline constexpr const char* WC_STATIC = "#5";
inline constexpr const char* WC_ENTRYFIELD = "#6";
inline constexpr const char* WC_LISTBOX = "#7";
inline constexpr const char* WC_SCROLLBAR = "#8";
inline constexpr const char* WC_TITLEBAR = "#9";
inline constexpr const char* WC_SPINBUTTON = "#32";
inline constexpr const char* WC_NOTEBOOK = "#40";

// Window styles. The low word belongs to the class.
inline constexpr ULONG WS_VISIBLE = 0x80000000;
inline constexpr ULONG WS_DISABLED = 0x40000000;
inline constexpr ULONG WS_CLIPCHILDREN = 0x20000000;
inline constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
inline constexpr ULONG WS_SAVEBITS = 0x04000000;
inline constexpr ULONG WS_SYNCPAINT = 0x02000000;
inline constexpr ULONG WS_MINIMIZED = 0x01000000;
inline constexpr ULONG WS_MAXIMIZED = 0x00800000;
inline constexpr ULONG WS_ANIMATE = 0x00400000;
inline constexpr ULONG WS_TOPMOST = 0x00200000;
inline constexpr ULONG WS_TABSTOP = 0x00020000;
inline constexpr ULONG WS_GROUP = 0x00010000;

// Class styles. The last three are handed to every window of the class.
inline constexpr ULONG CS_MOVENOTIFY = 0x00000001;
inline constexpr ULONG CS_SIZEREDRAW = 0x00000004;
inline constexpr ULONG CS_FRAME = 0x00000020;
inline constexpr ULONG CS_POPUP = 0x00000040; // as a child of the desktop it is a pop-up; see system_classes.h
inline constexpr ULONG CS_CLIPCHILDREN = WS_CLIPCHILDREN;
inline constexpr ULONG CS_CLIPSIBLINGS = WS_CLIPSIBLINGS;
inline constexpr ULONG CS_SYNCPAINT = WS_SYNCPAINT;

struct CREATESTRUCT {
    const PRESPARAMS* pPresParams = nullptr;
    void* pCtlData = nullptr;
    ULONG id = 0;
    HWND hwndInsertBehind = NULLHANDLE;
    HWND hwndOwner = NULLHANDLE;
    LONG cy = 0;
    LONG cx = 0;
    LONG y = 0;
    LONG x = 0;
    ULONG flStyle = 0;
    const char* pszText = nullptr;
    const char* pszClass = nullptr;
    HWND hwndParent = NULLHANDLE;
};

// Registering a name again replaces the class for the windows still to come.
bool WinRegisterClass(HAB anchor, const char* name, PFNWP procedure, ULONG classStyle, ULONG wordBytes);

// WM_CREATE is the first message; position, size, style, text and presentation parameters are in place by then. A
// window created with a size then gets WM_ADJUSTWINDOWPOS and WM_SIZE.
HWND WinCreateWindow(HWND parent, const char* className, const char* text, ULONG style, LONG x, LONG y, LONG cx,
    LONG cy, HWND owner, HWND behind, ULONG id, void* controlData, const PRESPARAMS* presParams);

// Only for the window's own thread, and safe inside its procedure. The top-level windows that it owns go first. Its
// timers and queued messages are dropped.
bool WinDestroyWindow(HWND window);

MRESULT WinDefWindowProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);

// Returns the previous procedure.
PFNWP WinSubclassWindow(HWND window, PFNWP procedure);

bool WinIsWindow(HAB anchor, HWND window);
HAB WinQueryAnchorBlock(HWND window);
LONG WinQueryClassName(HWND window, LONG size, char* buffer);
bool WinQueryWindowProcess(HWND window, PID* process, TID* thread);

// The trees.

inline constexpr LONG QW_NEXT = 0; // the sibling below
inline constexpr LONG QW_PREV = 1;
inline constexpr LONG QW_TOP = 2; // the topmost child
inline constexpr LONG QW_OWNER = 4;
inline constexpr LONG QW_PARENT = 5;  // of a top-level window: WinQueryDesktopWindow, which is not HWND_DESKTOP
inline constexpr LONG QW_NEXTTOP = 6; // the topmost other visible top-level window, pop-ups aside

HWND WinQueryWindow(HWND window, LONG relation);
HWND WinQueryDesktopWindow(HAB anchor = NULLHANDLE, LHANDLE device = NULLHANDLE);
HWND WinWindowFromID(HWND parent, ULONG id);

// True also for the window itself.
bool WinIsChild(HWND window, HWND ancestor);

// The window goes on top of its new siblings. Both places are repainted in any case.
bool WinSetParent(HWND window, HWND parent, bool redraw);
bool WinSetOwner(HWND window, HWND owner);

// The children as they are now, from the top down.
HENUM WinBeginEnumWindows(HWND parent);
HWND WinGetNextWindow(HENUM enumeration);
bool WinEndEnumWindows(HENUM enumeration);

// Window words. An index from 0 up is a byte offset into the words that the class asked for, and every 4 bytes of
// them can hold a whole pointer. The negative indices exist for every window, and so does QWL_USER.

inline constexpr LONG QWL_USER = 0;
inline constexpr LONG QWS_ID = -1;
inline constexpr LONG QWL_ID = QWS_ID;
inline constexpr LONG QWL_STYLE = -2;
inline constexpr LONG QWL_HMQ = -4;
inline constexpr LONG QWL_HWNDFOCUSSAVE = -5; // kept up to date for top-level windows: gets the focus on activation
inline constexpr LONG QWS_XRESTORE = -6;
inline constexpr LONG QWS_YRESTORE = -7;
inline constexpr LONG QWS_CXRESTORE = -8;
inline constexpr LONG QWS_CYRESTORE = -9;
inline constexpr LONG QWS_XMINIMIZE = -10;
inline constexpr LONG QWS_YMINIMIZE = -11;

void* WinQueryWindowPtr(HWND window, LONG index);
ULONG WinQueryWindowULong(HWND window, LONG index);
USHORT WinQueryWindowUShort(HWND window, LONG index);
bool WinSetWindowPtr(HWND window, LONG index, void* value);
bool WinSetWindowULong(HWND window, LONG index, ULONG value);
bool WinSetWindowUShort(HWND window, LONG index, USHORT value);
bool WinSetWindowBits(HWND window, LONG index, ULONG bits, ULONG mask);

// Texts travel as WM_SETWINDOWPARAMS and WM_QUERYWINDOWPARAMS.

inline constexpr ULONG WPM_TEXT = 0x0001;
inline constexpr ULONG WPM_CTLDATA = 0x0002;
inline constexpr ULONG WPM_CCHTEXT = 0x0008;
inline constexpr ULONG WPM_CBCTLDATA = 0x0010;

struct WNDPARAMS {
    ULONG fsStatus = 0;
    ULONG cchText = 0; // the text's length; in a query for WPM_TEXT, the buffer's size
    char* pszText = nullptr;
    ULONG cbPresParams = 0;
    void* pPresParams = nullptr;
    ULONG cbCtlData = 0;
    void* pCtlData = nullptr;
};

// The text of a top-level window is also its title on the host.
bool WinSetWindowText(HWND window, const char* text);
LONG WinQueryWindowText(HWND window, LONG size, char* buffer);
LONG WinQueryWindowTextLength(HWND window);

// States.

bool WinEnableWindow(HWND window, bool enable);
bool WinIsWindowEnabled(HWND window); // its own state; the mouse also heeds that of its ancestors
bool WinShowWindow(HWND window, bool show);
bool WinIsWindowVisible(HWND window); // it and all its ancestors have WS_VISIBLE
bool WinIsWindowShowing(HWND window); // some of it is on the screen
