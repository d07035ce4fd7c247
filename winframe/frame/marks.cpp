// The owner-drawn "window on top" and "bubble help" buttons beside the title.
#include "winframe/drawing/colors.h"
#include "winframe/messages.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr ULONG kLightPercent = 800;
constexpr ULONG kDarkPercent = 50;

// The first point only sets the current position, and the rest are drawn from there. That is why
// the count is one less than the list: three points make two strokes. The list must hold at least
// one point.
void Polyline(HPS space, LONG color, std::initializer_list<POINTL> points)
{
    GpiSetColor(space, color);
    GpiMove(space, points.begin());
    GpiPolyLine(space, static_cast<LONG>(points.size()) - 1, points.begin() + 1);
}

// The upper and left sides in the first colour, the others in the second.
void Box(HPS space, POINTL corner, LONG side, LONG first, LONG second)
{
    // `side` is the distance between opposite outlines, so the box covers side + 1 pixels each
    // way. Presentation Manager counts y upwards, which makes `corner` the lower left. The first
    // colour is drawn last and so wins the two corner pixels where both strokes meet.
    const POINTL opposite = corner + POINTL{side, side};
    Polyline(space, second, {corner, {opposite.x, corner.y}, opposite});
    Polyline(space, first, {opposite, {corner.x, opposite.y}, corner});
}

// Grooves of two touching lines, the first colour above the second, with one row of background
// between pairs. A length of 5 gives pairs at rows 0-1 and 3-4; a negative length draws nothing.
void Lines(HPS space, POINTL start, LONG length, LONG first, LONG second)
{
    constexpr LONG kPitch = 3;
    for (LONG y = start.y; y <= start.y + length; y += kPitch) {
        Polyline(space, second, {{start.x, y}, {start.x + length, y}});
        Polyline(space, first, {{start.x, y + 1}, {start.x + length, y + 1}});
    }
}

void FillSquare(HPS space, POINTL corner, LONG side, LONG color)
{
    // WinFillRect leaves out the right and top edges, so the extra pixel makes the fill reach as
    // far as the outline of Box with the same side.
    const RECTL square = RECTL::At(corner, {side + 1, side + 1});
    WinFillRect(space, &square, color);
}

// GpiPartialArc first draws a line from the current position to the start of its arc. The outline
// thus runs from the tail to 260 degrees, round to 45, on to 225, and back to the tail. The open
// part from 225 to 260 degrees is where the tail joins. In a square of 20 pixels the half axes are
// 7 and 4.
void DrawSpeechBubble(const OWNERITEM& item, LONG first, LONG second)
{
    const LONG halfWidth = item.rclItem.Width() / 2;
    const LONG raisedMiddle = item.rclItem.Height() / 2 + 2;
    const POINTL tail = item.rclItem.Origin() + POINTL{3, 3};
    const POINTL centre = item.rclItem.Origin() + POINTL{halfWidth, raisedMiddle};
    const ARCPARAMS ellipse{static_cast<LONG>(halfWidth / 1.3), static_cast<LONG>(raisedMiddle / 2.75)};

    GpiSetArcParams(item.hps, &ellipse);
    GpiMove(item.hps, &tail);
    GpiSetColor(item.hps, second);
    GpiPartialArc(item.hps, &centre, MAKEFIXED(1, 0), MAKEFIXED(260, 0), MAKEFIXED(145, 0));
    GpiSetColor(item.hps, first);
    GpiPartialArc(item.hps, &centre, MAKEFIXED(1, 0), MAKEFIXED(45, 0), MAKEFIXED(180, 0));
    GpiLine(item.hps, &tail);
}

// Four diagonals side by side, shaded outside and background inside, which cut a visible gap
// through what is already drawn. With a width of 20 the length is 15, and the rightmost stroke
// ends at x = 19, still inside the item.
void CrossOut(const OWNERITEM& item, LONG background, LONG first, LONG second)
{
    const LONG length = item.rclItem.Width() - 5;
    const auto diagonal = [&](POINTL start, LONG color) {
        start = start + item.rclItem.Origin();
        Polyline(item.hps, color, {start, start + POINTL{length, length}});
    };
    diagonal({2, 3}, first);
    diagonal({3, 3}, background);
    diagonal({3, 2}, background);
    diagonal({4, 2}, second);
}

} // namespace

MRESULT CRyWin::MeasureMItem(MPARAM, OWNERITEM& item)
{
    const LONG side = RyPosition(item.hwnd).cy;
    item.rclItem = {0, 0, side, side};
    return 0;
}

MRESULT CRyWin::DrawMItemB(MPARAM mp1, OWNERITEM& item)
{
    const platform::SavedSpace saved(item.hps);
    platform::UseRgbColors(item.hps);
    const LONG background = platform::QueryWindowColor(item.hwnd, PP_MENUBACKGROUNDCOLOR, SYSCLR_MENU);
    WinFillRect(item.hps, &item.rclItem, background);

    const LONG light = RyShade(background, kLightPercent);
    const LONG dark = RyShade(background, kDarkPercent);
    // Light above and left looks raised; exchanging the two shades while the item is highlighted
    // makes the same drawing look sunken.
    const bool pressed = item.fsAttribute & MIA_HILITED;
    DrawMItem(mp1, item, background, pressed ? dark : light, pressed ? light : dark);
    return true;
}

void CRyWin::DrawMItem(MPARAM, OWNERITEM& item, LONG background, LONG firstShade, LONG secondShade)
{
    if (item.idItem == kCommandWindowTop)
        DrawMItem1(item, background, firstShade, secondShade);
    if (item.idItem == kCommandBubbleHelp) {
        DrawSpeechBubble(item, firstShade, secondShade);
        if (!(item.fsAttribute & MIA_CHECKED))
            CrossOut(item, background, firstShade, secondShade);
    }
    // The menu is to add no emphasis of its own.
    item.fsAttribute = item.fsAttributeOld = 0;
}

// Two windows; the striped one lies in front while the switch is on.
void CRyWin::DrawMItem1(const OWNERITEM& item, LONG background, LONG firstShade, LONG secondShade)
{
    // A width of 20 gives a side of 11: the striped window spans x from 6 to 17, the plain one
    // from 2 to 13. Up to a width of 9 there is no room and nothing is drawn.
    const LONG side = item.rclItem.Width() - 9;
    if (side < 1)
        return;

    const POINTL striped = item.rclItem.Origin() + POINTL{6, 5};
    const POINTL plain = striped - POINTL{4, 4};
    const auto drawPlain = [&] {
        FillSquare(item.hps, plain, side, background);
        Box(item.hps, plain, side, firstShade, secondShade);
    };

    // Each window fills its own square before its outline, so the one drawn later hides the
    // overlap. The plain window therefore goes first when the striped one is to be in front.
    const bool inFront = item.fsAttribute & MIA_CHECKED;
    if (inFront)
        drawPlain();
    FillSquare(item.hps, striped, side, background);
    Box(item.hps, striped, side, firstShade, secondShade);
    // The second box lies one pixel further in with the shades exchanged, which turns the edge
    // into a ridge. The stripes keep three pixels away from it on either side and vanish when the
    // side is below 6.
    Box(item.hps, striped + POINTL{1, 1}, side - 2, secondShade, firstShade);
    Lines(item.hps, striped + POINTL{3, 3}, side - 6, firstShade, secondShade);
    if (!inFront)
        drawPlain();
}
