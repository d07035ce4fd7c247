/*
 * Works out which scroll bars a dialog needs and how far it must scroll to show a control. The two
 * reveal functions first try the control as a whole and turn to its text cursor only if it is
 * larger than the view. They differ in when a narrow or a large cursor is centred. The result is
 * either a change of the dialog's offset or, if marked absolute, the new offset itself.
 */
#include "winframe/secondary/scroll_rules.h"

namespace {

// Scrolls the span just into view, and then further by the slack.
SScrollStep Nudge(const SRevealAxis& axis, SLayoutSpan span, LONG slack)
{
    const LONG before = span.start + axis.offset;
    const LONG after = axis.view - before - span.length;
    // With a view of 100, an offset of 0 and a slack of 50, a span of 10 at 120 has -30 left
    // behind it and gives -80, which puts it at 40.
    if (after < 0)
        return {after - slack};
    return {before < 0 ? slack - before : 0};
}

SScrollStep Centre(const SRevealAxis& axis, SLayoutSpan span)
{
    // A span of 200 at 30 in a view of 100 gives the offset -80, so equal parts stick out at both
    // ends.
    return {(axis.view - span.length) / 2 - span.start, true};
}

// Nothing for a control that is too large and has a text cursor to go by.
std::optional<SScrollStep> RevealControl(const SRevealAxis& axis)
{
    if (axis.control.length <= axis.view)
        return Nudge(axis, axis.control, 0);
    if (!axis.cursor)
        return Centre(axis, axis.control);
    return std::nullopt;
}

SLayoutSpan CursorInDialog(const SRevealAxis& axis)
{
    return {axis.control.start + axis.cursor->start, axis.cursor->length};
}

} // namespace

RECTL RyVisibleArea(const RECTL& area, SIZEL dialog, SIZEL bars)
{
    bool vertical = area.Height() < dialog.cy;
    const bool horizontal = area.Width() - (vertical ? bars.cx : 0) < dialog.cx;
    // A horizontal bar takes height, which can make the vertical one necessary after all.
    vertical |= horizontal && area.Height() - bars.cy < dialog.cy;

    RECTL visible = area;
    if (vertical)
        visible.xRight = std::max(area.xLeft, area.xRight - bars.cx);
    if (horizontal)
        visible.yBottom = std::min(area.yTop, area.yBottom + bars.cy);
    return visible;
}

void SScrollAxis::Fit(LONG visible, LONG content)
{
    maximum = std::max(content - visible, 0);
    // Setting the same position again clamps it to the new maximum.
    SetPosition(position);
}

SScrollStep RyRevealHorizontally(const SRevealAxis& axis)
{
    if (const auto step = RevealControl(axis))
        return *step;

    // The cursor is present here, since RevealControl returns nothing only if there is one.
    const SLayoutSpan cursor = CursorInDialog(axis);
    if (axis.narrowCursor)
        return cursor.length > axis.view ? Centre(axis, cursor) : Nudge(axis, cursor, axis.view / 2);
    return cursor.length >= axis.view ? Centre(axis, axis.control) : Nudge(axis, cursor, 0);
}

SScrollStep RyRevealVertically(const SRevealAxis& axis)
{
    if (const auto step = RevealControl(axis))
        return *step;

    const SLayoutSpan cursor = CursorInDialog(axis);
    if (!axis.narrowCursor)
        return Nudge(axis, cursor, 0);
    return cursor.length + axis.control.start > axis.view ? Centre(axis, cursor) : Nudge(axis, cursor, axis.view / 2);
}
