// The arithmetic of a dialog that is larger than its window. Needs no window.
#pragma once

#include "platform/graphics/geometry.h"
#include "winframe/secondary/layout_rules.h"

#include <optional>

// What remains of `area` for the dialog once the scroll bars it needs have been taken off at the right and bottom.
RECTL RyVisibleArea(const RECTL& area, SIZEL dialog, SIZEL bars);

// One scroll bar's state. The position counts from the left or from the top.
struct SScrollAxis {
    LONG position = 0;
    LONG maximum = 0;

    bool IsNeeded() const { return maximum > 0; }
    void SetPosition(LONG wanted) { position = std::clamp(wanted, 0, maximum); }
    void Fit(LONG visible, LONG content);
};

// A change of the dialog's offset along one axis, or the offset itself.
struct SScrollStep {
    LONG amount = 0;
    bool absolute = false;

    bool operator==(const SScrollStep&) const = default;
};

struct SRevealAxis {
    SLayoutSpan control;               // in the dialog
    std::optional<SLayoutSpan> cursor; // the text cursor, in the control
    bool narrowCursor = false;
    LONG offset = 0;
    LONG view = 0;

    bool IsInView() const { return control.start + offset >= 0 && control.start + offset + control.length <= view; }
};

// The step that brings a control into view or, when it is too large for that, its text cursor.
SScrollStep RyRevealHorizontally(const SRevealAxis& axis);
SScrollStep RyRevealVertically(const SRevealAxis& axis);
