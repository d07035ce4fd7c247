// How a list asks its owner for the texts of a row.
//
// The answer is markup: text, and tags that start with the tag character ("!" unless the control data says otherwise).
//   T  next cell             R  reset everything         X  right-aligned from here    L  next tag is for the whole row
//   AA<L|R|H|T|B|C>  align   AP<2 hex>  fill pattern     CF, CB<RRGGBB>  colours       FA<T|B|C>  align vertically
//   FB FI FO FS FU  bold, italic, outline, strikeout, underscore                       FF<size.face>;  font
//   IB<8 hex>  bitmap        II<8 hex>  pointer          IC<2 hex>  1, 2 triangle down, up; 3, 4 raised, pressed button
// A lower-case second letter (Cf, Fb, ...) undoes that tag, and a, c, f undo their whole family.
#pragma once

#include "platform/window/win.h"

#include <string>
#include <string_view>

inline constexpr char OVL_DEFAULTTAG = '!';

// The group of the first column asked for; neither bit means the scrolled group.
inline constexpr ULONG OVLG_LEFT = 0x4;
inline constexpr ULONG OVLG_RIGHT = 0x8;
inline constexpr ULONG OVLG_MASK = 0xC;

// What the texts are wanted for
inline constexpr ULONG OVLD_PAINT = 0x1000;
inline constexpr ULONG OVLD_SHOWTEXT = 0x3000;
inline constexpr ULONG OVLD_MASK = 0x3000;

inline constexpr ULONG OVLE_NOLIST = 0x30001;
inline constexpr ULONG OVLE_ROW = 0x30002;
inline constexpr ULONG OVLE_STARTCOL = 0x30003;
inline constexpr ULONG OVLE_ENDCOL = 0x30004;
inline constexpr ULONG OVLE_BADPOINTER = 0x30005;
inline constexpr ULONG OVLE_NOTCOMMITTED = 0x30006;
inline constexpr ULONG OVLE_NOTREADABLE = 0x30007;
inline constexpr ULONG OVLE_SHORTMEM = 0x30008;
inline constexpr ULONG OVLE_NOREQUEST = 0x30009;

inline constexpr ULONG OVL_NOALTGROUP = 0xFFFFFFFF;

struct SOVListData {
    HWND hwnd = NULLHANDLE;
    ULONG id = 0;
    void* pUser = nullptr;
    ULONG ulFlags = 0; // OVLA_* | OVLG_* | OVLD_*
    ULONG idx = 0;     // the row within its area
    ULONG ulStartCol = 0;
    ULONG ulEndCol = 0; // inclusive; the handler may change the range to the one it answers
    const char* pData = nullptr;
    ULONG ulLen = 0;
    ULONG ulAltCycle = 0; // whole periods of alternating groups above the row
    ULONG ulAltGroup = OVL_NOALTGROUP;
    ULONG ulAltRow = 0;
};

// Fills pData and ulLen and calls ovListSendData before it returns. A result other than 0 is shown as an error cell.
using OVListDataHandler = ULONG (*)(SOVListData* request);

// Copies the answer. Returns 0 or OVLE_*.
ULONG ovListSendData(SOVListData* answer);

// The same for an answer held in a string.
ULONG ovListSendText(SOVListData* request, std::string_view markup);

// Markup that shows the text as it is, whatever tag characters it holds.
std::string ovListQuote(std::string_view text, char tag = OVL_DEFAULTTAG);
