// Window styles of the list. After changing them, send OVLM_SETCTLDATA without a record.
#pragma once

#include "platform/kernel/types.h"

inline constexpr ULONG OVLS_TITLEBUTTONS = 0x0001;
inline constexpr ULONG OVLS_NOTITLE = 0x0002;
inline constexpr ULONG OVLS_TITLEMASK = 0x0003;

// A fault in the data handler is logged and shown in the cell, and answers are checked before they are read.
inline constexpr ULONG OVLS_PROTECTED = 0x0004;

// Keep these groups at the window's edge even when the data does not fill the window.
inline constexpr ULONG OVLS_PINRIGHTCOLS = 0x0008;
inline constexpr ULONG OVLS_PINFOOTER = 0x0010;

inline constexpr ULONG OVLS_SINGLESEL = 0x0020;
inline constexpr ULONG OVLS_MULTIPLESEL = 0x0040;
inline constexpr ULONG OVLS_EXTENDEDSEL = 0x0060;
inline constexpr ULONG OVLS_SELMASK = 0x0060;

// Keep one row instead of a cache of them. Has no effect together with OVLS_DATATHREAD.
inline constexpr ULONG OVLS_ROWBUFFER = 0x0080;
inline constexpr ULONG OVLS_NOBORDER = 0x0100;
inline constexpr ULONG OVLS_NOLASTVLINE = 0x0200;

// The data handler runs on a thread of the list, so that painting never waits for it.
inline constexpr ULONG OVLS_DATATHREAD = 0x0400;
inline constexpr ULONG OVLS_NOCOLSIZING = 0x0800;

// With neither bit of a pair, the bar is shown when it is needed.
inline constexpr ULONG OVLS_VSCROLLNEVER = 0x1000;
inline constexpr ULONG OVLS_VSCROLLALWAYS = 0x2000;
inline constexpr ULONG OVLS_VSCROLLMASK = 0x3000;
inline constexpr ULONG OVLS_HSCROLLNEVER = 0x4000;
inline constexpr ULONG OVLS_HSCROLLALWAYS = 0x8000;
inline constexpr ULONG OVLS_HSCROLLMASK = 0xC000;
