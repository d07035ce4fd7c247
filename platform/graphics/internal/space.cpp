/*
 * Keeps the state of a presentation space and derives from it what drawing needs: the clipped
 * rectangles, the font and the pixel values of colours. Rectangles and font are worked out on
 * first use and kept, and a setter that changes one of their inputs drops the kept result. Handles
 * lead to spaces through one shared table.
 */
#include "platform/graphics/internal/space.h"

#include "platform/graphics/internal/figures.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/immortal.h"

#include <utility>

namespace platform {

namespace {

HandleTable<Space>& Spaces()
{
    return Immortal<HandleTable<Space>>();
}

} // namespace

void Path::CloseFigure()
{
    // Clearing counts as much as uniting: LineTo takes an empty figure as the sign to begin with
    // the pen's position.
    closed.Unite(Polygon(figure));
    figure.clear();
}

Space::Space(Kind kind, DrawingTarget target, const DrawingDefaults& defaults)
    : m_kind(kind)
    , m_target(std::move(target))
    , m_defaultForeground(defaults.foreground & kRgbMask)
    , m_defaultBackground(defaults.background & kRgbMask)
    , m_fonts{{LCID_DEFAULT, FontChoice::Parse(defaults.font)}}
{
    attributes.foreground.pixel = m_defaultForeground;
    attributes.background.pixel = m_defaultBackground;
}

void Space::SetTarget(DrawingTarget target)
{
    m_target = std::move(target);
    m_visiblePartsKnown = false;
}

void Space::SetClip(Clipping clipping)
{
    m_clipping = std::move(clipping);
    m_visiblePartsKnown = false;
}

std::span<const RECTL> Space::VisibleParts()
{
    // Asks and marks in one step, so the work below is done once after a change of target or
    // clipping.
    if (std::exchange(m_visiblePartsKnown, true))
        return m_visibleParts;
    Region visible = m_target.visible;
    for (const auto* limit : {&m_clipping.path, &m_clipping.region}) {
        // The limits are in the space's coordinates and the target's area in the surface's, hence
        // the move by the origin.
        if (*limit)
            visible.Intersect((*limit)->Moved(m_target.origin));
    }
    if (visible.IsRectangle())
        m_visibleParts.assign(visible.IsEmpty() ? 0 : 1, visible.Bounds());
    else
        m_visibleParts = visible.Rectangles();
    return m_visibleParts;
}

std::optional<Pixel> Space::Resolve(LONG color, Pixel defaultColor) const
{
    const std::optional<Pixel> pixel = color == CLR_DEFAULT ? defaultColor : attributes.colors.Resolve(color);
    if (!pixel)
        Fail(GraphicsError::InvalidColor);
    return pixel;
}

Font& Space::CurrentFont()
{
    if (!m_font) {
        // An entry is there, since SelectFont admits only defined ids and none is ever taken out.
        FontChoice choice = m_fonts.at(m_lettering.lcid);
        const bool boxed = m_lettering.lcid != LCID_DEFAULT && m_lettering.box.cx != 0 && m_lettering.box.cy != 0;
        choice.em = boxed ? m_lettering.box : m_fonts.at(LCID_DEFAULT).em;
        m_font = Font::Get(choice);
    }
    return *m_font;
}

void Space::DefineFont(LONG lcid, const FontChoice& choice)
{
    m_fonts[lcid] = choice;
    // Dropped whichever id is defined, because other fonts may borrow the size of font 0.
    m_font.reset();
}

bool Space::SelectFont(LONG lcid)
{
    if (!m_fonts.contains(lcid))
        return Fail(GraphicsError::InvalidFontId);
    if (std::exchange(m_lettering.lcid, lcid) != lcid)
        m_font.reset();
    return true;
}

void Space::SetCharacterBox(SIZEL box)
{
    if (std::exchange(m_lettering.box, box) != box)
        m_font.reset();
}

LONG Space::Save()
{
    m_saved.push_back({attributes, m_clipping, m_lettering});
    return static_cast<LONG>(m_saved.size());
}

bool Space::Restore(LONG level)
{
    const auto count = static_cast<LONG>(m_saved.size());
    // With three levels saved, 3 and -1 both give index 2, and 0 gives -1, which fails.
    const LONG index = level < 0 ? count + level : level - 1;
    if (index < 0 || index >= count)
        return Fail(GraphicsError::InvalidArgument);
    const Saved& saved = m_saved[index];
    attributes = saved.attributes;
    // The setters, not plain assignments, so that the kept rectangles and font are dropped.
    SetClip(saved.clipping);
    SelectFont(saved.lettering.lcid);
    SetCharacterBox(saved.lettering.box);
    // Last, because `saved` refers into this vector. The restored level goes too, with those above
    // it.
    m_saved.resize(index);
    return true;
}

LockedSpace::LockedSpace(HPS hps)
    : m_space(FindSpace(hps))
{
}

HPS AddSpace(std::shared_ptr<Space> space)
{
    return Spaces().Add(std::move(space));
}

bool RemoveSpace(HPS hps)
{
    return Spaces().Remove(hps) || Fail(GraphicsError::InvalidSpace);
}

Space* FindSpace(HPS hps)
{
    Space* space = Spaces().Find(hps);
    if (!space)
        Fail(GraphicsError::InvalidSpace);
    return space;
}

} // namespace platform
