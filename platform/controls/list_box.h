// The list of texts to choose from (WC_LISTBOX).
#pragma once

#include "platform/kernel/types.h"

inline constexpr ULONG LS_MULTIPLESEL = 0x0001;
inline constexpr ULONG LS_NOADJUSTPOS = 0x0004; // keeps the height that it is given; else it shows only whole rows
inline constexpr ULONG LS_HORZSCROLL = 0x0008;

// An item index travels as a signed 16-bit value; answers are sign-extended.
inline constexpr ULONG LM_QUERYITEMCOUNT = 0x0160;
inline constexpr ULONG LM_INSERTITEM = 0x0161;     // mp1: index or LIT_ place; mp2: text; gives the index
inline constexpr ULONG LM_DELETEITEM = 0x0163;     // gives the number of items left
inline constexpr ULONG LM_SELECTITEM = 0x0164;     // mp1: index, or LIT_NONE to select nothing; mp2: whether selected
inline constexpr ULONG LM_QUERYSELECTION = 0x0165; // mp1: LIT_FIRST or the index to search after; gives LIT_NONE
inline constexpr ULONG LM_QUERYITEMTEXT = 0x0168;  // mp1: MPFROM2SHORT(index, buffer size); mp2: buffer
inline constexpr ULONG LM_SETITEMHANDLE = 0x0169;
inline constexpr ULONG LM_QUERYITEMHANDLE = 0x016A;
inline constexpr ULONG LM_SEARCHSTRING = 0x016B; // mp1: MPFROM2SHORT(LSS_ flags, LIT_FIRST or index); mp2: text
inline constexpr ULONG LM_QUERYTOPINDEX = 0x016D;
inline constexpr ULONG LM_DELETEALL = 0x016E;

inline constexpr SHORT LIT_NONE = -1;
inline constexpr SHORT LIT_FIRST = -1;
inline constexpr SHORT LIT_END = -1;
inline constexpr SHORT LIT_SORTASCENDING = -2;
inline constexpr SHORT LIT_ERROR = -3;

// Without LSS_SUBSTRING and LSS_PREFIX the whole text must match.
inline constexpr USHORT LSS_SUBSTRING = 0x0001;
inline constexpr USHORT LSS_PREFIX = 0x0002;
inline constexpr USHORT LSS_CASESENSITIVE = 0x0004;

inline constexpr USHORT LN_SELECT = 1; // the selection changed, by the user or by LM_SELECTITEM
inline constexpr USHORT LN_ENTER = 5;  // Enter or a double click
