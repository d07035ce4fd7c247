/*
 * Paints the icons as vector figures with Cairo, then turns the pixels into the form an Image
 * holds. Paint picks the figures for an index: a plate, filled and outlined, comes first and the
 * strokes of the sign go over it. The helpers hand the figure on through the context's current
 * path, so each has to leave that path empty once its figure is drawn.
 */
#include "platform/graphics/internal/system_icons.h"

#include "platform/graphics/internal/cairo_objects.h"
#include "platform/graphics/pointers.h"

#include <cstring>
#include <numbers>

namespace platform {

namespace {

constexpr Pixel kInk = 0x202020;
constexpr Pixel kWhite = 0xFFFFFF;
constexpr Pixel kBlue = 0x2050C0;
constexpr Pixel kGreen = 0x208040;
constexpr Pixel kRed = 0xD02020;
constexpr Pixel kYellow = 0xFFD820;
constexpr double kPi = std::numbers::pi;
constexpr double kMiddle = kIconSize / 2.0;

// Here y runs downwards, as in Cairo.
struct Point {
    double x;
    double y;
};

void SetColor(cairo_t* context, Pixel color)
{
    const auto part = [color](int shift) { return static_cast<BYTE>(color >> shift) / 255.0; };
    cairo_set_source_rgb(context, part(16), part(8), part(0));
}

void Trace(cairo_t* context, std::initializer_list<Point> points)
{
    // With no current point, Cairo takes the first line as a move, so no separate start is needed.
    for (Point point : points)
        cairo_line_to(context, point.x, point.y);
}

void FillPlate(cairo_t* context, Pixel color)
{
    cairo_close_path(context);
    SetColor(context, color);
    // Keeps the path for the outline; the stroke below then clears it for the next figure.
    cairo_fill_preserve(context);
    SetColor(context, kInk);
    cairo_set_line_width(context, 1);
    cairo_stroke(context);
}

void Disc(cairo_t* context, Pixel color)
{
    // The radius is 14.5, so the outline of width 1 ends at 15, one pixel inside the edge.
    cairo_arc(context, kMiddle, kMiddle, kMiddle - 1.5, 0, 2 * kPi);
    FillPlate(context, color);
}

// A single point makes a dot.
void Stroke(cairo_t* context, Pixel color, std::initializer_list<Point> points)
{
    Trace(context, points);
    // A lone point would leave nothing to stroke. A line of no length still gets the round caps
    // set in DrawSystemIcon.
    cairo_rel_line_to(context, 0, 0);
    SetColor(context, color);
    cairo_set_line_width(context, 4);
    cairo_stroke(context);
}

void Paint(cairo_t* context, LONG index)
{
    switch (index) {
    case SPTR_ICONINFORMATION:
        Disc(context, kBlue);
        Stroke(context, kWhite, {{16, 8}});
        Stroke(context, kWhite, {{16, 15}, {16, 24}});
        break;
    case SPTR_ICONQUESTION:
        Disc(context, kGreen);
        // Left unstroked on purpose: Stroke goes on from the arc's end, which joins the hook to
        // its stem.
        cairo_arc(context, 16, 12, 4.5, kPi, 2.25 * kPi);
        Stroke(context, kWhite, {{16, 17.5}, {16, 18.5}});
        Stroke(context, kWhite, {{16, 25}});
        break;
    case SPTR_ICONERROR:
        Disc(context, kRed);
        Stroke(context, kWhite, {{11, 11}, {21, 21}});
        Stroke(context, kWhite, {{21, 11}, {11, 21}});
        break;
    case SPTR_ICONWARNING:
        Trace(context, {{16, 1.5}, {31, 29.5}, {1, 29.5}});
        FillPlate(context, kYellow);
        Stroke(context, kInk, {{16, 12}, {16, 19}});
        Stroke(context, kInk, {{16, 25}});
        break;
    case SPTR_APPICON:
        // Set at halves, an outline of width 1 covers whole pixels: around x = 2.5 it fills the
        // column from 2 to 3.
        cairo_rectangle(context, 2.5, 4.5, 27, 23);
        FillPlate(context, kWhite);
        cairo_rectangle(context, 2.5, 4.5, 27, 6);
        FillPlate(context, kBlue);
        break;
    }
}

// Cairo keeps the colours multiplied by the opacity.
Pixel Unmultiplied(Pixel pixel)
{
    const ULONG opacity = pixel >> 24;
    if (opacity == 0)
        return 0;
    Pixel result = opacity << 24;
    // Half opaque white is held as 0x80808080; 128 * 255 / 128 is 255, which gives 0x80FFFFFF. No
    // part exceeds the opacity, so none spills into its neighbour.
    for (int shift : {0, 8, 16})
        result |= static_cast<BYTE>(pixel >> shift) * 255 / opacity << shift;
    return result;
}

} // namespace

Image DrawSystemIcon(LONG index)
{
    Image icon({kIconSize, kIconSize});
    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconSize, kIconSize));
    const CairoContext context(cairo_create(surface.get()));
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    Paint(context.get(), index);
    // Cairo must finish its drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());

    for (LONG y = 0; y < kIconSize; ++y) {
        std::memcpy(icon.Row(y), RowFromBottom(surface.get(), y), kIconSize * sizeof(Pixel));
        std::transform(icon.Row(y), icon.Row(y) + kIconSize, icon.Row(y), Unmultiplied);
    }
    return icon;
}

} // namespace platform
