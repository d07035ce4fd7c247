// A presentation space: where it draws, and with what.
#pragma once

#include "platform/graphics/colors.h"
#include "platform/graphics/internal/color_table.h"
#include "platform/graphics/internal/drawing_lock.h"
#include "platform/graphics/internal/font.h"

#include <map>

namespace platform {

struct Color {
    LONG value = CLR_DEFAULT; // as it was set
    Pixel pixel = 0;
};

struct Pen {
    POINTL position;
    std::optional<POINTL> figureStart; // set while lines go on from one another
};

// What may be changed freely.
struct Attributes {
    ColorTable colors;
    Color foreground;
    Color background;
    bool inverts = false;
    bool dotted = false;
    Pattern pattern = kSolid;
    POINTL patternOrigin;
    ARCPARAMS arc;
    Pen pen;

    Brush FillBrush() const { return {foreground.pixel, inverts, pattern, patternOrigin}; }
    Brush LineBrush() const { return {foreground.pixel, inverts, dotted ? kHalftone : kSolid}; }
};

// In the space's coordinates; nothing for no limit.
struct Clipping {
    HRGN handle = NULLHANDLE;
    std::optional<Region> region;
    std::optional<Region> path;
};

struct Path {
    bool recording = true;
    Region closed;
    std::vector<POINTL> figure;

    void CloseFigure();
};

class Space {
public:
    enum class Kind { Window, Memory };

    Space(Kind kind, DrawingTarget target, const DrawingDefaults& defaults);

    Kind GetKind() const { return m_kind; }
    const DrawingTarget& Target() const { return m_target; }
    void SetTarget(DrawingTarget target);

    const Clipping& Clip() const { return m_clipping; }
    void SetClip(Clipping clipping);
    // What can be drawn on, in the surface's coordinates.
    std::span<const RECTL> VisibleParts();
    Canvas OpenCanvas() { return {m_target.surface.get(), m_target.origin, VisibleParts()}; }

    // A colour that is none fails the call.
    std::optional<Pixel> Foreground(LONG color) const { return Resolve(color, m_defaultForeground); }
    std::optional<Pixel> Background(LONG color) const { return Resolve(color, m_defaultBackground); }

    Font& CurrentFont();
    void DefineFont(LONG lcid, const FontChoice& choice);
    bool SelectFont(LONG lcid);
    void SetCharacterBox(SIZEL box);

    Path* RecordingPath() { return path && path->recording ? &*path : nullptr; }

    LONG Save();
    bool Restore(LONG level);

    Attributes attributes;
    std::optional<Path> path;
    HDC device = NULLHANDLE;
    HBITMAP bitmap = NULLHANDLE;

private:
    struct Lettering {
        LONG lcid = LCID_DEFAULT;
        SIZEL box; // empty: the size of font 0
    };

    struct Saved {
        Attributes attributes;
        Clipping clipping;
        Lettering lettering;
    };

    std::optional<Pixel> Resolve(LONG color, Pixel defaultColor) const;

    Kind m_kind;
    DrawingTarget m_target;
    Pixel m_defaultForeground;
    Pixel m_defaultBackground;
    Clipping m_clipping;
    Lettering m_lettering;
    std::map<LONG, FontChoice> m_fonts;
    std::vector<Saved> m_saved;

    // Worked out when they are needed.
    std::vector<RECTL> m_visibleParts;
    bool m_visiblePartsKnown = false;
    std::shared_ptr<Font> m_font;
};

// Holds the drawing lock for one call. False, with the error reported, for a handle that is no space.
class LockedSpace {
public:
    explicit LockedSpace(HPS hps);

    explicit operator bool() const { return m_space; }
    Space* operator->() const { return m_space; }
    Space& operator*() const { return *m_space; }

private:
    DrawingLock m_lock;
    Space* m_space;
};

// For a call that cannot fail once it has its space.
template <typename Action>
bool WithSpace(HPS hps, Action action)
{
    LockedSpace space(hps);
    if (space)
        action(*space);
    return static_cast<bool>(space);
}

// Under the drawing lock.
HPS AddSpace(std::shared_ptr<Space> space);
bool RemoveSpace(HPS hps);
Space* FindSpace(HPS hps);

// For the pointer arguments of a call.
inline bool Given(const void* argument)
{
    return argument || Fail(GraphicsError::InvalidArgument);
}

inline bool Given(LONG count, const void* items)
{
    return count == 0 || (count > 0 && items) || Fail(GraphicsError::InvalidArgument);
}

} // namespace platform
