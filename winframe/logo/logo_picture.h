// One picture of the logo: the letters R and Y, solid, turned about their vertical axis, with a shadow.
#pragma once

#include "winframe/drawing/memory_space.h"

#include <optional>

inline constexpr LONG kLogoBitmapDepth = 4;

// Halves go away from zero.
LONG RyRound(double value);

class CRyLogoPicture {
public:
    explicit CRyLogoPicture(HAB anchorBlock);

    HPS Space() const { return m_space; }
    SIZEL Size() const { return m_size; }

    void SetSize(SIZEL size);
    void SetBackground(LONG rgb);
    void SetShadowPhase(LONG phase) { m_shadowPhase = phase; }

    // In degrees. Draws nothing when the letters would be as wide as they already are.
    void DrawPicture(LONG angle);

private:
    CRyMemorySpace m_space;
    CRyBitmap m_bitmap;
    SIZEL m_size;
    LONG m_shadowPhase = -75;
    std::optional<LONG> m_lastWidth;
};
