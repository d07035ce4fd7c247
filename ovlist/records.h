// The records that travel with the list's messages and notifications, and their flags.
// Absolute rows count the title row, the header rows, the body rows and the footer rows in this order.
#pragma once

#include "platform/window/win.h"

#include <string_view>

inline constexpr LONG OVL_NONE = -1;    // no row or column; from a hit test: outside the data area
inline constexpr LONG OVL_BEYOND = -2;  // from a hit test: in the empty space behind the data
inline constexpr LONG OVL_TEXTROW = -3; // the row that shows the window text
inline constexpr LONG OVL_END = -1;
inline constexpr LONG OVL_ALL = -1;

// Row areas. Header rows are counted with the title row, so below one they start at 1.
inline constexpr ULONG OVLA_BODY = 0;
inline constexpr ULONG OVLA_TITLE = 1;
inline constexpr ULONG OVLA_HEADER = 2;
inline constexpr ULONG OVLA_FOOTER = 3;
inline constexpr ULONG OVLA_TEXTROW = 0x100;
inline constexpr ULONG OVLA_MASK = 0x103;
inline constexpr LONG OVLA_ABSOLUTE = -1;

// Kinds of emphasis
inline constexpr USHORT OVLK_SELECTION = 0x10;
inline constexpr USHORT OVLK_CURSOR = 0x20;
inline constexpr USHORT OVLK_EMPHASIS1 = 0x40; // a dotted frame with round corners
inline constexpr USHORT OVLK_EMPHASIS2 = 0x80; // a solid frame

// State of a cell
inline constexpr ULONG OVLC_SELECTED = 0x10;
inline constexpr ULONG OVLC_CURSOR = 0x20;
inline constexpr ULONG OVLC_TARGET = 0x80;
inline constexpr ULONG OVLC_TARGETABOVE = 0x100;
inline constexpr ULONG OVLC_TARGETBELOW = 0x200;
inline constexpr ULONG OVLC_TARGETMASK = 0x380;

// Who caused a change
inline constexpr ULONG OVLO_MESSAGE = 0x01000000;
inline constexpr ULONG OVLO_COLUMNS = 0x02000000; // the set of columns changed
inline constexpr ULONG OVLO_KEYBOARD = 0x10000000;
inline constexpr ULONG OVLO_MOUSE = 0x20000000;
inline constexpr ULONG OVLO_COUPLED = 0x40000000;
inline constexpr ULONG OVLO_INTERNAL = 0x80000000;

// Why editing began or ended
inline constexpr ULONG OVLEDIT_FOLLOWS = 0x00010000; // the editor follows the cursor to another cell
inline constexpr ULONG OVLEDIT_DESTROYED = 0x00100000;
inline constexpr ULONG OVLEDIT_CANCELLED = 0x00200000;
inline constexpr ULONG OVLEDIT_PASSKEY = 0x00400000; // the key that ended it is handed on to the list
inline constexpr ULONG OVLEDIT_OTHERCELL = 0x00800000;
inline constexpr ULONG OVLEDIT_HSCROLL = 0x04000000;
inline constexpr ULONG OVLEDIT_VSCROLL = 0x08000000;

struct SOVListCell {
    LONG row = OVL_NONE; // within its area, or what a hit test found instead of a row
    LONG col = OVL_NONE;
    ULONG flags = 0; // OVLA_* | OVLC_* | OVLO_*

    bool operator==(const SOVListCell&) const = default;
};

// Absolute rows and columns, both inclusive.
struct SRegion {
    LONG rowFrom = 0;
    LONG rowTo = 0;
    LONG colFrom = 0;
    LONG colTo = OVL_ALL;

    bool operator==(const SRegion&) const = default;
};

struct SOVListChange : SRegion {
    ULONG flags = 0; // OVLK_* | OVLO_*
    ULONG state = 0; // the kind when the range has it now, 0 when it lost it

    bool operator==(const SOVListChange&) const = default;
};

struct SOVListDragCell {
    SOVListCell cell;
    LONG x = 0;
    LONG y = 0;
    DRAGINFO* pDragInfo = nullptr;
};

struct SOVListEdit {
    SOVListCell cell; // its flags also hold OVLEDIT_*
    HWND hwndEdit = NULLHANDLE;
    LONG x = 0;
    LONG y = 0;
    LONG cx = 0;
    LONG cy = 0;
    char chFirst = 0; // the character that opened the editor
};

// A cell whose text did not fit.
struct SClipCell {
    LONG row = 0;
    LONG col = 0;
    ULONG flags = 0; // as in SOVListCell
    LONG cxAvail = 0;
    LONG cyAvail = 0;
    LONG cxNeed = 0;
    LONG cyNeed = 0;
};

struct SOVListColWidth {
    LONG col = 0;
    LONG width = 0;
};

struct SOVListRows {
    LONG row = 0;
    LONG count = 0;
};

inline constexpr ULONG OVLCOL_WIDTHS = 1;
inline constexpr ULONG OVLCOL_FLAGS = 2;

struct SOVListColRange {
    ULONG first = 0;
    ULONG last = 0;
    ULONG what = 0; // OVLCOL_*; only OVLM_SETCOLDATA reads it
};

struct SOVListTextRange {
    ULONG row = 0; // absolute
    ULONG col = 0;
    ULONG firstChar = 0;
    ULONG charCount = 0;
};

// A counted text. Whoever calls Set owns a copy and calls Free.
struct SLenText {
    ULONG len = 0;
    char* text = nullptr;

    std::string_view View() const { return text ? std::string_view(text, len) : std::string_view(); }
    void Set(std::string_view newText);
    void Free();
};

// mp2 of WM_DRAWITEM. The owner answers true when it has drawn the cell.
struct SOVListDrawItem {
    HWND hwnd = NULLHANDLE;
    HPS hps = NULLHANDLE; // in RGB mode and clipped to the cell
    LONG background = 0;
    LONG foreground = 0;
    LONG highlightForeground = 0;
    LONG highlightBackground = 0;
    LONG currentForeground = -1; // as last set on the presentation space, or -1
    LONG currentBackground = -1;
    RECTL cellRect; // with its margins; a part of it may be scrolled out of sight
    RECTL textRect; // inside the grid lines and the frame of a title button
    POINTL textPosition;
    ULONG area = OVLA_BODY;
    ULONG col = 0;
    ULONG colFlags = 0;         // with the alignment of this area in bits 0-3
    ULONG state = 0;            // OVLC_CURSOR | OVLC_SELECTED
    ULONG row = 0;              // within the area
    const char* text = nullptr; // only for OVLCF_OWNERDRAWTEXT
    ULONG textLength = 0;
};
