// The messages that all windows share. After each: mp1; mp2; and, where it does something, what WinDefWindowProc does.
// "Passed up" means to the owner, or to the parent of a window without one, and never beyond a top-level window.
#pragma once

#include "platform/window/types.h"

// Life and placement.
inline constexpr ULONG WM_NULL = 0x0000;
inline constexpr ULONG WM_CREATE = 0x0001;            // control data; CREATESTRUCT*. Non-zero refuses the creation.
inline constexpr ULONG WM_DESTROY = 0x0002;           // parents get it before their children
inline constexpr ULONG WM_ENABLE = 0x0004;            // the new state
inline constexpr ULONG WM_SHOW = 0x0005;              // the new state
inline constexpr ULONG WM_MOVE = 0x0006;              // only for classes with CS_MOVENOTIFY
inline constexpr ULONG WM_SIZE = 0x0007;              // old cx, cy; new cx, cy
inline constexpr ULONG WM_ADJUSTWINDOWPOS = 0x0008;   // SWP* that the window may change
inline constexpr ULONG WM_WINDOWPOSCHANGED = 0x0055;  // SWP[2], new and old; the new one's flags say what changed
inline constexpr ULONG WM_SETWINDOWPARAMS = 0x000A;   // WNDPARAMS*. Keeps the text.
inline constexpr ULONG WM_QUERYWINDOWPARAMS = 0x000B; // WNDPARAMS*. Answers with the text kept.
inline constexpr ULONG WM_PRESPARAMCHANGED = 0x002F;  // the parameter's id
inline constexpr ULONG WM_PAINT = 0x0023;             // Validates the window.
inline constexpr ULONG WM_TIMER = 0x0024;             // the timer's id
inline constexpr ULONG WM_SEM4 = 0x0028;
inline constexpr ULONG WM_CLOSE = 0x0029;           // Posts WM_QUIT to the window.
inline constexpr ULONG WM_QUIT = 0x002A;            // without a window: a shutdown
inline constexpr ULONG WM_SAVEAPPLICATION = 0x003E; // sent to a top-level frame before its destruction begins

// Focus. A change sends, in this order: WM_FOCUSCHANGE and WM_SETFOCUS to the loser, WM_ACTIVATE to the old and the
// new top-level window if they differ, WM_FOCUSCHANGE and WM_SETFOCUS to the winner.
inline constexpr ULONG WM_ACTIVATE = 0x000D;    // active; the top-level window
inline constexpr ULONG WM_SETFOCUS = 0x000F;    // the other window; gained
inline constexpr ULONG WM_FOCUSCHANGE = 0x0043; // the other window; gained. Goes on to the parent.

// Commands and notifications.
inline constexpr ULONG WM_COMMAND = 0x0020;    // command; CMDSRC_ source, by pointer
inline constexpr ULONG WM_SYSCOMMAND = 0x0021; // as WM_COMMAND
inline constexpr ULONG WM_HELP = 0x0022;       // as WM_COMMAND. Passed up, and in the end to the help handler.
inline constexpr ULONG WM_CONTROL = 0x0030;    // id, code; depends on the code
inline constexpr ULONG WM_VSCROLL = 0x0031;    // the bar's id, 0 for the wheel; position, SB_ command
inline constexpr ULONG WM_HSCROLL = 0x0032;    // as WM_VSCROLL. The wheel's messages are passed up.
inline constexpr ULONG WM_INITMENU = 0x0033;
inline constexpr ULONG WM_MENUSELECT = 0x0034;
inline constexpr ULONG WM_MENUEND = 0x0035;
inline constexpr ULONG WM_DRAWITEM = 0x0036;
inline constexpr ULONG WM_MEASUREITEM = 0x0037;
inline constexpr ULONG WM_CONTROLPOINTER = 0x0038; // a control's id; the pointer offered. Answers with that pointer.

inline constexpr USHORT CMDSRC_OTHER = 0;
inline constexpr USHORT CMDSRC_PUSHBUTTON = 1;
inline constexpr USHORT CMDSRC_MENU = 2;
inline constexpr USHORT CMDSRC_ACCELERATOR = 3;

inline constexpr USHORT SB_LINEUP = 1;
inline constexpr USHORT SB_LINEDOWN = 2;
inline constexpr USHORT SB_LINELEFT = 1;
inline constexpr USHORT SB_LINERIGHT = 2;
inline constexpr USHORT SB_PAGEUP = 3;
inline constexpr USHORT SB_PAGEDOWN = 4;
inline constexpr USHORT SB_PAGELEFT = 3;
inline constexpr USHORT SB_PAGERIGHT = 4;
inline constexpr USHORT SB_SLIDERTRACK = 5;
inline constexpr USHORT SB_SLIDERPOSITION = 6;
inline constexpr USHORT SB_ENDSCROLL = 7;

// Frames and dialogs.
inline constexpr ULONG WM_QUERYDLGCODE = 0x003A;
inline constexpr ULONG WM_INITDLG = 0x003B;
inline constexpr ULONG WM_UPDATEFRAME = 0x0042;
inline constexpr ULONG WM_SETBORDERSIZE = 0x0044;
inline constexpr ULONG WM_TRACKFRAME = 0x0045;
inline constexpr ULONG WM_SETICON = 0x0047;
inline constexpr ULONG WM_QUERYICON = 0x0048;
inline constexpr ULONG WM_QUERYBORDERSIZE = 0x004D;
inline constexpr ULONG WM_QUERYACCELTABLE = 0x004A; // Answers with the table of WinSetAccelTable.
// QMSG* with a key, before it leaves the queue; non-zero if it was turned into a command. Tries the table that
// WM_QUERYACCELTABLE names and then asks the parent. At the top, F1 becomes WM_HELP for the key's window.
inline constexpr ULONG WM_TRANSLATEACCEL = 0x004B;

// The answers to WM_QUERYDLGCODE: what kind of control a dialog has before it.
inline constexpr ULONG DLGC_ENTRYFIELD = 0x0001;
inline constexpr ULONG DLGC_BUTTON = 0x0002;
inline constexpr ULONG DLGC_RADIOBUTTON = 0x0004;
inline constexpr ULONG DLGC_STATIC = 0x0008;
inline constexpr ULONG DLGC_DEFAULT = 0x0010;
inline constexpr ULONG DLGC_PUSHBUTTON = 0x0020;
inline constexpr ULONG DLGC_CHECKBOX = 0x0040;
inline constexpr ULONG DLGC_SCROLLBAR = 0x0080;
inline constexpr ULONG DLGC_MENU = 0x0100;

// The host.
inline constexpr ULONG WM_HOSTCLOSE = 0x0060;    // the host asks to close an enabled top-level window. Sends WM_CLOSE.
inline constexpr ULONG WM_DISMISSPOPUP = 0x0061; // to every visible pop-up when the active window loses that state

// The mouse: position in the window; 0, KC_ modifiers. A press activates the top-level window first. The default for
// a move sets the pointer that the owner answers to WM_CONTROLPOINTER; presses and releases go on to the owner.
inline constexpr ULONG WM_HITTEST = 0x000C; // position. HT_TRANSPARENT leaves the mouse to the window below.
inline constexpr ULONG WM_MOUSEMOVE = 0x0070;
inline constexpr ULONG WM_BUTTON1DOWN = 0x0071;
inline constexpr ULONG WM_BUTTON1UP = 0x0072;
inline constexpr ULONG WM_BUTTON1DBLCLK = 0x0073; // in place of the second press
inline constexpr ULONG WM_BUTTON2DOWN = 0x0074;   // button 2 is the right one
inline constexpr ULONG WM_BUTTON2UP = 0x0075;
inline constexpr ULONG WM_BUTTON2DBLCLK = 0x0076;
inline constexpr ULONG WM_BUTTON3DOWN = 0x0077;
inline constexpr ULONG WM_BUTTON3UP = 0x0078;
inline constexpr ULONG WM_BUTTON3DBLCLK = 0x0079;
inline constexpr ULONG WM_MOUSEFIRST = WM_MOUSEMOVE;
inline constexpr ULONG WM_MOUSELAST = WM_BUTTON3DBLCLK;

inline constexpr MRESULT HT_NORMAL = 0;
inline constexpr MRESULT HT_TRANSPARENT = 1;

// KC_ flags, repeat count, scan code; character, virtual key. Passed up.
inline constexpr ULONG WM_CHAR = 0x007A;

// Gestures, queued behind the mouse message that completes them.
inline constexpr ULONG WM_BUTTON1CLICK = 0x0413; // as the mouse messages
inline constexpr ULONG WM_BUTTON2CLICK = 0x0416;
inline constexpr ULONG WM_BUTTON3CLICK = 0x0419;
inline constexpr ULONG WM_MOUSEENTER = 0x041E;  // the window entered; the window left. Also for disabled windows.
inline constexpr ULONG WM_MOUSELEAVE = 0x041F;  // the window left; the window entered
inline constexpr ULONG WM_BEGINDRAG = 0x0420;   // where button 2 was pressed before it moved
inline constexpr ULONG WM_ENDDRAG = 0x0421;     // where it was released
inline constexpr ULONG WM_CONTEXTMENU = 0x0424; // position; 0, by keyboard. Goes on to the owner.

// Drag and drop.
inline constexpr ULONG DM_RENDERPREPARE = 0x0327;
inline constexpr ULONG DM_RENDERCOMPLETE = 0x0328;
inline constexpr ULONG DM_RENDER = 0x0329;
inline constexpr ULONG DM_PRINT = 0x032A;
inline constexpr ULONG DM_ENDCONVERSATION = 0x032B;
inline constexpr ULONG DM_DROPHELP = 0x032C;
inline constexpr ULONG DM_DRAGLEAVE = 0x032D;
inline constexpr ULONG DM_DRAGOVER = 0x032E;
inline constexpr ULONG DM_DROP = 0x032F;

inline constexpr ULONG WM_USER = 0x1000;
