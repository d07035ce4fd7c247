// A stack of pages with tabs, a status line and page buttons (WC_NOTEBOOK). A major page opens a section; the minor
// pages after it belong to that section.
#pragma once

#include "platform/kernel/types.h"

// The corner at which the edges of the pages behind show.
inline constexpr ULONG BKS_BACKPAGESBR = 0x0001;
inline constexpr ULONG BKS_BACKPAGESBL = 0x0002;
inline constexpr ULONG BKS_BACKPAGESTR = 0x0004;
inline constexpr ULONG BKS_BACKPAGESTL = 0x0008;
// The side of the major tabs. Minor tabs take the other side of the back pages' corner.
inline constexpr ULONG BKS_MAJORTABRIGHT = 0x0010;
inline constexpr ULONG BKS_MAJORTABLEFT = 0x0020;
inline constexpr ULONG BKS_MAJORTABTOP = 0x0040;
inline constexpr ULONG BKS_MAJORTABBOTTOM = 0x0080;
inline constexpr ULONG BKS_ROUNDEDTABS = 0x0100;
inline constexpr ULONG BKS_POLYGONTABS = 0x0200;
inline constexpr ULONG BKS_SPIRALBIND = 0x0400;
// One row of major tabs on top, the status line and page buttons below them, and no minor tabs, binding or back pages.
inline constexpr ULONG BKS_TABBEDDIALOG = 0x0800;
inline constexpr ULONG BKS_STATUSTEXTRIGHT = 0x1000;
inline constexpr ULONG BKS_TABTEXTCENTER = 0x8000;

// mp1 is a page id unless the comment says otherwise.
inline constexpr ULONG BKM_CALCPAGERECT = 0x0353; // mp1: RECTL*; mp2: true from notebook to page, false back
inline constexpr ULONG BKM_DELETEPAGE = 0x0354;   // mp2: BKA_ALL, BKA_SINGLE or BKA_TAB
inline constexpr ULONG BKM_INSERTPAGE = 0x0355;   // mp2: MPFROM2SHORT(page style, order); gives the new id or 0
inline constexpr ULONG BKM_TURNTOPAGE = 0x0357;
inline constexpr ULONG BKM_QUERYPAGECOUNT = 0x0358; // mp1 may be 0; mp2: BKA_END, BKA_MAJOR or BKA_MINOR
inline constexpr ULONG BKM_QUERYPAGEID = 0x0359;    // mp2: MPFROM2SHORT(order, 0 or BKA_MAJOR or BKA_MINOR); 0: none
inline constexpr ULONG BKM_QUERYPAGEDATA = 0x035A;
inline constexpr ULONG BKM_QUERYPAGEWINDOWHWND = 0x035B;
inline constexpr ULONG BKM_QUERYTABTEXT = 0x035D;  // mp2: BOOKTEXT*; gives the length
inline constexpr ULONG BKM_SETDIMENSIONS = 0x035E; // mp1: MPFROM2SHORT(width, height); mp2: BKA_MAJORTAB, ...
inline constexpr ULONG BKM_SETPAGEDATA = 0x035F;
inline constexpr ULONG BKM_SETPAGEWINDOWHWND = 0x0360; // the window becomes a child of the notebook
inline constexpr ULONG BKM_SETSTATUSLINETEXT = 0x0361;
inline constexpr ULONG BKM_SETTABTEXT = 0x0363;
inline constexpr ULONG BKM_SETNOTEBOOKCOLORS = 0x0364; // mp1: colour; mp2: BKA_BACKGROUNDPAGECOLOR
inline constexpr ULONG BKM_QUERYPAGESTYLE = 0x0365;
inline constexpr ULONG BKM_QUERYSTATUSLINETEXT = 0x0366; // mp2: BOOKTEXT*; gives the length

// The answer of a query about a page that does not exist.
inline constexpr LONG BOOKERR_INVALID_PARAMETERS = -1;

// What BKM_DELETEPAGE removes. BKA_TAB takes a page with the pages up to the next tab of its rank.
inline constexpr USHORT BKA_ALL = 0x0001;
inline constexpr USHORT BKA_SINGLE = 0x0002;
inline constexpr USHORT BKA_TAB = 0x0004;

// Orders.
inline constexpr USHORT BKA_LAST = 0x0002;
inline constexpr USHORT BKA_FIRST = 0x0004;
inline constexpr USHORT BKA_NEXT = 0x0008;
inline constexpr USHORT BKA_PREV = 0x0010;
inline constexpr USHORT BKA_TOP = 0x0020;

// Page styles.
inline constexpr USHORT BKA_STATUSTEXTON = 0x0001;
inline constexpr USHORT BKA_MAJOR = 0x0040;
inline constexpr USHORT BKA_MINOR = 0x0080;
inline constexpr USHORT BKA_AUTOPAGESIZE = 0x0100;
inline constexpr USHORT BKA_END = 0x0200;
inline constexpr USHORT BKA_TEXT = 0x0400;

// What BKM_SETDIMENSIONS sizes.
inline constexpr USHORT BKA_MAJORTAB = 0x0001;
inline constexpr USHORT BKA_MINORTAB = 0x0002;
inline constexpr USHORT BKA_PAGEBUTTON = 0x0100;

// The colour is an RGB value or a SYSCLR_ index.
inline constexpr USHORT BKA_BACKGROUNDPAGECOLOR = 0x0002;

inline constexpr USHORT BKN_PAGESELECTED = 0x0082;        // mp2: PAGESELECTNOTIFY*
inline constexpr USHORT BKN_NEWPAGESIZE = 0x0083;         // mp2: the notebook
inline constexpr USHORT BKN_HELP = 0x0084;                // mp2: the page id
inline constexpr USHORT BKN_PAGEDELETED = 0x0085;         // mp2: DELETENOTIFY*
inline constexpr USHORT BKN_PAGESELECTEDPENDING = 0x0088; // mp2: PAGESELECTNOTIFY*; a new id of 0 refuses the turn

// The size counts the terminator. Without a buffer the query only gives the length.
struct BOOKTEXT {
    char* pString = nullptr;
    ULONG textLen = 0;
};

struct PAGESELECTNOTIFY {
    LHANDLE hwndBook = NULLHANDLE;
    ULONG ulPageIdCur = 0;
    ULONG ulPageIdNew = 0;
};

struct DELETENOTIFY {
    LHANDLE hwndBook = NULLHANDLE;
    LHANDLE hwndPage = NULLHANDLE;
    UWORD ulAppPageData = 0;
};
