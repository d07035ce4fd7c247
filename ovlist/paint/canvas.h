// The shapes that a list is made of. Each keeps within the clip rectangle it is given.
#pragma once

#include "ovlist/markup/attributes.h"
#include "platform/graphics/gpi.h"

namespace ovlist {

// Scales each part of an RGB colour. Parts that are 0 get a start, so that pure colours can be lightened too.
LONG CalcColor(LONG rgb, LONG percent);

// Clips a space for as long as a scope lasts, and takes back whatever else is set on it meanwhile.
class ClipScope {
public:
    ClipScope(HPS hps, const RECTL& clip)
        : m_saved(hps)
    {
        GpiIntersectClipRectangle(hps, &clip);
    }

private:
    platform::SavedSpace m_saved;
};

enum class Relief { Raised, Pressed };
enum class Pointing { Down, Up };

class Canvas {
public:
    explicit Canvas(HPS hps);

    HPS Space() const { return m_hps; }

    // kNoColor until one has been set.
    LONG ForeColor() const { return m_foreground; }
    LONG BackColor() const { return m_background; }
    void SetForeColor(LONG color);
    void SetBackColor(LONG color);

    void FillBox(const RECTL& box, const RECTL& clip, LONG color);
    void FillPattern(const RECTL& clip, ULONG pattern, POINTL reference);
    void DrawOutFrame(const RECTL& window, LONG background);
    void DrawButton(const RECTL& box, const RECTL& clip, LONG background, Relief relief);
    void DrawTriangle(POINTL origin, LONG size, const RECTL& clip, LONG background, Pointing pointing);
    void DrawPointer(POINTL origin, const RECTL& clip, HPOINTER pointer);
    void DrawBitmap(const RECTL& box, const RECTL& clip, HBITMAP bitmap);
    void CharStringPosAtLong(POINTL position, const RECTL& clip, std::string_view text);

    // The frames of the OVLK_* kinds, inverted, so that drawing them again takes them away.
    void EmphasisBox(const RECTL& box, const RECTL& clip, ULONG kinds, LONG charHeight);

private:
    void HLine(POINTL start, LONG length, const RECTL& clip, LONG color);
    void VLine(POINTL start, LONG length, const RECTL& clip, LONG color);
    void DrawEdges(const RECTL& box, const RECTL& clip, LONG upperLeft, LONG lowerRight);
    void DrawLine(POINTL from, POINTL to, LONG color);
    void DrawFrame(const RECTL& box, LONG lineType, LONG rounding);

    HPS m_hps;
    LONG m_foreground = kNoColor;
    LONG m_background = kNoColor;
};

inline constexpr LONG kGridColor = 0xCCCCCC;

// The longest text that is handed to the graphics calls at once.
inline constexpr std::size_t kTextPiece = 512;

} // namespace ovlist
