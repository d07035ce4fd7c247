// Measuring text.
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
