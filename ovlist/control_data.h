// The control data: one block that configures a list. Its variable parts follow the fixed record and are found by
// offsets from the record's start. list_template.h builds such a block from a readable description.
#pragma once

#include "ovlist/data_request.h"

inline constexpr ULONG OVL_VERSION = 0x01000703;

// Bits of flMask
inline constexpr ULONG OVLF_USER = 1u << 0;
inline constexpr ULONG OVLF_DATAHANDLER = 1u << 1;
inline constexpr ULONG OVLF_RESERVED = 1u << 2;
inline constexpr ULONG OVLF_BODYROWS = 1u << 3;
inline constexpr ULONG OVLF_SCROLLCOLS = 1u << 4;
inline constexpr ULONG OVLF_HEADERROWS = 1u << 5;
inline constexpr ULONG OVLF_FOOTERROWS = 1u << 6;
inline constexpr ULONG OVLF_LEFTCOLS = 1u << 7;
inline constexpr ULONG OVLF_RIGHTCOLS = 1u << 8;
inline constexpr ULONG OVLF_COLS = 1u << 9;
inline constexpr ULONG OVLF_TAG = 1u << 10;
inline constexpr ULONG OVLF_LINELEFT = 1u << 11;
inline constexpr ULONG OVLF_LINEHEADER = 1u << 12;
inline constexpr ULONG OVLF_LINESCROLL = 1u << 13;
inline constexpr ULONG OVLF_LINEBODY = 1u << 14;
inline constexpr ULONG OVLF_LINERIGHT = 1u << 15;
inline constexpr ULONG OVLF_LINEFOOTER = 1u << 16;
inline constexpr ULONG OVLF_EDGELEFT = 1u << 17;
inline constexpr ULONG OVLF_EDGEHEADER = 1u << 18;
inline constexpr ULONG OVLF_EDGERIGHT = 1u << 19;
inline constexpr ULONG OVLF_EDGEFOOTER = 1u << 20;
inline constexpr ULONG OVLF_XMARGIN = 1u << 21;
inline constexpr ULONG OVLF_YMARGIN = 1u << 22;
inline constexpr ULONG OVLF_COUPLED = 1u << 23;
inline constexpr ULONG OVLF_COUPLE = 1u << 24;
inline constexpr ULONG OVLF_OPTIONS = 1u << 25;
inline constexpr ULONG OVLF_EDIT = 1u << 26;
inline constexpr ULONG OVLF_COLORS = 1u << 27;
inline constexpr ULONG OVLF_TITLES = 1u << 28;
inline constexpr ULONG OVLF_SELATT = 1u << 29;
inline constexpr ULONG OVLF_ALTATT = 1u << 30;
inline constexpr ULONG OVLF_TEXTLINE = 1u << 31;

// flCouple: what is mirrored to the coupled list
inline constexpr ULONG OVLCP_VSCROLL = 0x01;
inline constexpr ULONG OVLCP_HSCROLL = 0x02;
inline constexpr ULONG OVLCP_CURSOR = 0x04;
inline constexpr ULONG OVLCP_SELECTION = 0x08;
inline constexpr ULONG OVLCP_HSCROLLBAR = 0x10;
inline constexpr ULONG OVLCP_VSCROLLBAR = 0x20;
inline constexpr ULONG OVLCP_FONT = 0x40;

// flOptions
inline constexpr ULONG OVLOPT_CELLMODE = 0x001; // cursor, selection and emphasis per cell instead of per row
inline constexpr ULONG OVLOPT_EDITONTYPING = 0x002;
inline constexpr ULONG OVLOPT_EDITONCURSOR = 0x004;
inline constexpr ULONG OVLOPT_EDITONGESTURE = 0x006; // the system's text-edit gesture
inline constexpr ULONG OVLOPT_EDITMASK = 0x006;
inline constexpr ULONG OVLOPT_SIZEINTITLE = 0x008; // column borders are dragged in the title row only
inline constexpr ULONG OVLOPT_TABMODE = 0x010;     // a tab in the markup aligns the rest of the cell right
inline constexpr ULONG OVLOPT_GROWTEXTROW = 0x020; // rows grow when a text is taller
inline constexpr ULONG OVLOPT_GROWTITLE = 0x040;
inline constexpr ULONG OVLOPT_GROWHEADER = 0x080;
inline constexpr ULONG OVLOPT_GROWBODY = 0x100;
inline constexpr ULONG OVLOPT_GROWFOOTER = 0x200;

// Alignment of a cell; without a bit it is left and centred vertically.
inline constexpr ULONG OVLAL_RIGHT = 0x1;
inline constexpr ULONG OVLAL_CENTER = 0x2;
inline constexpr ULONG OVLAL_HORZMASK = 0x3;
inline constexpr ULONG OVLAL_TOP = 0x4;
inline constexpr ULONG OVLAL_BOTTOM = 0x8;
inline constexpr ULONG OVLAL_VERTMASK = 0xC;

// Column flags. The low 16 bits hold an alignment for each area: title, header, body, footer.
inline constexpr ULONG OVLCF_TITLERIGHT = OVLAL_RIGHT;
inline constexpr ULONG OVLCF_TITLECENTER = OVLAL_CENTER;
inline constexpr ULONG OVLCF_HEADERRIGHT = OVLAL_RIGHT << 4;
inline constexpr ULONG OVLCF_HEADERCENTER = OVLAL_CENTER << 4;
inline constexpr ULONG OVLCF_BODYRIGHT = OVLAL_RIGHT << 8;
inline constexpr ULONG OVLCF_BODYCENTER = OVLAL_CENTER << 8;
inline constexpr ULONG OVLCF_FOOTERRIGHT = OVLAL_RIGHT << 12;
inline constexpr ULONG OVLCF_FOOTERCENTER = OVLAL_CENTER << 12;
inline constexpr ULONG OVLCF_EDITTITLE = 0x00010000;
inline constexpr ULONG OVLCF_EDITHEADER = 0x00020000;
inline constexpr ULONG OVLCF_EDITBODY = 0x00040000;
inline constexpr ULONG OVLCF_EDITFOOTER = 0x00080000;
inline constexpr ULONG OVLCF_OWNERDRAW = 0x00100000;     // the list draws the text over what the owner drew
inline constexpr ULONG OVLCF_OWNERDRAWTEXT = 0x00200000; // the owner is handed the text and draws all of the cell
inline constexpr ULONG OVLCF_OWNERDRAWMASK = 0x00300000;
inline constexpr ULONG OVLCF_KEEPCOLORS = 0x00800000; // colour tags also work in selected rows
inline constexpr ULONG OVLCF_HIDDEN = 0x01000000;
inline constexpr ULONG OVLCF_WIDENTITLE = 0x00400000; // the column widens when a text does not fit
inline constexpr ULONG OVLCF_WIDENHEADER = 0x02000000;
inline constexpr ULONG OVLCF_WIDENBODY = 0x04000000;
inline constexpr ULONG OVLCF_WIDENFOOTER = 0x08000000;

// Indexes of the colour table. The first nine name three entries each: add the column group.
inline constexpr ULONG OVLCLR_TITLEFORE = 0;
inline constexpr ULONG OVLCLR_HEADERFORE = 3;
inline constexpr ULONG OVLCLR_BODYFORE = 6;
inline constexpr ULONG OVLCLR_FOOTERFORE = 9;
inline constexpr ULONG OVLCLR_TITLEBACK = 12;
inline constexpr ULONG OVLCLR_HEADERBACK = 15;
inline constexpr ULONG OVLCLR_BODYBACK = 18;
inline constexpr ULONG OVLCLR_FOOTERBACK = 21;
inline constexpr ULONG OVLCLR_EMPTY = 24;    // below the last row
inline constexpr ULONG OVLCLR_EMPTYGAP = 27; // below the last row, where there is no column
inline constexpr ULONG OVLCLR_TITLEGAP = 28; // in a row, where there is no column
inline constexpr ULONG OVLCLR_HEADERGAP = 29;
inline constexpr ULONG OVLCLR_BODYGAP = 30;
inline constexpr ULONG OVLCLR_FOOTERGAP = 31;
inline constexpr ULONG OVLCLR_TEXTFORE = 32;
inline constexpr ULONG OVLCLR_TEXTBACK = 33;
inline constexpr ULONG OVLCLR_COUNT = 34;

inline constexpr ULONG OVLCLR_LEFT = 0;
inline constexpr ULONG OVLCLR_SCROLLED = 1;
inline constexpr ULONG OVLCLR_RIGHT = 2;

inline constexpr LONG OVL_DEFAULTCOLOR = -1;

// What the height value of an alternating group means
inline constexpr ULONG OVLALT_FONTHEIGHT = 0;
inline constexpr ULONG OVLALT_PIXELS = 1;
inline constexpr ULONG OVLALT_LINES = 2;
inline constexpr ULONG OVLALT_SCALED = 3; // in ten-thousandths of a body row
inline constexpr ULONG OVLALT_HEIGHTMASK = 3;

#pragma pack(push, 1)

struct SOVListCtrlData {
    // The size of this record, or better of the whole block: then no offset can lead outside it.
    ULONG cb = sizeof(SOVListCtrlData);
    ULONG ulVersion = OVL_VERSION;
    ULONG flMask = 0;
    void* pUser = nullptr;
    OVListDataHandler pfnDataHandler = nullptr;
    char chTag = 0;
    ULONG ulReserved = 0;
    ULONG cBodyRows = 0;
    ULONG cScrollCols = 0;
    ULONG cHeaderRows = 0; // without the title row
    ULONG cFooterRows = 0;
    ULONG cLeftCols = 0;
    ULONG cRightCols = 0;
    ULONG offCols = 0; // one SOVListCol for each column
    ULONG cxLineLeft = 0;
    ULONG cyLineHeader = 0;
    ULONG cxLineScroll = 0;
    ULONG cyLineBody = 0;
    ULONG cxLineRight = 0;
    ULONG cyLineFooter = 0;
    ULONG cxEdgeLeft = 0; // the edges divide the fixed groups from the scrolled one
    ULONG cyEdgeHeader = 0;
    ULONG cxEdgeRight = 0;
    ULONG cyEdgeFooter = 0;
    ULONG cxMargin = 0;
    ULONG cyMargin = 0;
    ULONG idCoupled = 0;
    ULONG flCouple = 0;
    ULONG flOptions = 0;
    ULONG idEdit = 0;
    ULONG offColors = 0; // SOVListColorData
    ULONG offTitles = 0; // for each column a ULONG length and that many characters
    ULONG cyTextLine = 0;
    ULONG offSelAtt = 0; // markup, ended by a NUL
    ULONG offAltAtt = 0; // SOVListAltData
};

struct SOVListCol {
    USHORT width = 0; // with both margins and the grid line
    ULONG flags = 0;
};

struct SOVListAltGroup {
    ULONG offAttributes = 0; // of markup that ends with a NUL, from the start of the SOVListAltData; 0 for none
    ULONG flags = OVLALT_FONTHEIGHT;
    USHORT rows = 1;
    USHORT height = 0;
    BYTE reserved[6] = {};
};

// Followed by that many SOVListAltGroup and by their texts.
struct SOVListAltData {
    BYTE count = 0;
};

#pragma pack(pop)

struct SOVListColorData {
    ULONG flMaskLow = 0; // bit i selects lColor[i]
    ULONG flMaskHigh = 0;
    LONG lColor[OVLCLR_COUNT] = {};
};
