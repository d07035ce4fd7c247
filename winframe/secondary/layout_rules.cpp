#include "winframe/secondary/layout_rules.h"

namespace {

LONG Share(LONG growth, LONG factor, LONG divisor)
{
    return divisor == 0 ? 0 : static_cast<LONG>(std::int64_t{growth} * factor / divisor);
}

} // namespace

SLayoutRule SLayoutRule::Horizontal(ULONG flags)
{
    return {(flags & kLayoutMoveX) != 0, (flags & kLayoutSizeX) != 0, (flags & kLayoutScaleX) != 0,
        (flags & kLayoutAskX) != 0};
}

SLayoutRule SLayoutRule::Vertical(ULONG flags)
{
    return {(flags & kLayoutMoveY) != 0, (flags & kLayoutSizeY) != 0, (flags & kLayoutScaleY) != 0,
        (flags & kLayoutAskY) != 0};
}

SLayoutSpan SLayoutRule::Apply(SLayoutSpan span, LONG growth, const SLayoutRatios& ratios) const
{
    // A control that took the whole growth both ways would leave the dialog, so then it only grows.
    if (move && !(scale && ratios.moveFactor == ratios.moveDivisor))
        span.start += Share(growth, ratios.moveFactor, ratios.moveDivisor);
    if (ChangesLength())
        span.length += Share(growth, ratios.sizeFactor, ratios.sizeDivisor);
    return span;
}
