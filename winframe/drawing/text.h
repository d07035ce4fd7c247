// Measuring and placing text.
#pragma once

#include "platform/graphics/gpi.h"
#include "platform/window/win.h"

#include <string_view>

// A window's presentation space for the length of a scope.
class CRyWindowSpace {
public:
    explicit CRyWindowSpace(HWND window)
        : m_space(WinGetPS(window))
    {
    }
    CRyWindowSpace(const CRyWindowSpace&) = delete;
    CRyWindowSpace& operator=(const CRyWindowSpace&) = delete;
    ~CRyWindowSpace() { WinReleasePS(m_space); }

    operator HPS() const { return m_space; }

private:
    HPS m_space;
};

FONTMETRICS RyQueryFontMetrics(HPS space);

// The width of the text and the height of a line in the current font.
bool RyCalcTextSize(HPS space, const char* text, LONG length, SIZEL* size);
SIZEL RyTextSize(HPS space, std::string_view text);

// The height that a static control of that width needs for the text.
LONG RyQueryStaticTextHeigth(HWND window, const char* text, ULONG width);

// Flags of RyCalcTextPos, which needs one for each direction. Left wins over right, and top over bottom.
inline constexpr ULONG kAlignLeft = 0x00001;
inline constexpr ULONG kAlignRight = 0x00002;
inline constexpr ULONG kAlignTop = 0x10000;
inline constexpr ULONG kAlignBottom = 0x20000;

// Its results, besides ERROR_INVALID_PARAMETER.
inline constexpr ULONG kTextPlaced = 0;
inline constexpr ULONG kTextTooHigh = 1;
inline constexpr ULONG kTextTooWide = 2;

// The lower left corner for a text of that size at the given distances from the rectangle's edges. The height is
// settled first, and the position is written as far as it got.
ULONG RyCalcTextPos(
    const RECTL* rectangle, const SIZEL* size, POINTL* position, LONG xDistance, LONG yDistance, ULONG flags);
