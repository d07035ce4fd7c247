/*
 * Draws boxes, edges, text, images and emphasis frames into one presentation space. Straight edges
 * end in FillBox, which clips by intersecting rectangles; most other shapes use a ClipScope, and
 * text hands its clip rectangle to GPI. The origin is at the bottom left, and a RECTL excludes its
 * right and top edges, so calls that want inclusive corners get them less 1.
 */
#include "ovlist/paint/canvas.h"

#include "ovlist/layout/metrics.h"
#include "ovlist/records.h"
#include "platform/kernel/dos.h"

#include <array>
#include <utility>

namespace ovlist {

namespace {

constexpr LONG kFrameShade = 0x808080;
constexpr LONG kFrameLight = 0xFFFFFF;
constexpr LONG kPatternColor = 0xB0B0B0;
constexpr LONG kShadePercent = 50;
// Eightfold, so a colour part of 32 or more ends at 255.
constexpr LONG kLightPercent = 800;
constexpr LONG kStartOfZero = 20;

constexpr ULONG kFailureTone = 1000;
constexpr ULONG kFailureToneLength = 30;

} // namespace

// Scales each part of the colour and caps it at 255. A part of 0 would stay 0 at any percentage,
// so it is replaced by a start value taken from the other parts. 0xFF0000 at 50 percent has the
// start value 275 and gives 0x7F8989; black at 800 percent starts at 20 and gives 0xA0A0A0.
LONG CalcColor(LONG rgb, LONG percent)
{
    const std::array<LONG, 3> parts{rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF};
    const auto lit = static_cast<LONG>(parts.size() - std::count(parts.begin(), parts.end(), 0));
    // Black has no lit part; the lower bound of 1 prevents a division by zero.
    const LONG start = (kStartOfZero + parts[0] + parts[1] + parts[2]) / std::max(lit, 1);
    LONG result = 0;
    for (LONG part : parts)
        result = result << 8 | std::min((part ? part : start) * percent / 100, 0xFF);
    return result;
}

Canvas::Canvas(HPS hps)
    : m_hps(hps)
{
    platform::UseRgbColors(hps);
}

void Canvas::SetForeColor(LONG color)
{
    // exchange stores the new colour and returns the old one, so GPI is called only on a change.
    if (std::exchange(m_foreground, color) != color)
        GpiSetColor(m_hps, color);
}

void Canvas::SetBackColor(LONG color)
{
    if (std::exchange(m_background, color) != color)
        GpiSetBackColor(m_hps, color);
}

void Canvas::FillBox(const RECTL& box, const RECTL& clip, LONG color)
{
    if (const RECTL visible = box.Intersected(clip); !visible.IsEmpty())
        WinFillRect(m_hps, &visible, color);
}

void Canvas::FillPattern(const RECTL& clip, ULONG pattern, POINTL reference)
{
    const ClipScope scope(m_hps, clip);
    const POINTL origin = clip.Origin();
    const POINTL corner{clip.xRight, clip.yTop};
    GpiSetColor(m_hps, kPatternColor);
    GpiSetPattern(m_hps, static_cast<LONG>(pattern));
    // Ties the pattern to a point chosen by the caller, so that areas filled separately with the
    // same reference join without a seam.
    GpiSetPatternRefPoint(m_hps, &reference);
    GpiMove(m_hps, &origin);
    GpiBox(m_hps, DRO_FILL, &corner, 0, 0);
}

void Canvas::HLine(POINTL start, LONG length, const RECTL& clip, LONG color)
{
    FillBox(RECTL::At(start, {length, 1}), clip, color);
}

void Canvas::VLine(POINTL start, LONG length, const RECTL& clip, LONG color)
{
    FillBox(RECTL::At(start, {1, length}), clip, color);
}

void Canvas::DrawEdges(const RECTL& box, const RECTL& clip, LONG upperLeft, LONG lowerRight)
{
    VLine(box.Origin(), box.Height(), clip, upperLeft);
    HLine({box.xLeft, box.yTop - 1}, box.Width(), clip, upperLeft);
    // Drawn after the upper left pair, so this colour wins at the two shared corners, bottom left
    // and top right.
    VLine({box.xRight - 1, box.yBottom}, box.Height(), clip, lowerRight);
    HLine(box.Origin(), box.Width(), clip, lowerRight);
}

void Canvas::DrawOutFrame(const RECTL& window, LONG background)
{
    DrawEdges(window, window, kFrameShade, kFrameLight);
    DrawEdges(window.Inflated(-1, -1), window, background, kGridColor);
}

void Canvas::DrawButton(const RECTL& box, const RECTL& clip, LONG background, Relief relief)
{
    LONG upperLeft = CalcColor(background, kLightPercent);
    LONG lowerRight = CalcColor(background, kShadePercent);
    if (relief == Relief::Pressed)
        std::swap(upperLeft, lowerRight);
    // Each pass draws a ring one pixel wide, further inside than the one before.
    for (LONG inset = 0; inset < kButtonFrame; ++inset)
        DrawEdges(box.Inflated(-inset, -inset), clip, upperLeft, lowerRight);
}

void Canvas::DrawLine(POINTL from, POINTL to, LONG color)
{
    GpiSetColor(m_hps, color);
    GpiMove(m_hps, &from);
    GpiLine(m_hps, &to);
}

// The light comes from the upper left, so the level edge is light only when it is on top. With
// origin (10, 10) and size 8, pointing down gives the corners (10, 18) and (18, 18) and the apex
// (14, 10).
void Canvas::DrawTriangle(POINTL origin, LONG size, const RECTL& clip, LONG background, Pointing pointing)
{
    const ClipScope scope(m_hps, clip);
    const LONG light = CalcColor(background, kLightPercent);
    const LONG shade = CalcColor(background, kShadePercent);
    const bool down = pointing == Pointing::Down;
    const POINTL left = origin + POINTL{0, down ? size : 0};
    const POINTL right = left + POINTL{size, 0};
    const POINTL apex = origin + POINTL{size / 2, down ? 0 : size};
    DrawLine(left, right, down ? light : shade);
    DrawLine(right, apex, shade);
    DrawLine(apex, left, light);
}

void Canvas::DrawPointer(POINTL origin, const RECTL& clip, HPOINTER pointer)
{
    const ClipScope scope(m_hps, clip);
    WinDrawPointer(m_hps, origin.x, origin.y, pointer, DP_NORMAL);
}

void Canvas::DrawBitmap(const RECTL& box, const RECTL& clip, HBITMAP bitmap)
{
    const ClipScope scope(m_hps, clip);
    // GpiWCBitBlt includes the target's upper right corner but excludes the source's, so only the
    // target is reduced by 1. Both sizes then agree and the bitmap is not stretched.
    const POINTL points[] = {box.Origin(), {box.xRight - 1, box.yTop - 1}, {0, 0}, {box.Width(), box.Height()}};
    GpiWCBitBlt(m_hps, bitmap, std::size(points), points, ROP_SRCCOPY, BBO_IGNORE);
}

// Draws long text in pieces, as GPI limits the length of one call. A piece that fails causes a
// beep, and the loop goes on with the next.
void Canvas::CharStringPosAtLong(POINTL position, const RECTL& clip, std::string_view text)
{
    const RECTL inclusive{clip.xLeft, clip.yBottom, clip.xRight - 1, clip.yTop - 1};
    for (std::size_t start = 0; start < text.size(); start += kTextPiece) {
        // GPI leaves the current position behind the last character drawn, which is where the next
        // piece begins.
        if (start > 0)
            GpiQueryCurrentPosition(m_hps, &position);
        const std::string_view piece = text.substr(start, kTextPiece);
        if (!GpiCharStringPosAt(
                m_hps, &position, &inclusive, CHS_CLIP, static_cast<LONG>(piece.size()), piece.data(), nullptr))
            DosBeep(kFailureTone, kFailureToneLength);
    }
}

void Canvas::DrawFrame(const RECTL& box, LONG lineType, LONG rounding)
{
    // Boxes shrunk by EmphasisBox can vanish: one 4 pixels high has no height left after losing 2
    // on each side.
    if (box.IsEmpty())
        return;
    const POINTL origin = box.Origin();
    const POINTL corner{box.xRight - 1, box.yTop - 1};
    GpiSetLineType(m_hps, lineType);
    GpiMove(m_hps, &origin);
    // At a height of 1 both corners lie on the same row. A box would pass over that row twice,
    // which could cancel out under an inverting mix.
    if (box.Height() < 2)
        GpiLine(m_hps, &corner);
    else
        GpiBox(m_hps, DRO_OUTLINE, &corner, rounding, rounding);
}

// Inverts the pixels, so drawing the same frames again restores them. The three kinds lie 0, 1 and
// 2 pixels inside the box and can therefore be shown together.
void Canvas::EmphasisBox(const RECTL& box, const RECTL& clip, ULONG kinds, LONG charHeight)
{
    const ClipScope scope(m_hps, clip);
    GpiSetMix(m_hps, FM_INVERT);
    if (kinds & OVLK_EMPHASIS2)
        DrawFrame(box, LINETYPE_SOLID, 0);
    if (kinds & OVLK_CURSOR)
        DrawFrame(box.Inflated(-1, -1), LINETYPE_ALTERNATE, 0);
    if (kinds & OVLK_EMPHASIS1)
        DrawFrame(box.Inflated(-2, -2), LINETYPE_ALTERNATE, 2 * (charHeight / 3));
}

} // namespace ovlist
