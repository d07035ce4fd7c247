/*
 * Finds a colour from a window's presentation parameters or a given RGB value and selects it into
 * a presentation space. Choose does the work for both foreground and background, which differ just
 * in their SColorRole. An RGB colour is written into the space's logical colour table first and
 * then selected by its index. The shading functions share Split and Scaled.
 */
#include "winframe/drawing/colors.h"

#include "base/trap/trap_frame.h"

#include <array>

namespace {

constexpr LONG kTableSize = 16;
constexpr ULONG kFull = 255;
// What a component that is all but black counts as, so that it can be lightened.
constexpr ULONG kBlackLift = 20;

using Components = std::array<ULONG, 3>;

struct SColorRole {
    ULONG rgbParameter;
    ULONG indexParameter;
    LONG systemColor;
    LONG tableEntry; // for a colour given as RGB
};

constexpr SColorRole kForeground{PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX, SYSCLR_WINDOWSTATICTEXT, CLR_PALEGRAY};
constexpr SColorRole kBackground{PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX, SYSCLR_DIALOGBACKGROUND, CLR_BACKGROUND};

struct SChosenColor {
    LONG index = 0;
    ULONG rgb = 0;
};

Components Split(ULONG rgb)
{
    return {rgb >> 16 & kFull, rgb >> 8 & kFull, rgb & kFull};
}

ULONG Scaled(const Components& components, ULONG percent)
{
    ULONG rgb = 0;
    // The product is taken in 64 bits so that a large percentage cannot overflow before the cap at
    // 255. 0x804020 at 150 percent becomes 0xC06030.
    for (ULONG component : components)
        rgb = rgb << 8 | static_cast<ULONG>(std::min<std::uint64_t>(std::uint64_t{component} * percent / 100, kFull));
    return rgb;
}

ULONG Brightened(ULONG rgb, ULONG percent)
{
    Components components = Split(rgb);
    for (ULONG& component : components) {
        // Zero times any percentage stays zero, so black could not be brightened. Lifted by 20,
        // 0x000000 at 150 percent gives 0x1E1E1E.
        if (percent > 100 && component < kBlackLift / 2)
            component += kBlackLift;
    }
    return Scaled(components, percent);
}

void SetTableEntry(HPS space, LONG index, ULONG rgb)
{
    LONG table[kTableSize] = {};
    if (index < 0 || index >= kTableSize)
        return;
    // The whole table is read and written back with one entry changed, so that the other entries
    // keep their colours.
    GpiQueryLogColorTable(space, 0, 0, kTableSize, table);
    table[index] = static_cast<LONG>(rgb);
    GpiCreateLogColorTable(space, 0, LCOLF_CONSECRGB, 0, kTableSize, table);
}

SChosenColor Choose(const SColorRole& role, ULONG windowOrRgb, HPS space, ULONG percent, ULONG flags)
{
    SChosenColor color{role.tableEntry, windowOrRgb};
    if (!(flags & kColorIsRgb)) {
        ULONG found = 0;
        // The system colour stands in when the window has neither parameter.
        LONG value = WinQuerySysColor(HWND_DESKTOP, role.systemColor, 0);
        WinQueryPresParam(windowOrRgb, role.indexParameter, role.rgbParameter, &found, sizeof value, &value, 0);
        // An index is used as it is: the percentage is not applied and the table is not touched.
        if (found == role.indexParameter)
            return {value, 0};
        color = {GpiQueryColorIndex(space, 0, value), static_cast<ULONG>(value)};
    }
    if (flags & kColorApplyPercent)
        color.rgb = Brightened(color.rgb, percent);
    SetTableEntry(space, color.index, color.rgb);
    return color;
}

} // namespace

ULONG RySetColor(ULONG windowOrRgb, HPS space, ULONG percent, ULONG flags)
{
    CRyTrapFrame frame("RySetColor");
    const SChosenColor color = Choose(kForeground, windowOrRgb, space, percent, flags);
    GpiSetColor(space, color.index);
    return color.rgb;
}

ULONG RySetBackColor(ULONG windowOrRgb, HPS space, ULONG percent, ULONG flags)
{
    CRyTrapFrame frame("RySetBackColor");
    const SChosenColor color = Choose(kBackground, windowOrRgb, space, percent, flags);
    GpiSetBackColor(space, color.index);
    GpiSetColor(space, color.index);
    return color.rgb;
}

void RySetColors(HPS space, ULONG foregroundRgb, ULONG backgroundRgb)
{
    CRyTrapFrame frame("RySetColors");
    // The background goes first because it also sets the foreground, which RySetColor then
    // replaces. The other way round, text would be drawn in the background colour.
    RySetBackColor(backgroundRgb, space, 100, kColorIsRgb);
    RySetColor(foregroundRgb, space, 100, kColorIsRgb);
}

ULONG RyScaleRgb(ULONG rgb, ULONG percent)
{
    return Scaled(Split(rgb), percent);
}

LONG RyShade(LONG rgb, ULONG percent)
{
    Components components = Split(static_cast<ULONG>(rgb));
    if (std::find(components.begin(), components.end(), 0U) == components.end()) {
        // Limits the percentage so that the largest component stays within 255 and the proportions
        // hold. For 0x804020 the limit is 25500 / 128 = 199.
        percent = std::min(percent, kFull * 100 / *std::max_element(components.begin(), components.end()));
    } else {
        std::replace(components.begin(), components.end(), 0U, kBlackLift);
        // A colour with a zero component is brightened more strongly, to make the lifted
        // components show: 0xFF0000 at 150 percent is scaled as 0xFF1414 at 350 and gives
        // 0xFF4646.
        percent += percent > 100 ? 200 : 0;
    }
    return static_cast<LONG>(Scaled(components, percent));
}
