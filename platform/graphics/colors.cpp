/*
 * Sets and reads the colours of a space and its colour table. A space keeps the value the caller
 * gave together with the pixel found for it, so GpiQueryColor returns the former, and a later
 * change to the table does not alter a colour already set. The calls that take a space resolve
 * colours through it, while StandardColor uses a fresh table of its own.
 */
#include "platform/graphics/colors.h"

#include "platform/graphics/internal/space.h"

using namespace platform;

namespace {

bool Assign(Color& color, LONG value, std::optional<Pixel> pixel)
{
    // A failed lookup leaves the old colour in place.
    if (pixel)
        color = {value, *pixel};
    return pixel.has_value();
}

LONG AsResult(std::optional<Pixel> pixel)
{
    return pixel ? static_cast<LONG>(*pixel) : CLR_ERROR;
}

bool IsTableStart(LONG start)
{
    return (start >= 0 && start < ColorTable::kSize) || Fail(GraphicsError::InvalidColor);
}

} // namespace

LONG platform::StandardColor(LONG index)
{
    return AsResult(ColorTable().Resolve(index));
}

LONG WinQuerySysColor(LHANDLE, LONG index, LONG)
{
    // Indices below -3 pass: -20 is looked up, while CLR_WHITE, -2, gives CLR_ERROR.
    return index < CLR_DEFAULT ? StandardColor(index) : CLR_ERROR;
}

bool GpiSetColor(HPS hps, LONG color)
{
    LockedSpace space(hps);
    return space && Assign(space->attributes.foreground, color, space->Foreground(color));
}

bool GpiSetBackColor(HPS hps, LONG color)
{
    LockedSpace space(hps);
    return space && Assign(space->attributes.background, color, space->Background(color));
}

LONG GpiQueryColor(HPS hps)
{
    LockedSpace space(hps);
    return space ? space->attributes.foreground.value : CLR_ERROR;
}

bool GpiCreateLogColorTable(HPS hps, ULONG, LONG format, LONG start, LONG count, const LONG* table)
{
    LockedSpace space(hps);
    if (!space)
        return false;
    ColorTable& colors = space->attributes.colors;
    // UseRgbColors passes a null table, so this must come before the other checks.
    if (format == LCOLF_RGB) {
        colors.rgbMode = true;
        return true;
    }
    if (!Given(count, table) || !IsTableStart(start))
        return false;
    // Subtracting avoids a sum that could overflow: with 16 entries and start 14, at most 2 fit.
    if (format != LCOLF_CONSECRGB || count > ColorTable::kSize - start)
        return Fail(GraphicsError::InvalidArgument);
    colors.rgbMode = false;
    std::transform(table, table + count, &colors.entries[start], [](LONG rgb) { return rgb & kRgbMask; });
    return true;
}

LONG GpiQueryLogColorTable(HPS hps, ULONG, LONG start, LONG count, LONG* table)
{
    LockedSpace space(hps);
    if (!space || !Given(count, table) || !IsTableStart(start))
        return GPI_ALTERROR;
    // A range past the end is cut, not refused: start 14 with count 5 copies 2 entries.
    count = std::min(count, ColorTable::kSize - start);
    std::copy_n(&space->attributes.colors.entries[start], count, table);
    return count;
}

LONG GpiQueryColorIndex(HPS hps, ULONG, LONG rgb)
{
    LockedSpace space(hps);
    if (!space)
        return GPI_ALTERROR;
    const ColorTable& colors = space->attributes.colors;
    return colors.rgbMode ? rgb : colors.NearestIndex(static_cast<Pixel>(rgb));
}

LONG GpiQueryRGBColor(HPS hps, ULONG, LONG color)
{
    LockedSpace space(hps);
    return space ? AsResult(space->Foreground(color)) : CLR_ERROR;
}
