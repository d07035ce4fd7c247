/*
 * Draws and measures strings in the current font of a space. Each Gpi call checks its pointers and
 * counts before it looks up the space. Drawing runs through one function, which fills, clips,
 * draws and then moves the pen to the end of the text; measuring leaves the pen where it is.
 */
#include "platform/graphics/text.h"

#include "platform/graphics/internal/limits.h"
#include "platform/graphics/internal/space.h"

using namespace platform;

bool GpiCharStringAt(HPS hps, const POINTL* point, LONG count, const char* text)
{
    return GpiCharStringPosAt(hps, point, nullptr, 0, count, text, nullptr);
}

bool GpiCharStringPosAt(
    HPS hps, const POINTL* point, const RECTL* rectangle, ULONG options, LONG count, const char* text, const LONG*)
{
    // The rectangle may be null as long as neither flag asks for it.
    const bool framed = options & (CHS_OPAQUE | CHS_CLIP);
    if (!Given(point) || !Given(count, text) || (framed && !Given(rectangle)))
        return false;
    return WithSpace(hps, [&](Space& space) {
        Attributes& attributes = space.attributes;
        Canvas canvas = space.OpenCanvas();
        const RECTL frame = framed ? Limited(*rectangle) : RECTL{};
        // The caller's right and top edges belong to the frame but not to a RECTL, hence the + 1:
        // 0 to 9 becomes 0 to 10, ten pixels. Limiting comes first, as adding 1 to the largest
        // LONG would overflow.
        const RECTL area{frame.xLeft, frame.yBottom, frame.xRight + 1, frame.yTop + 1};
        if (options & CHS_OPAQUE)
            canvas.Fill(area, {attributes.background.pixel});
        if (options & CHS_CLIP)
            canvas.ClipTo(area);
        const std::string_view characters(text, count);
        attributes.pen = {space.CurrentFont().Draw(canvas, Limited(*point), characters, attributes.foreground.pixel)};
    });
}

bool GpiQueryTextBox(HPS hps, LONG count, const char* text, LONG pointCount, POINTL* points)
{
    return Given(count, text) && Given(pointCount, points) && WithSpace(hps, [&](Space& space) {
        Font& font = space.CurrentFont();
        const LONG width = font.Width(std::string_view(text, count));
        // The order must match the TXTBOX_ constants, because the points are copied from the
        // front. Entries of the caller's array beyond the fifth stay untouched.
        const POINTL box[TXTBOX_COUNT] = {
            {0, font.Ascent()}, {0, -font.Descent()}, {width, font.Ascent()}, {width, -font.Descent()}, {width, 0}};
        std::copy_n(box, std::min(pointCount, TXTBOX_COUNT), points);
    });
}

bool GpiQueryCharStringPosAt(
    HPS hps, const POINTL* start, ULONG, LONG count, const char* text, const LONG*, POINTL* positions)
{
    return Given(start) && Given(count, text) && Given(positions) && WithSpace(hps, [&](Space& space) {
        Font& font = space.CurrentFont();
        // Each position builds on the one before: from x = 10, advances of 6 and 4 give 10, 16 and
        // 20. With a count of 0 only this first one is written.
        positions[0] = Limited(*start);
        for (LONG index = 0; index < count; ++index)
            positions[index + 1] = Limited(positions[index] + POINTL{font.Advance(text[index]), 0});
    });
}

LONG platform::TextWidth(HPS hps, std::string_view text)
{
    LockedSpace space(hps);
    return space ? space->CurrentFont().Width(text) : 0;
}
