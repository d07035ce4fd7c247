// A grid of text cells, with bubble help for them. Rows count from the top, and a cell's window id is its place in
// reading order, from 1.
#pragma once

#include "winframe/matrix/text_cell.h"
#include "winframe/matrix/track_sizes.h"

inline constexpr const char* kMatrixClass = "RyMatrixClass";

// After each: mp1; mp2. Two values in one parameter are its low and its high word.
inline constexpr ULONG MXM_CALCSIZES = 0x2017;
inline constexpr ULONG MXM_LAYOUT = 0x201E;
inline constexpr ULONG MXM_CREATECELLS = 0x2020; // columns; rows. Answers whether there are cells now.
inline constexpr ULONG MXM_DESTROYCELLS = 0x2021;
inline constexpr ULONG MXM_QUERYDIMENSIONS = 0x2022; // ULONG* columns; ULONG* rows
inline constexpr ULONG MXM_SETMARGINX = 0x2023;      // margin; lay out
inline constexpr ULONG MXM_SETMARGINY = 0x2024;
inline constexpr ULONG MXM_SETFRAMESTYLE = 0x2025; // kCell... style, also for cells yet to come; repaint now
inline constexpr ULONG MXM_SETCOLUMN = 0x2026;     // index, value; kTrack... mode, lay out
inline constexpr ULONG MXM_SETROW = 0x2027;
inline constexpr ULONG MXM_QUERYMARGINS = 0x2028; // as CLM_QUERYMARGINS
inline constexpr ULONG MXM_QUERYCOLUMN = 0x2029;  // index; not 0. Answers value, mode.
inline constexpr ULONG MXM_QUERYROW = 0x202A;     // index
inline constexpr ULONG MXM_SETCELLTEXT = 0x202B;  // column, row; the text or null
inline constexpr ULONG MXM_QUERYCELL = 0x202C;    // column, row
inline constexpr ULONG MXM_QUERYFRAMESTYLE = 0x202D;
inline constexpr ULONG MXM_FITROWS = 0x202E;      // apply; mode. Answers the height that the matrix needs.
inline constexpr ULONG MXM_FITCOLUMN = 0x202F;    // apply; column. Answers the width that the column needs.
inline constexpr ULONG MXM_LOADBUBBLES = 0x2030;  // the id of a bubble table
inline constexpr ULONG MXM_SETCELLSTYLE = 0x2032; // kCell... style; repaint now

// WM_CONTROL to the parent when a cell has sent CLN_PPCHANGED, with the same mp2.
inline constexpr USHORT MXN_PPCHANGED = 2;

// Registers the cells' class as well.
bool RyRegisterMatrixClass(HAB anchorBlock);
MRESULT MatrixWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
