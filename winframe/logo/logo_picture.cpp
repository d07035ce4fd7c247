#include "winframe/logo/logo_picture.h"

#include "winframe/drawing/colors.h"
#include "winframe/drawing/fonts.h"

#include <cmath>

namespace {

constexpr double kFullTurn = 6.2831853;
constexpr double kDegrees = 360.0;

// Entries of the colour table.
constexpr LONG kSideColor = 9;
constexpr LONG kBackgroundColor = 10;
constexpr LONG kShadowColor = 11;
constexpr LONG kBlueFace = 12;
constexpr LONG kBlackFace = 15;
constexpr LONG kTableSize = 16;

constexpr LONG kSideRgb = 0xB91AFF;
constexpr LONG kBlueRgb = 0x0800AA;
constexpr LONG kBlackRgb = 0x000000;
constexpr ULONG kShadowPercent = 75;

constexpr LONG kWidthPercent = 90;
constexpr LONG kHeightPerDepth = 15;

// Where a letter stands and how large its character box is, in a picture of kDesignSize.
struct SLetter {
    char character;
    POINTL position;
    SIZEL box;
};

constexpr SIZEL kDesignSize{490, 624};
constexpr SLetter kLetters[] = {{'R', {-15, 60}, {650, 800}}, {'Y', {145, 220}, {365, 470}}};

struct SSolidColors {
    LONG front;
    LONG back;
    LONG sides;
};

void SetFont(HPS space)
{
    RyCreateLogFonts(space);
    RySetCharSet(space, kFontTimes);
    GpiSetCharMode(space, CM_MODE3);
}

// Both letters, flat, around `x`. A negative width mirrors them.
void DrawChars(HPS space, LONG x, LONG y, SIZEL size)
{
    const LONG width = size.cx != 0 ? size.cx : 1;
    const LONG left = x + 100 * width / 1024 - width / 2;
    for (const SLetter& letter : kLetters) {
        const LONG boxWidth = letter.box.cx * width / kDesignSize.cx;
        const SIZEF box{
            MAKEFIXED(boxWidth != 0 ? boxWidth : 1, 0), MAKEFIXED(letter.box.cy * size.cy / kDesignSize.cy, 0)};
        const POINTL position{
            left + letter.position.x * width / kDesignSize.cx, y + letter.position.y * size.cy / kDesignSize.cy};
        GpiSetCharBox(space, &box);
        GpiCharStringAt(space, &position, 1, &letter.character);
    }
}

// A stack of flat letters, one for each pixel from the back to the front.
void DrawChar3D(HPS space, LONG backX, LONG frontX, LONG y, SIZEL size, const SSolidColors& colors)
{
    GpiSetColor(space, colors.back);
    DrawChars(space, backX, y, size);
    GpiSetColor(space, colors.sides);
    const LONG direction = frontX > backX ? 1 : -1;
    for (LONG layer = 1; layer < std::abs(frontX - backX); ++layer)
        DrawChars(space, backX + layer * direction, y, size);
    GpiSetColor(space, colors.front);
    DrawChars(space, frontX, y, size);
}

} // namespace

LONG RyRound(double value)
{
    return static_cast<LONG>(std::lround(value));
}

CRyLogoPicture::CRyLogoPicture(HAB anchorBlock)
    : m_space(anchorBlock)
{
    SetFont(m_space);
}

void CRyLogoPicture::SetSize(SIZEL size)
{
    m_size = size;
    m_bitmap = CRyBitmap(m_space, size, kLogoBitmapDepth);
    GpiSetBitmap(m_space, m_bitmap);
    m_lastWidth.reset();
}

void CRyLogoPicture::SetBackground(LONG rgb)
{
    LONG table[kTableSize] = {};
    GpiQueryLogColorTable(m_space, 0, 0, kTableSize, table);
    table[kSideColor] = kSideRgb;
    table[kBackgroundColor] = rgb;
    table[kShadowColor] = static_cast<LONG>(RyScaleRgb(static_cast<ULONG>(rgb), kShadowPercent));
    table[kBlueFace] = kBlueRgb;
    table[kBlackFace] = kBlackRgb;
    GpiCreateLogColorTable(m_space, 0, LCOLF_CONSECRGB, 0, kTableSize, table);
    m_lastWidth.reset();
}

void CRyLogoPicture::DrawPicture(LONG angle)
{
    const LONG fullWidth = m_size.cx * kWidthPercent / 100;
    const double turn = angle * kFullTurn / kDegrees;
    const LONG width = RyRound(fullWidth * std::cos(turn));
    if (std::exchange(m_lastWidth, width) == width)
        return;

    const platform::SavedSpace saved(m_space);
    const RECTL whole = RECTL::At({}, m_size);
    WinFillRect(m_space, &whole, kBackgroundColor);

    // Seen from behind, the faces change places.
    const LONG facing = width >= 0 ? 1 : -1;
    const LONG depth = m_size.cy / kHeightPerDepth;
    const LONG axis = m_size.cx / 2 - depth / 2;

    const double shadowTurn = (angle * kFullTurn + m_shadowPhase) / kDegrees;
    const LONG shadowX = axis + 2 * depth;
    const LONG shadowReach = facing * RyRound(depth * std::sin(shadowTurn) / 2.0);
    DrawChar3D(m_space, shadowX + shadowReach, shadowX - shadowReach, -depth,
        {RyRound(fullWidth * std::cos(shadowTurn)), m_size.cy}, {kShadowColor, kShadowColor, kShadowColor});

    const LONG x = axis - depth;
    const LONG reach = facing * RyRound(depth * std::sin(turn) / 2.0);
    DrawChar3D(m_space, x + reach, x - reach, 0, {width, m_size.cy},
        facing > 0 ? SSolidColors{kBlackFace, kBlueFace, kSideColor} : SSolidColors{kBlueFace, kBlackFace, kSideColor});
}
