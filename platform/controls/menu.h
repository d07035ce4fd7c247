// Menu bars, pull-downs, cascades and pop-up menus (WC_MENU).
//
// A submenu is a menu window of its own, whose id is that of its item and whose owner is the menu that holds it. The
// owner of the outermost menu gets:
//   WM_INITMENU, WM_MENUEND   mp1: the id of a menu that is about to open, or has closed; mp2: its window
//   WM_MENUSELECT             mp1: MPFROM2SHORT(item id, whether it was chosen); mp2: the menu window
//   WM_COMMAND                posted for a chosen item; mp2: MPFROM2SHORT(CMDSRC_MENU, whether by the mouse)
//   WM_MEASUREITEM, WM_DRAWITEM   mp1: the menu's id; mp2: OWNERITEM*
// An owner that is a menu stands for its own owner. An open menu runs no message loop and leaves the focus where it
// is, but takes the mouse and the keys.
#pragma once

#include "platform/window/win.h"

// Window styles.
inline constexpr ULONG MS_ACTIONBAR = 0x0001;          // items side by side, always shown
inline constexpr ULONG MS_TITLEBUTTON = 0x0002;        // a bar of square buttons beside the title
inline constexpr ULONG MS_CONDITIONALCASCADE = 0x0040; // its item chooses the default item; only the arrow opens it

// Item styles.
inline constexpr USHORT MIS_TEXT = 0x0001; // '~' marks the mnemonic and a tab starts the accelerator text
inline constexpr USHORT MIS_SEPARATOR = 0x0004;
inline constexpr USHORT MIS_OWNERDRAW = 0x0008;
inline constexpr USHORT MIS_SUBMENU = 0x0010;
inline constexpr USHORT MIS_SYSCOMMAND = 0x0040; // posts WM_SYSCOMMAND in place of WM_COMMAND
inline constexpr USHORT MIS_HELP = 0x0080;       // posts WM_HELP in place of WM_COMMAND
inline constexpr USHORT MIS_BREAK = 0x0400;      // starts a new column

// Item attributes.
inline constexpr USHORT MIA_NODISMISS = 0x0020; // the menu stays open when the item is chosen
inline constexpr USHORT MIA_CHECKED = 0x2000;
inline constexpr USHORT MIA_DISABLED = 0x4000;
inline constexpr USHORT MIA_HILITED = 0x8000;

// Positions and ids with a meaning of their own.
inline constexpr SHORT MIT_END = -1;
inline constexpr SHORT MIT_NONE = -1;
inline constexpr SHORT MIT_ERROR = -1;

// "Item" below is MPFROM2SHORT(item id, whether submenus are searched too).
inline constexpr ULONG MM_INSERTITEM = 0x0180; // mp1: MENUITEM*; mp2: text; gives the position
inline constexpr ULONG MM_DELETEITEM = 0x0181; // mp1: item; destroys its submenu; gives the items left
inline constexpr ULONG MM_QUERYITEM = 0x0182;  // mp1: item; mp2: MENUITEM*; gives whether it was found
inline constexpr ULONG MM_SETITEM = 0x0183;    // mp1: MPFROM2SHORT(0, search submenus); mp2: MENUITEM*, found by its id
inline constexpr ULONG MM_QUERYITEMCOUNT = 0x0184;
inline constexpr ULONG MM_STARTMENUMODE = 0x0185; // a bar takes the keys; mp1: whether its first pull-down opens
inline constexpr ULONG MM_ENDMENUMODE = 0x0186;   // closes the menus that are open together with this one
inline constexpr ULONG MM_QUERYITEMTEXT = 0x018B; // mp1: MPFROM2SHORT(id, buffer size); mp2: buffer; gives the length
inline constexpr ULONG MM_SETITEMTEXT = 0x018E;   // mp1: id; mp2: text; like the query, it searches submenus
inline constexpr ULONG MM_ITEMPOSITIONFROMID = 0x018F; // mp1: item; gives the position or MIT_NONE
inline constexpr ULONG MM_ITEMIDFROMPOSITION = 0x0190; // mp1: position; gives the id or MIT_ERROR
inline constexpr ULONG MM_QUERYITEMATTR = 0x0191;      // mp1: item; mp2: mask
inline constexpr ULONG MM_SETITEMATTR = 0x0192;        // mp1: item; mp2: MPFROM2SHORT(mask, attributes)
inline constexpr ULONG MM_QUERYITEMRECT = 0x0194;      // mp1: item; mp2: RECTL*, in its menu's coordinates
inline constexpr ULONG MM_QUERYDEFAULTITEMID = 0x0431; // gives 0 when there is none
inline constexpr ULONG MM_SETDEFAULTITEMID = 0x0432;   // mp1: id, or 0; the item gets MIA_CHECKED

struct MENUITEM {
    SHORT iPosition = MIT_END;
    USHORT afStyle = MIS_TEXT;
    USHORT afAttribute = 0;
    USHORT id = 0;
    HWND hwndSubMenu = NULLHANDLE;
    UWORD hItem = 0; // the caller's own
};

// An item that the owner measures or draws. For measuring, it sets rclItem to the size it wants. After drawing, the
// menu marks a highlighted item itself unless the owner has cleared MIA_HILITED in fsAttribute.
struct OWNERITEM {
    HWND hwnd = NULLHANDLE;
    HPS hps = NULLHANDLE;
    ULONG fsAttribute = 0;
    ULONG fsAttributeOld = 0;
    RECTL rclItem;
    LONG idItem = 0;
    UWORD hItem = 0;
};

// Options of WinPopupMenu. The menu is always kept on the screen and always takes both buttons and the keys.
inline constexpr ULONG PU_HCONSTRAIN = 0x0002;
inline constexpr ULONG PU_VCONSTRAIN = 0x0004;
inline constexpr ULONG PU_MOUSEBUTTON1 = 0x0040;
inline constexpr ULONG PU_MOUSEBUTTON2 = 0x0080;
inline constexpr ULONG PU_KEYBOARD = 0x0200;

// Makes a menu bar with the id FID_MENU from a resource. `owner` is its parent too; it stays hidden until a frame lays
// it out or it is used as a pop-up or submenu.
HWND WinLoadMenu(HWND owner, HMODULE module, ULONG id);

// Opens a menu at a point of `parent` and returns at once. `owner` owns it until it closes. An item id other than 0
// starts out highlighted.
bool WinPopupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG itemId, ULONG options);

// These search submenus too, and give false when there is no such item.
bool WinEnableMenuItem(HWND menu, USHORT id, bool enable);
bool WinCheckMenuItem(HWND menu, USHORT id, bool check);
bool WinIsMenuItemEnabled(HWND menu, USHORT id);
bool WinIsMenuItemChecked(HWND menu, USHORT id);
