/*
 * Turns the drawing calls into fills on a canvas or, while a path is being recorded, into parts of
 * that path. Polylines and arcs are broken into single lines for LineTo, which alone draws or
 * records them and moves the pen on. Boxes become regions and leave the pen where it is. The
 * setters merely store attributes, which the next drawing call reads, so the order of calls
 * decides the result.
 */
#include "platform/graphics/shapes.h"

#include "platform/graphics/internal/figures.h"
#include "platform/graphics/internal/limits.h"
#include "platform/graphics/internal/space.h"

using namespace platform;

namespace {

constexpr double kFixedOne = 65536;
constexpr double kFullTurn = 360;

// From PATSYM_DENSE1 on.
constexpr Pattern kPatterns[] = {
    {0xFF, 0xEE, 0xFF, 0xFF, 0xFF, 0xEE, 0xFF, 0xFF}, {0xFF, 0xEE, 0xFF, 0xBB, 0xFF, 0xEE, 0xFF, 0xBB},
    {0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77}, {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE},
    {0x55, 0x22, 0x55, 0x88, 0x55, 0x22, 0x55, 0x88}, {0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44},
    {0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00}, {0x01, 0x00, 0x10, 0x00, 0x01, 0x00, 0x10, 0x00},
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11},                    // vertical
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},                    // horizontal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},                    // rising
    {0x03, 0x0C, 0x30, 0xC0, 0x03, 0x0C, 0x30, 0xC0},                    // rising gently
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},                    // falling
    {0xC0, 0x30, 0x0C, 0x03, 0xC0, 0x30, 0x0C, 0x03},                    // falling gently
    {},                                                                  // no shade
    kSolid, kHalftone, {0xFF, 0x11, 0x11, 0x11, 0xFF, 0x11, 0x11, 0x11}, // hatch
    {0x01, 0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82},                    // diagonal hatch
};
// Ties the length to the last symbol, so a pattern added or left out stops the build instead of
// shifting the lookup in GpiSetPattern.
static_assert(std::size(kPatterns) == PATSYM_DIAGHATCH);

void DrawSlantedLine(Canvas& canvas, POINTL from, POINTL to, const Attributes& attributes)
{
    // The checkerboard that dots other lines would leave a diagonal whole or empty.
    const bool steep = std::abs(to.y - from.y) >= std::abs(to.x - from.x);
    for (POINTL pixel : LinePixels(from, to, canvas.Reach())) {
        // Dots go by the coordinate along the longer axis, which changes at each step: a line from
        // (0, 0) to (6, 2) keeps the pixels with even x. The brush gets no pattern, as the choice
        // is made here.
        if (!attributes.dotted || (steep ? pixel.y : pixel.x) % 2 == 0)
            canvas.Fill(Spanning(pixel, pixel), {attributes.foreground.pixel, attributes.inverts});
    }
}

void DrawLine(Canvas& canvas, POINTL from, POINTL to, const Attributes& attributes)
{
    // Such a line is a rectangle one pixel thick: from (2, 5) to (6, 5) it is {2, 5, 7, 6}, both
    // ends included.
    if (from.x == to.x || from.y == to.y)
        canvas.Fill(Spanning(from, to), attributes.LineBrush());
    else
        DrawSlantedLine(canvas, from, to, attributes);
}

// A joint has been inverted by both of its lines, so once more makes it part of the figure.
void MendJoints(Canvas& canvas, POINTL end, const Attributes& attributes)
{
    const Pen& pen = attributes.pen;
    // Without a figure start this is the first line, and its starting pixel has been inverted just
    // once.
    if (!attributes.inverts || !pen.figureStart)
        return;
    // The pen has not moved yet, so this is the joint between the last line and the new one.
    canvas.Fill(Spanning(pen.position, pen.position), attributes.LineBrush());
    // The line has come back to the start, which is then a joint as well. If it had no length,
    // that pixel was mended just above, and a second time would undo it.
    if (end == pen.figureStart && end != pen.position)
        canvas.Fill(Spanning(end, end), attributes.LineBrush());
}

void LineTo(Space& space, POINTL end)
{
    Pen& pen = space.attributes.pen;
    // Limited once here, so that path, canvas and pen hold the same point.
    end = Limited(end);
    if (Path* path = space.RecordingPath()) {
        // The pen's position opens the figure; later lines add their ends alone.
        if (path->figure.empty())
            path->figure.push_back(pen.position);
        path->figure.push_back(end);
    } else {
        Canvas canvas = space.OpenCanvas();
        DrawLine(canvas, pen.position, end, space.attributes);
        MendJoints(canvas, end, space.attributes);
    }
    // Only now, since drawing and mending need the old position. That position becomes the
    // figure's start if none is set, and otherwise the start is kept.
    pen = {end, pen.figureStart.value_or(pen.position)};
}

void DrawFigure(Space& space, const Region& figure, LONG control)
{
    Canvas canvas = space.OpenCanvas();
    // The common plain box needs one fill and no outline to be worked out.
    if (control == DRO_FILL && figure.IsRectangle()) {
        canvas.Fill(figure.Bounds(), space.attributes.FillBrush());
        return;
    }
    const Region outline = control & DRO_OUTLINE ? OutlineOf(figure) : Region();
    // The outline is cut out of the filling. When inverting, a pixel in both would be inverted
    // twice and so look untouched.
    if (control & DRO_FILL)
        canvas.Fill(figure.Subtracted(outline), space.attributes.FillBrush());
    canvas.Fill(outline, space.attributes.LineBrush());
}

} // namespace

bool GpiSetMix(HPS hps, LONG mix)
{
    if (mix != FM_DEFAULT && mix != FM_OVERPAINT && mix != FM_INVERT)
        return Fail(GraphicsError::InvalidArgument);
    return WithSpace(hps, [&](Space& space) { space.attributes.inverts = mix == FM_INVERT; });
}

bool GpiSetLineType(HPS hps, LONG type)
{
    if (type != LINETYPE_DEFAULT && type != LINETYPE_SOLID && type != LINETYPE_ALTERNATE)
        return Fail(GraphicsError::InvalidArgument);
    return WithSpace(hps, [&](Space& space) { space.attributes.dotted = type == LINETYPE_ALTERNATE; });
}

bool GpiSetPattern(HPS hps, LONG symbol)
{
    // A symbol outside the range is no error but gives the solid pattern, which also keeps the
    // index inside the table.
    const bool known = symbol >= PATSYM_DENSE1 && symbol <= PATSYM_DIAGHATCH;
    return WithSpace(
        hps, [&](Space& space) { space.attributes.pattern = known ? kPatterns[symbol - PATSYM_DENSE1] : kSolid; });
}

bool GpiSetPatternRefPoint(HPS hps, const POINTL* point)
{
    return Given(point) && WithSpace(hps, [&](Space& space) { space.attributes.patternOrigin = Limited(*point); });
}

bool GpiSetArcParams(HPS hps, const ARCPARAMS* parameters)
{
    return Given(parameters) && WithSpace(hps, [&](Space& space) { space.attributes.arc = *parameters; });
}

bool GpiMove(HPS hps, const POINTL* point)
{
    return Given(point) && WithSpace(hps, [&](Space& space) {
        // Moving ends the figure: what was recorded so far becomes area, and the next line begins
        // anew.
        if (Path* path = space.RecordingPath())
            path->CloseFigure();
        // Leaves the figure's start unset, so the next line has no joint to mend.
        space.attributes.pen = {Limited(*point)};
    });
}

bool GpiQueryCurrentPosition(HPS hps, POINTL* point)
{
    return Given(point) && WithSpace(hps, [&](Space& space) { *point = space.attributes.pen.position; });
}

bool GpiLine(HPS hps, const POINTL* end)
{
    return GpiPolyLine(hps, 1, end);
}

bool GpiPolyLine(HPS hps, LONG count, const POINTL* points)
{
    // A count of 0 passes even with null points and draws nothing; a negative one fails.
    return Given(count, points) && WithSpace(hps, [&](Space& space) {
        for (POINTL point : std::span(points, count))
            LineTo(space, point);
    });
}

bool GpiBox(HPS hps, LONG control, const POINTL* corner, LONG roundX, LONG roundY)
{
    return Given(corner) && WithSpace(hps, [&](Space& space) {
        // Takes the corners in either order and includes both: from (10, 10) to (4, 2) the box is
        // {4, 2, 11, 11}.
        const Region box = RoundedBox(Spanning(space.attributes.pen.position, *corner), {roundX, roundY});
        // The path takes the whole box as area, whatever `control` says.
        if (Path* path = space.RecordingPath())
            path->closed.Unite(box);
        else
            DrawFigure(space, box, control);
    });
}

bool GpiPartialArc(HPS hps, const POINTL* center, FIXED multiplier, FIXED start, FIXED sweep)
{
    if (sweep < 0)
        return Fail(GraphicsError::InvalidArgument);
    return Given(center) && WithSpace(hps, [&](Space& space) {
        // The fixed values carry 16 bits of fraction, so 90 degrees arrive as 5898240. More than a
        // full turn is cut to 360.
        const double degrees = std::min(sweep / kFixedOne, kFullTurn);
        for (POINTL point :
            ArcPoints(*center, space.attributes.arc, multiplier / kFixedOne, start / kFixedOne, degrees))
            LineTo(space, point);
    });
}

bool WinFillRect(HPS hps, const RECTL* rectangle, LONG color)
{
    LockedSpace space(hps);
    if (!space || !Given(rectangle))
        return false;
    // CLR_DEFAULT means the background the space was made with, not the one in its attributes. For
    // a colour that is none, the error has been reported here.
    const std::optional<Pixel> pixel = space->Background(color);
    if (pixel)
        space->OpenCanvas().Fill(*rectangle, {*pixel});
    return pixel.has_value();
}

bool WinInvertRect(HPS hps, const RECTL* rectangle)
{
    return Given(rectangle)
        && WithSpace(hps, [&](Space& space) { space.OpenCanvas().Fill(*rectangle, {.inverts = true}); });
}

bool WinIntersectRect(LHANDLE, RECTL* result, const RECTL* first, const RECTL* second)
{
    if (!Given(result) || !Given(first) || !Given(second))
        return false;
    *result = first->Intersected(*second);
    // False with no error reported when the two do not meet; the empty result has been stored all
    // the same.
    return !result->IsEmpty();
}
