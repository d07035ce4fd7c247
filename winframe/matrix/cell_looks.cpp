#include "winframe/matrix/cell_looks.h"

#include "platform/controls/painter.h"

namespace {

constexpr ULONG kRepaintTimer = 100;
constexpr ULONG kRepaintDelay = 1000;

} // namespace

MRESULT SCellLooks::QueryMargins(ULONG* x, ULONG* y) const
{
    if (x)
        *x = marginX;
    if (y)
        *y = marginY;
    return MAKEULONG(LOUSHORT(marginX), LOUSHORT(marginY));
}

void SCellLooks::DrawFrame(HPS space, const RECTL& rectangle, LONG first, LONG second) const
{
    if (frameStyle == kCellNoFrame || rectangle.IsEmpty())
        return;
    if (frameStyle == kCellRaised)
        platform::painter::Edges(space, rectangle, first, second);
    else
        platform::painter::Edges(space, rectangle, second, first);
}

void RyRepaint(HWND window, bool now)
{
    if (now)
        RyRepaintNow(window);
    else
        WinStartTimer(WinQueryAnchorBlock(window), window, kRepaintTimer, kRepaintDelay);
}

void RyRepaintNow(HWND window)
{
    WinStopTimer(WinQueryAnchorBlock(window), window, kRepaintTimer);
    WinInvalidateRect(window, nullptr, true);
}
