// Fonts. All are outlines: "Helv", "Tms Rmn" and "Courier", each also with " Bold", " Italic" and " Bold Italic", and
// "System Proportional". Font id 0 is the window's font at its own size; a logical font is as large as the character
// box, rounded to whole pixels.
#pragma once

#include "platform/graphics/shapes.h"

inline constexpr std::size_t FACESIZE = 32;

inline constexpr LONG LCID_DEFAULT = 0;
inline constexpr ULONG QF_PUBLIC = 1;

inline constexpr LONG FONT_DEFAULT = 1;
inline constexpr LONG FONT_MATCH = 2;

inline constexpr USHORT FM_TYPE_FIXED = 0x0001;
inline constexpr USHORT FM_TYPE_KERNING = 0x0004;
inline constexpr USHORT FM_DEFN_OUTLINE = 0x0001;
inline constexpr USHORT FM_DEFN_IFI = 0x0002;
inline constexpr USHORT FM_DEFN_GENERIC = 0x8000;

inline constexpr USHORT FATTR_SEL_ITALIC = 0x0001;
inline constexpr USHORT FATTR_SEL_UNDERSCORE = 0x0002;
inline constexpr USHORT FATTR_SEL_OUTLINE = 0x0008;
inline constexpr USHORT FATTR_SEL_STRIKEOUT = 0x0010;
inline constexpr USHORT FATTR_SEL_BOLD = 0x0020;

inline constexpr LONG CM_MODE3 = 3;

inline constexpr LONG PRIM_CHAR = 2;
inline constexpr ULONG CBB_SET = 0x0010;

// Lengths in pixels. A line is lMaxBaselineExt = lMaxAscender + lMaxDescender high.
struct FONTMETRICS {
    char szFamilyname[FACESIZE]{};
    char szFacename[FACESIZE]{};
    USHORT idRegistry = 0;
    USHORT usCodePage = 0;
    LONG lEmHeight = 0;
    LONG lXHeight = 0;
    LONG lMaxAscender = 0;
    LONG lMaxDescender = 0;
    LONG lLowerCaseAscent = 0;
    LONG lLowerCaseDescent = 0;
    LONG lInternalLeading = 0;
    LONG lExternalLeading = 0;
    LONG lAveCharWidth = 0;
    LONG lMaxCharInc = 0;
    LONG lMaxBaselineExt = 0;
    SHORT sXDeviceRes = 0;
    SHORT sYDeviceRes = 0;
    SHORT sNominalPointSize = 0; // in tenths
    USHORT fsType = 0;
    USHORT fsDefn = 0;
    USHORT fsSelection = 0;
    LONG lMatch = 0;
};

// The face name and fsSelection choose the font.
struct FATTRS {
    USHORT usRecordLength = sizeof(FATTRS);
    USHORT fsSelection = 0;
    LONG lMatch = 0;
    char szFacename[FACESIZE]{};
    USHORT idRegistry = 0;
    USHORT usCodePage = 0;
    LONG lMaxBaselineExt = 0;
    LONG lAveCharWidth = 0;
    USHORT fsType = 0;
    USHORT fsFontUse = 0;
};

struct SIZEF {
    FIXED cx = 0;
    FIXED cy = 0;
};

struct CHARBUNDLE {
    USHORT usSet = 0;
};

// Copies up to *count fonts of the face (null: of all faces), sets *count to how many, and returns how many are left.
LONG GpiQueryFonts(HPS hps, ULONG options, const char* face, LONG* count, LONG metricsSize, FONTMETRICS* metrics);
bool GpiQueryFontMetrics(HPS hps, LONG metricsSize, FONTMETRICS* metrics);

// Ids are 1 to 254. Returns FONT_MATCH, FONT_DEFAULT for an unknown face, or 0.
LONG GpiCreateLogFont(HPS hps, const char* name, LONG lcid, const FATTRS* attributes);
bool GpiSetCharSet(HPS hps, LONG lcid);
bool GpiSetAttrs(HPS hps, LONG primitive, ULONG mask, ULONG defaultsMask, const CHARBUNDLE* bundle);

// The em square of logical fonts. A negative width mirrors the text, which then runs to the left.
bool GpiSetCharBox(HPS hps, const SIZEF* box);
bool GpiSetCharMode(HPS hps, LONG mode);

namespace platform {

inline constexpr const char* kSystemFont = "9.System Proportional";

// Makes "size.face.attributes", such as "10.Helv.Bold.Underscore", the space's font 0, and selects it.
bool SetSpaceFont(HPS hps, const char* nameAndSize);

} // namespace platform
