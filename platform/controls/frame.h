// The frame of a top-level window or dialog (WC_FRAME) and its title bar (WC_TITLEBAR).
//
// A frame lays out whichever of its parts are its children at the time. Its client gets the frame's WM_COMMAND,
// WM_CONTROL, WM_CLOSE and WM_SAVEAPPLICATION, the help manager's messages, and every message from WM_USER up. The
// client is moved only when the room for it changes, so it may keep some of that room for scroll bars.
//
//   WM_UPDATEFRAME      lays the parts out, after one was added or taken away
//   WM_QUERYBORDERSIZE  mp1: POINTL*
//   WM_SETBORDERSIZE    mp1, mp2: width and height of a sizing border
//   WM_SETICON          mp1: an HPOINTER, which stays the caller's
//   WM_SYSCOMMAND       ignored unless the system menu has the command enabled; SC_CLOSE sends WM_CLOSE
#pragma once

#include "platform/window/win.h"

// The parts that a frame is created with.
inline constexpr ULONG FCF_TITLEBAR = 0x00000001;
inline constexpr ULONG FCF_SYSMENU = 0x00000002;
inline constexpr ULONG FCF_MENU = 0x00000004; // the menu resource idResources, as a menu bar
inline constexpr ULONG FCF_SIZEBORDER = 0x00000008;
inline constexpr ULONG FCF_MINBUTTON = 0x00000010;
inline constexpr ULONG FCF_MAXBUTTON = 0x00000020;
inline constexpr ULONG FCF_MINMAX = FCF_MINBUTTON | FCF_MAXBUTTON;
inline constexpr ULONG FCF_DLGBORDER = 0x00000100;
inline constexpr ULONG FCF_BORDER = 0x00000200;
inline constexpr ULONG FCF_SHELLPOSITION = 0x00000400; // placed by WinQueryTaskSizePos
inline constexpr ULONG FCF_TASKLIST = 0x00000800;      // listed in the window list
inline constexpr ULONG FCF_ICON = 0x00004000;          // the icon resource idResources
inline constexpr ULONG FCF_ACCELTABLE = 0x00008000;    // the accelerator table idResources
inline constexpr ULONG FCF_HIDEBUTTON = 0x01000000;

// Window styles. A border flag given at creation turns into its style.
inline constexpr ULONG FS_NOBYTEALIGN = 0x0010; // always so: a frame goes to any pixel
inline constexpr ULONG FS_DLGBORDER = 0x0080;
inline constexpr ULONG FS_BORDER = 0x0100;
inline constexpr ULONG FS_SIZEBORDER = 0x0800;

// Window ids of the parts.
inline constexpr USHORT FID_SYSMENU = 0x8002;
inline constexpr USHORT FID_TITLEBAR = 0x8003;
inline constexpr USHORT FID_MINMAX = 0x8004;
inline constexpr USHORT FID_MENU = 0x8005;
inline constexpr USHORT FID_VERTSCROLL = 0x8006;
inline constexpr USHORT FID_HORZSCROLL = 0x8007;
inline constexpr USHORT FID_CLIENT = 0x8008;
inline constexpr USHORT FID_DBE_APPSTAT = 0x8010; // reserved for a status line; no frame makes one

// mp1 of WM_SYSCOMMAND, and the item ids in the system menu and the min/max menu.
inline constexpr USHORT SC_SIZE = 0x8000;
inline constexpr USHORT SC_MOVE = 0x8001;
inline constexpr USHORT SC_MINIMIZE = 0x8002;
inline constexpr USHORT SC_MAXIMIZE = 0x8003;
inline constexpr USHORT SC_CLOSE = 0x8004;
inline constexpr USHORT SC_APPMENU = 0x8006; // starts the menu bar from the keyboard
inline constexpr USHORT SC_SYSMENU = 0x8007; // also the id of the system menu's pull-down
inline constexpr USHORT SC_RESTORE = 0x8008;
inline constexpr USHORT SC_TASKMANAGER = 0x8011; // the desktop has its own window list, so a frame ignores it
inline constexpr USHORT SC_HIDE = 0x802A;

// mp1 of WM_TRACKFRAME: the edges that follow the mouse or the arrow keys. Without any, the first arrow key chooses.
// Tracking goes on after the message has returned, until a button is released or Enter or Esc is pressed.
inline constexpr USHORT TF_LEFT = 0x0001;
inline constexpr USHORT TF_TOP = 0x0002;
inline constexpr USHORT TF_RIGHT = 0x0004;
inline constexpr USHORT TF_BOTTOM = 0x0008;
inline constexpr USHORT TF_MOVE = TF_LEFT | TF_TOP | TF_RIGHT | TF_BOTTOM;
inline constexpr USHORT TF_SETPOINTERPOS = 0x0010; // started from the keyboard or a menu: no button is held

inline constexpr ULONG TBM_SETHILITE = 0x01E3; // mp1: whether the title bar looks active

// Optional control data.
#pragma pack(push, 2)
struct FRAMECDATA {
    USHORT cb = sizeof(FRAMECDATA);
    ULONG flCreateFlags = 0;
    USHORT hmodResources = 0;
    USHORT idResources = 0;
};
#pragma pack(pop)
