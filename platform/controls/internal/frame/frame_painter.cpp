/*
 * Draws a frame's border, title bar and title buttons with the basic painter functions. Each
 * public function works from its arguments and keeps no state, so the caller repaints when
 * something changes. TitleButton draws its face first and then either the icon or a symbol built
 * from small rectangles around the button's centre.
 */
#include "platform/controls/internal/frame/frame_painter.h"

#include "platform/controls/frame.h"

namespace platform::painter {
namespace {

constexpr LONG kTitleIndent = 6;

// A little window with a thick top edge.
void WindowSymbol(HPS hps, const RECTL& rect, Rgb color)
{
    Fill(hps, rect, kFace);
    Outline(hps, rect, color);
    Fill(hps, {rect.xLeft, rect.yTop - 2, rect.xRight, rect.yTop}, color);
}

void CommandSymbol(HPS hps, POINTL center, USHORT command, Rgb color)
{
    switch (command) {
    case SC_MINIMIZE:
    // Coordinates are relative to the centre and y points up, so this bar lies in the lower part.
    case SC_HIDE: Fill(hps, RECTL{-4, -5, 4, -3}.Moved(center), color); break;
    case SC_MAXIMIZE: WindowSymbol(hps, RECTL{-5, -5, 5, 5}.Moved(center), color); break;
    case SC_RESTORE:
        // The rear window comes first; the front one fills its own face and so covers the overlap.
        WindowSymbol(hps, RECTL{-2, -2, 5, 5}.Moved(center), color);
        WindowSymbol(hps, RECTL{-5, -5, 2, 2}.Moved(center), color);
        break;
    default:
        // Three bars, each 2 high with gaps of 2, for any other command, such as the system menu
        // without an icon.
        for (LONG y : {-5, -1, 3})
            Fill(hps, RECTL{-5, y, 5, y + 2}.Moved(center), color);
    }
}

} // namespace

void FrameBorder(HPS hps, const RECTL& rect, POINTL thickness)
{
    // The thinner side decides, so a border with no width on either axis draws nothing.
    LONG thinnest = std::min(thickness.x, thickness.y);
    if (thinnest == 1) {
        Outline(hps, rect, kDark);
    } else if (thinnest > 1) {
        Edges(hps, rect, kFace, kDark);
        Edges(hps, rect.Inflated(-1, -1), kLight, kShadow);
    }
}

void TitleBar(HPS hps, const RECTL& rect, std::string_view title, Rgb foreground, Rgb background)
{
    Fill(hps, rect, background);
    Text(hps, rect.Inflated(-kTitleIndent, 0), title, DT_VCENTER, foreground);
}

void TitleButton(HPS hps, const RECTL& rect, USHORT command, HPOINTER icon, State state)
{
    Fill(hps, rect, kFace);
    DrawBevel(hps, rect, state.pressed ? Bevel::ThinSunken : Bevel::ThinRaised);
    // A pressed button's picture moves one pixel right and one down.
    POINTL center = rect.Center() + (state.pressed ? POINTL{1, -1} : POINTL{});
    // The mini icon is half as wide as the full one, so a quarter of the full size centres it.
    if (command == SC_SYSMENU && icon)
        WinDrawPointer(hps, center.x - kIconSize / 4, center.y - kIconSize / 4, icon, DP_MINI);
    else
        CommandSymbol(hps, center, command, state.disabled ? kShadow : kDark);
}

} // namespace platform::painter
