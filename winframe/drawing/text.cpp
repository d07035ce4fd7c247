/*
 * Measures text in a space's current font or for a static control, and places a text of known size
 * inside a rectangle. The results are in the coordinates of the window system, with y pointing up.
 */
#include "winframe/drawing/text.h"

#include "base/trap/trap_frame.h"
#include "platform/controls/painter.h"
#include "platform/kernel/errors.h"
#include "winframe/window/window_tree.h"

#include <vector>

FONTMETRICS RyQueryFontMetrics(HPS space)
{
    FONTMETRICS metrics;
    GpiQueryFontMetrics(space, sizeof metrics, &metrics);
    return metrics;
}

bool RyCalcTextSize(HPS space, const char* text, LONG length, SIZEL* size)
{
    CRyTrapFrame frame("RyCalcTextSize");
    const POINTL start;
    // One position more than there are characters: the last is where the text ends, which is its
    // width. A negative length still leaves one element.
    std::vector<POINTL> positions(std::max(length, 0) + 1);
    if (!GpiQueryCharStringPosAt(space, &start, 0, length, text, nullptr, positions.data()))
        return false;

    const FONTMETRICS metrics = RyQueryFontMetrics(space);
    *size = {positions.back().x, std::max(metrics.lEmHeight, metrics.lMaxBaselineExt) + 1};
    return true;
}

SIZEL RyTextSize(HPS space, std::string_view text)
{
    SIZEL size;
    RyCalcTextSize(space, text.data(), static_cast<LONG>(text.size()), &size);
    return size;
}

LONG RyQueryStaticTextHeigth(HWND window, const char* text, ULONG width)
{
    CRyTrapFrame frame("RyQueryStaticTextHeigth");
    if (!text || !*text)
        return 0;
    // The temporary window space lives until the end of this statement, so it is released after
    // the measurement.
    return platform::painter::TextSize(CRyWindowSpace(window), text, RyStyle(window), static_cast<LONG>(width)).cy;
}

ULONG RyCalcTextPos(
    const RECTL* rectangle, const SIZEL* size, POINTL* position, LONG xDistance, LONG yDistance, ULONG flags)
{
    CRyTrapFrame frame("RyCalcTextPos");
    if (!(flags & (kAlignTop | kAlignBottom)))
        return ERROR_INVALID_PARAMETER;
    // In a rectangle with its top at 100, a text 20 high at distance 5 gets y = 75. The checks
    // below report a text that does not fit, but leave the position written.
    position->y = flags & kAlignTop ? rectangle->yTop - yDistance - size->cy : rectangle->yBottom + yDistance;
    if (position->y + size->cy > rectangle->yTop || position->y < rectangle->yBottom)
        return kTextTooHigh;

    if (!(flags & (kAlignLeft | kAlignRight)))
        return ERROR_INVALID_PARAMETER;
    position->x = flags & kAlignLeft ? rectangle->xLeft + xDistance : rectangle->xRight - size->cx - xDistance;
    if (position->x + size->cx > rectangle->xRight || position->x < rectangle->xLeft)
        return kTextTooWide;
    return kTextPlaced;
}
