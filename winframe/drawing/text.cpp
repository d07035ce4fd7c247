#include "winframe/drawing/text.h"

#include "base/trap/trap_frame.h"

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
