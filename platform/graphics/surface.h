// For the window layer: the pixels of a top-level window, and presentation spaces that draw on them.
//
// One process-wide drawing lock guards all surfaces, spaces, bitmaps and fonts. Every call of this folder takes it by
// itself and waits for nothing else, so callers may hold locks of their own: the drawing lock comes after those.
#pragma once

#include "platform/graphics/handles.h"
#include "platform/graphics/image.h"
#include "platform/graphics/region.h"

#include <functional>
#include <span>
#include <string>

namespace platform {

class Surface {
public:
    // `onDamage` runs when drawing first touches a surface that had no damage: on the drawing thread and under the
    // drawing lock, so it may set a flag or wake a thread, but neither draws nor takes the window layer's lock.
    explicit Surface(SIZEL size, std::function<void()> onDamage = {});
    explicit Surface(Image image);

    SIZEL Size() const;
    Pixel PixelAt(POINTL point) const;

    // The lower left part keeps its pixels; new ones have the dialog background. All of the surface is damaged.
    void Resize(SIZEL size);

    // Fills `destination` with the pixels that lie at `destination` moved back by `offset`.
    void Scroll(const Region& destination, POINTL offset);

    // Inverts the pixels of `area`; with `Halftone`, every other one. Doing it again restores them. For cursors.
    enum class Inversion { Solid, Halftone };
    void Invert(const Region& area, Inversion inversion);

    // Hands over the pixels and what changed in them, under the drawing lock, and forgets the damage. Does nothing
    // without damage. Made for `Display::Present`.
    void Flush(const std::function<void(const Image& pixels, std::span<const RECTL> damage)>& present);

private:
    friend class Canvas;

    void AddDamage(const RECTL& area);

    Image m_image;
    std::vector<RECTL> m_damage;
    std::function<void()> m_onDamage;
};

struct DrawingTarget {
    std::shared_ptr<Surface> surface; // null: nothing is drawn, but text can be measured
    POINTL origin;                    // where the space's (0, 0) lies on the surface
    Region visible;                   // what may be drawn on, in the surface's coordinates
};

// What a new space draws with, and what CLR_DEFAULT and font id 0 stand for.
struct DrawingDefaults {
    std::string font; // "size.face.attributes"; empty or unusable for kSystemFont
    Pixel foreground = 0x000000;
    Pixel background = 0xFFFFFF;
};

// The space starts in colour-table mode. GpiDestroyPS ends it.
HPS CreateWindowSpace(DrawingTarget target, const DrawingDefaults& defaults = {});

// For a window that was moved, covered, hidden or destroyed while its space is in use.
bool RetargetWindowSpace(HPS hps, DrawingTarget target);

} // namespace platform
