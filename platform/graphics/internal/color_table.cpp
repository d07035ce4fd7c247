/*
 * Turns colour values into pixels and finds the table entry closest to a pixel. Negative values
 * name fixed colours whatever the mode; others are RGB or an index into the entries, as rgbMode
 * says.
 */
#include "platform/graphics/internal/color_table.h"

#include "platform/graphics/colors.h"

namespace platform {

namespace {

std::optional<Pixel> FixedColor(LONG index)
{
    switch (index) {
    case CLR_WHITE:
    case SYSCLR_ACTIVETITLETEXT:
    case SYSCLR_ENTRYFIELD:
    case SYSCLR_HILITEFOREGROUND:
    case SYSCLR_MENUHILITE:
    case SYSCLR_WINDOW: return 0xFFFFFF;
    case SYSCLR_SCROLLBAR:
    case SYSCLR_INACTIVETITLETEXT: return 0xE0E0E0;
    case SYSCLR_BUTTONMIDDLE:
    case SYSCLR_DIALOGBACKGROUND:
    case SYSCLR_MENU:
    case SYSCLR_PAGEBACKGROUND: return 0xCCCCCC;
    case SYSCLR_INACTIVETITLE: return 0x808080;
    case SYSCLR_ACTIVETITLE:
    case SYSCLR_HILITEBACKGROUND:
    case SYSCLR_MENUHILITEBGND: return 0x000080;
    case CLR_BLACK:
    case CLR_DEFAULT:
    case SYSCLR_MENUTEXT:
    case SYSCLR_WINDOWSTATICTEXT:
    case SYSCLR_WINDOWTEXT: return 0x000000;
    default: return std::nullopt;
    }
}

// Bytes are promoted to int before subtracting, so differences may be negative; the sum is at most
// 3 * 255 * 255.
int SquaredDistance(Pixel first, Pixel second)
{
    int sum = 0;
    for (int shift : {0, 8, 16}) {
        const int difference = static_cast<BYTE>(first >> shift) - static_cast<BYTE>(second >> shift);
        sum += difference * difference;
    }
    return sum;
}

} // namespace

std::optional<Pixel> ColorTable::Resolve(LONG color) const
{
    if (color < 0)
        return FixedColor(color);
    if (rgbMode)
        return static_cast<Pixel>(color) & kRgbMask;
    // An index of 16 or more has no colour, and neither has an unlisted negative value.
    return color < kSize ? std::optional(entries[color]) : std::nullopt;
}

// On a tie the lowest index wins. 0x0000F0 gives 1, whose distance is 15 * 15 = 225.
LONG ColorTable::NearestIndex(Pixel rgb) const
{
    const auto nearest = std::min_element(entries.begin(), entries.end(),
        [rgb](Pixel first, Pixel second) { return SquaredDistance(first, rgb) < SquaredDistance(second, rgb); });
    return static_cast<LONG>(nearest - entries.begin());
}

} // namespace platform
