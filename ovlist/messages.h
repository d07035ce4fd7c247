// Messages to the list, and its notifications to the owner. The comments give mp1; mp2 -> result.
#pragma once

#include "platform/kernel/types.h"

inline constexpr ULONG OVLM_FIRST = 0x5000;

// Configuration
inline constexpr ULONG OVLM_SETCTLDATA = 0x5000;     // SOVListCtrlData* or null (re-read the style); honour its version
inline constexpr ULONG OVLM_QUERYCTLDATA = 0x5100;   // SOVListCtrlData*
inline constexpr ULONG OVLM_SETCTLFIELD = 0x5010;    // one OVLF_* bit; value
inline constexpr ULONG OVLM_QUERYCTLFIELD = 0x5110;  // one OVLF_* bit; SOVListColorData* for OVLF_COLORS -> value
inline constexpr ULONG OVLM_SETCOUPLEDLIST = 0x500b; // window; or the id of a sibling
inline constexpr ULONG OVLM_QUERYCOUPLEDLIST = 0x510b;
inline constexpr ULONG OVLM_SETSELATT = 0x5020;    // markup for selected rows -> valid
inline constexpr ULONG OVLM_QUERYSELATT = 0x5120;  // buffer or null; its size -> length
inline constexpr ULONG OVLM_SETALTATT = 0x5021;    // SOVListAltData* or null -> valid
inline constexpr ULONG OVLM_SETROWHEIGHT = 0x5015; // OVLA_*; pixels

// Rows. The first three count rows in the area chosen with OVLM_SETROWAREA.
inline constexpr ULONG OVLM_INSERTROWS = 0x5001; // row; count
inline constexpr ULONG OVLM_REMOVEROWS = 0x5002; // row; count
inline constexpr ULONG OVLM_UPDATEROWS = 0x5003; // row; count
inline constexpr ULONG OVLM_SETROWAREA = 0x5014; // OVLA_* or OVLA_ABSOLUTE
inline constexpr ULONG OVLM_QUERYROWAREA = 0x5114;
inline constexpr ULONG OVLM_INSERTBODYROWS = 0x5004; // body row or OVL_END; count
inline constexpr ULONG OVLM_REMOVEBODYROWS = 0x5005; // body row; count
inline constexpr ULONG OVLM_UPDATEBODYROWS = 0x5006; // body row; count or OVL_ALL
inline constexpr ULONG OVLM_SETROWCOUNT = 0x5007;    // body rows; keep the cached rows
inline constexpr ULONG OVLM_QUERYBODYROWS = 0x5107;
inline constexpr ULONG OVLM_UPDATETITLE = 0x501a;
inline constexpr ULONG OVLM_UPDATEHEADER = 0x501b;   // header row below the title; count
inline constexpr ULONG OVLM_UPDATEFOOTER = 0x501c;   // footer row; count
inline constexpr ULONG OVLM_REFRESHCELL = 0x5064;    // absolute row; first and last column as two shorts
inline constexpr ULONG OVLM_BODYROWFROMROW = 0x5112; // absolute row; ULONG* area or null -> row within its area
inline constexpr ULONG OVLM_ROWFROMBODYROW = 0x5113; // row within an area; OVLA_* -> absolute row

// Columns
inline constexpr ULONG OVLM_SETCOLDATA = 0x5009;     // SOVListColRange*; SOVListCol[] -> columns handled
inline constexpr ULONG OVLM_QUERYCOLDATA = 0x5109;   // SOVListColRange*; SOVListCol[] -> columns filled
inline constexpr ULONG OVLM_SETCOLWIDTH = 0x5018;    // column; width of the text
inline constexpr ULONG OVLM_SETCOLTITLES = 0x501e;   // SOVListColRange*; SLenText[] or null -> titles stored
inline constexpr ULONG OVLM_QUERYCOLTITLES = 0x511e; // SOVListColRange*; SLenText[] -> columns handled

// Cursor, selection and emphasis. Kinds are OVLK_*.
inline constexpr ULONG OVLM_SETEMPHASIS = 0x5008;        // SRegion* or null; kinds and their state as two shorts
inline constexpr ULONG OVLM_QUERYEMPHASIS = 0x5108;      // SRegion* or null; kind -> first row or OVL_NONE
inline constexpr ULONG OVLM_QUERYEMPHASISCOUNT = 0x510f; // count ranges instead of rows; kind
inline constexpr ULONG OVLM_QUERYCELLSTATE = 0x511d;     // absolute row; column -> kinds

// Editing
inline constexpr ULONG OVLM_SETEDITWINDOW = 0x500c; // window; or the id of a sibling
inline constexpr ULONG OVLM_QUERYEDITWINDOW = 0x510c;
inline constexpr ULONG OVLM_OPENEDIT = 0x500d; // absolute row; column -> opened

// Scrolling and measuring
inline constexpr ULONG OVLM_SCROLLTOROW = 0x500e;    // body row or OVL_END
inline constexpr ULONG OVLM_QUERYTOPROW = 0x510e;    // -> absolute row, negative when there is none
inline constexpr ULONG OVLM_SETSCROLLPOS = 0x5022;   // vertical; pixels
inline constexpr ULONG OVLM_QUERYSCROLLPOS = 0x5122; // vertical -> pixels
inline constexpr ULONG OVLM_SHOWTEXT = 0x501f;       // SOVListTextRange*; unhide a hidden column -> shown
inline constexpr ULONG OVLM_QUERYSIZES = 0x510a;     // ULONG[2]; OVL_VISIBLESIZE or OVL_DATASIZE
inline constexpr ULONG OVLM_QUERYTEXTSPACE = 0x5111; // plain text; length -> pixels with margins
inline constexpr ULONG OVLM_QUERYTEXTWIDTH = 0x5119; // compiled cell; length -> pixels with margins

inline constexpr ULONG OVL_VISIBLESIZE = 0;
inline constexpr ULONG OVL_DATASIZE = 1;

// WM_CONTROL codes. A record in mp2 is valid only during the send.
inline constexpr USHORT OVLN_SELECT = 0x01;       // SOVListChange*
inline constexpr USHORT OVLN_CONTEXTMENU = 0x02;  // SOVListCell*
inline constexpr USHORT OVLN_ENTER = 0x03;        // SOVListCell*
inline constexpr USHORT OVLN_SETFOCUS = 0x04;     // the window that lost the focus
inline constexpr USHORT OVLN_KILLFOCUS = 0x05;    // the window that gets it
inline constexpr USHORT OVLN_COLWIDTH = 0x06;     // SOVListColWidth*
inline constexpr USHORT OVLN_BEGINDRAG = 0x07;    // SOVListDragCell* without drag information
inline constexpr USHORT OVLN_DRAGOVER = 0x08;     // SOVListDragCell*; the owner may change row and target bits
inline constexpr USHORT OVLN_DRAGTARGET = 0x09;   // SOVListDragCell* -> the reply to DM_DRAGOVER
inline constexpr USHORT OVLN_DRAGLEAVE = 0x0a;    // SOVListDragCell*
inline constexpr USHORT OVLN_DROP = 0x0b;         // SOVListDragCell*
inline constexpr USHORT OVLN_DROPHELP = 0x0c;     // SOVListDragCell*
inline constexpr USHORT OVLN_BEGINEDIT = 0x0d;    // SOVListEdit*; the owner may change the editor and its place
inline constexpr USHORT OVLN_ENDEDIT = 0x0e;      // SOVListEdit*
inline constexpr USHORT OVLN_POINTERENTER = 0x0f; // SOVListCell*
inline constexpr USHORT OVLN_POINTERLEAVE = 0x10; // SOVListCell*
inline constexpr USHORT OVLN_CLIPPEDCELL = 0x11;  // SClipCell*
inline constexpr USHORT OVLN_BUTTONUP = 0x12;     // SOVListCell* of the title button
inline constexpr USHORT OVLN_ROWSREMOVED = 0x13;  // SOVListRows*
inline constexpr USHORT OVLN_SCROLLBAR = 0x14;    // id of the bar, and shown | OVLR_*, as two shorts
inline constexpr USHORT OVLN_OVERFLOW = 0x15;     // 2, and "smaller than the window" | OVLR_*, as two shorts
inline constexpr USHORT OVLN_CLICK = 0x16;        // SOVListCell*
inline constexpr USHORT OVLN_DBLCLK = 0x17;       // SOVListCell*
inline constexpr USHORT OVLN_SPLITHOVER = 0x12c;  // side (0 none, 1 left, 2 right) and column as two shorts
inline constexpr USHORT OVLN_POINTERCOL = 0x190;  // column
inline constexpr USHORT OVLN_PAINTTIME = 0x191;   // milliseconds

// Why the scroll bars were last tested.
inline constexpr USHORT OVLR_ROWCOUNT = 0x10;
inline constexpr USHORT OVLR_ROWHEIGHT = 0x20;
inline constexpr USHORT OVLR_COLSIZING = 0x30;
inline constexpr USHORT OVLR_FONT = 0x40;
inline constexpr USHORT OVLR_COLDATA = 0x50;
inline constexpr USHORT OVLR_CTLDATA = 0x60;
inline constexpr USHORT OVLR_COUPLEDHORZ = 0x70;
inline constexpr USHORT OVLR_COUPLEDVERT = 0x80;
