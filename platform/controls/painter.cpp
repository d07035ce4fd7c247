/*
 * Draws the parts of controls by breaking each shape into solid rectangles that end in Fill; only
 * the focus outline and the text use other drawing calls. Strip, WithoutStrip and Centered supply
 * the geometry, and since y grows upward, a row's top is its larger y. Bevels hand back the
 * rectangle left inside them, into which the caller then paints a face, well, mark or arrow.
 * Drawing and measuring text share TakeLine, so both consume a text line by line in the same way.
 */
#include "platform/controls/painter.h"

#include <algorithm>
#include <span>

namespace platform::painter {

namespace {

// DrawLines applies these to the block of lines as a whole and strips them before it draws a
// single line.
constexpr ULONG kVerticalFlags = DT_VCENTER | DT_BOTTOM;
constexpr LONG kUnbounded = 0x7FFF;

// Small pictures, from the top row down.
using Picture = std::span<const std::string_view>;

// clang-format off
constexpr std::string_view kCheckMark[] = {
    "      #",
    "     ##",
    "#   ###",
    "## ### ",
    "#####  ",
    " ###   ",
    "  #    ",
};

// s: shadow, d: dark, l: light, f: face, w: the well, #: the dot.
constexpr std::string_view kRadioButton[] = {
    "    ssss    ",
    "  ssddddss  ",
    " sddwwwwddl ",
    " sdwwwwwwfl ",
    "sdwww##wwwfl",
    "sdww####wwfl",
    "sdww####wwfl",
    "sdwww##wwwfl",
    " sdwwwwwwfl ",
    " sffwwwwffl ",
    "  llffffll  ",
    "    llll    ",
};
// clang-format on

// Paints the pixels that are marked with one key.
void Stencil(HPS hps, const RECTL& rect, Picture picture, char key, Rgb color)
{
    // The first row sets the width for the whole picture, so a picture needs at least one row and
    // rows of equal length.
    const RECTL box = Centered(rect, {static_cast<LONG>(picture[0].size()), static_cast<LONG>(picture.size())});
    LONG top = box.yTop;
    for (std::string_view row : picture) {
        for (std::size_t start = row.find(key); start != row.npos;) {
            // A run that reaches the end of its row gives npos, which is cut to the row's size. In
            // "#   ###" the runs are 0 to 1 and 4 to 7.
            const std::size_t end = std::min(row.find_first_not_of(key, start), row.size());
            Fill(hps, {box.xLeft + static_cast<LONG>(start), top - 1, box.xLeft + static_cast<LONG>(end), top}, color);
            start = row.find(key, end);
        }
        --top;
    }
}

// Two one-pixel rings, the second drawn one pixel further in, together make up kBevelWidth.
RECTL DoubleEdges(HPS hps, const RECTL& rect, Rgb outerTopLeft, Rgb outerBottomRight, Rgb topLeft, Rgb bottomRight)
{
    Edges(hps, rect, outerTopLeft, outerBottomRight);
    Edges(hps, rect.Inflated(-1, -1), topLeft, bottomRight);
    return rect.Inflated(-kBevelWidth, -kBevelWidth);
}

Rgb WellColor(State state)
{
    return state.disabled || state.pressed ? kFace : kLight;
}

Rgb MarkColor(State state)
{
    return state.disabled ? kShadow : kDark;
}

// Draws or measures the first line and takes it off the text.
void TakeLine(HPS hps, std::string_view& text, RECTL& rect, ULONG flags, Rgb color)
{
    // The rectangle goes in by address because DT_QUERYEXTENT writes the measured extent back into
    // it, which TextSize reads.
    const LONG used = WinDrawText(hps, static_cast<LONG>(text.size()), text.data(), &rect, color, kFace, flags);
    // When no character was used, the whole text is dropped; otherwise the loops in DrawLines and
    // TextSize would not end.
    text.remove_prefix(used > 0 ? std::min<std::size_t>(used, text.size()) : text.size());
}

void DrawLines(HPS hps, const RECTL& rect, std::string_view text, ULONG flags, Rgb color)
{
    const LONG lineHeight = LineHeight(hps);
    LONG top = rect.yTop;
    if (flags & kVerticalFlags) {
        // With a height of 40 and two lines of 12, 16 is spare: centred text starts 8 lower,
        // bottom text 16 lower. Text that is too tall makes this negative and starts above the
        // rectangle, where the clip in Text cuts it.
        const LONG spare = rect.Height() - TextSize(hps, text, flags, rect.Width()).cy;
        top -= flags & DT_VCENTER ? spare / 2 : spare;
    }
    // A last line that fits only in part is still drawn, and Text clips it.
    for (; !text.empty() && top > rect.yBottom; top -= lineHeight) {
        RECTL line{rect.xLeft, top - lineHeight, rect.xRight, top};
        TakeLine(hps, text, line, flags & ~kVerticalFlags, color);
    }
}

} // namespace

void Fill(HPS hps, const RECTL& rect, Rgb color)
{
    if (!rect.IsEmpty())
        WinFillRect(hps, &rect, color);
}

void Outline(HPS hps, const RECTL& rect, Rgb color)
{
    Edges(hps, rect, color, color);
}

// The lower and right strips come last, so the two corners they share with the upper and left ones
// take the bottomRight colour.
void Edges(HPS hps, const RECTL& rect, Rgb topLeft, Rgb bottomRight)
{
    Fill(hps, Strip(rect, Direction::Up, 1), topLeft);
    Fill(hps, Strip(rect, Direction::Left, 1), topLeft);
    Fill(hps, Strip(rect, Direction::Down, 1), bottomRight);
    Fill(hps, Strip(rect, Direction::Right, 1), bottomRight);
}

RECTL DrawBevel(HPS hps, const RECTL& rect, Bevel bevel)
{
    switch (bevel) {
    case Bevel::Raised: return DoubleEdges(hps, rect, kLight, kDark, kFace, kShadow);
    case Bevel::Sunken: return DoubleEdges(hps, rect, kShadow, kLight, kDark, kFace);
    case Bevel::Pressed: return DoubleEdges(hps, rect, kDark, kLight, kShadow, kFace);
    case Bevel::Etched: return DoubleEdges(hps, rect, kShadow, kLight, kLight, kShadow);
    case Bevel::ThinRaised: Edges(hps, rect, kLight, kShadow); break;
    case Bevel::ThinSunken: Edges(hps, rect, kShadow, kLight); break;
    }
    // Only the thin kinds get here; the others have returned the rectangle inside both rings.
    return rect.Inflated(-1, -1);
}

RECTL ButtonFace(HPS hps, const RECTL& rect, State state, Rgb face)
{
    const RECTL inside = DrawBevel(hps, rect, state.pressed ? Bevel::Pressed : Bevel::Raised);
    Fill(hps, inside, face);
    return state.pressed ? inside.Moved({1, -1}) : inside;
}

void FocusOutline(HPS hps, const RECTL& rect, Rgb color)
{
    if (rect.IsEmpty())
        return;
    SavedSpace saved(hps);
    const POINTL from = rect.Origin();
    // GpiBox includes its corner points while the rectangle excludes its right and top edges,
    // hence the 1 taken off each.
    const POINTL to{rect.xRight - 1, rect.yTop - 1};
    GpiSetColor(hps, color);
    GpiSetLineType(hps, LINETYPE_ALTERNATE);
    GpiMove(hps, &from);
    GpiBox(hps, DRO_OUTLINE, &to, 0, 0);
}

// Paints one-pixel lines parallel to the tip, from the tip inward. The side opposite the tip gets
// no edge of its own, which leaves the tab open there.
void Tab(HPS hps, const RECTL& rect, Direction direction, LONG cut, Rgb face)
{
    const bool upright = IsVertical(direction);
    const Direction litEnd = upright ? Direction::Left : Direction::Up;
    const Rgb tip = direction == Direction::Up || direction == Direction::Left ? kLight : kDark;
    for (LONG layer = 0; layer < (upright ? rect.Height() : rect.Width()); ++layer) {
        // With a cut of 2, the first lines are drawn in by 2, 1 and 0 pixels at both ends, which
        // slants the corners.
        const LONG inset = std::max(0, cut - layer);
        RECTL line = Strip(WithoutStrip(rect, direction, layer), direction, 1);
        line = upright ? line.Inflated(-inset, 0) : line.Inflated(0, -inset);
        Fill(hps, line, layer == 0 ? tip : face);
        if (layer == 0)
            continue;
        Fill(hps, Strip(line, litEnd, 1), kLight);
        // The dark pixel is laid over the outer half of this two-pixel strip, so the order of
        // these two fills matters.
        Fill(hps, Strip(line, Opposite(litEnd), 2), kShadow);
        Fill(hps, Strip(line, Opposite(litEnd), 1), kDark);
    }
}

void Arrow(HPS hps, const RECTL& rect, Direction direction, Rgb color)
{
    const bool upright = IsVertical(direction);
    const LONG along = upright ? rect.Height() : rect.Width();
    const LONG across = upright ? rect.Width() : rect.Height();
    // The arrow is 2 to 4 pixels long, even if the rectangle is smaller. Pointing up in 16 by 16,
    // min(14, 8) is cut to 4 and the base is 7 wide; in 5 by 5 it is 2 long and 3 wide.
    const LONG length = std::clamp(std::min(along - 2, across / 2), 2, 4);
    const LONG base = 2 * length - 1;
    const RECTL box = Centered(rect, upright ? SIZEL{base, length} : SIZEL{length, base});
    for (LONG layer = 0; layer < length; ++layer) {
        const RECTL line = Strip(WithoutStrip(box, direction, layer), direction, 1);
        // Each line is two pixels wider than the one before, so a length of 4 gives widths of 1,
        // 3, 5 and 7.
        const LONG inset = length - 1 - layer;
        Fill(hps, upright ? line.Inflated(-inset, 0) : line.Inflated(0, -inset), color);
    }
}

void ArrowButton(HPS hps, const RECTL& rect, Direction direction, State state)
{
    const RECTL inside = ButtonFace(hps, rect, state);
    // The light copy, one pixel right and down, goes first so that the arrow itself covers all but
    // a thin rim of it.
    if (state.disabled)
        Arrow(hps, inside.Moved({1, -1}), direction, kLight);
    Arrow(hps, inside, direction, MarkColor(state));
}

void CheckMark(HPS hps, const RECTL& rect, Rgb color)
{
    Stencil(hps, rect, kCheckMark, '#', color);
}

void CheckBox(HPS hps, const RECTL& rect, State state)
{
    // The bevel takes 2 of the 13 pixels on each side and leaves a well of 9, in which the 7-pixel
    // mark has a margin of 1.
    const RECTL well = DrawBevel(hps, Centered(rect, {kCheckSize, kCheckSize}), Bevel::Sunken);
    Fill(hps, well, WellColor(state));
    if (state.checked)
        CheckMark(hps, well, MarkColor(state));
}

void RadioButton(HPS hps, const RECTL& rect, State state)
{
    // An unchecked dot is painted in the well's colour, as its pixels belong to no other layer and
    // would otherwise keep what was there before.
    const Rgb dot = state.checked ? MarkColor(state) : WellColor(state);
    const std::pair<char, Rgb> layers[] = {
        {'s', kShadow}, {'d', kDark}, {'l', kLight}, {'f', kFace}, {'w', WellColor(state)}, {'#', dot}};
    for (auto [key, color] : layers)
        Stencil(hps, rect, kRadioButton, key, color);
}

void Text(HPS hps, const RECTL& rect, std::string_view text, ULONG flags, Rgb color, State state)
{
    // Saved before the clip is narrowed, which would otherwise also limit what is drawn later.
    SavedSpace saved(hps);
    GpiIntersectClipRectangle(hps, &rect);
    if (state.disabled)
        DrawLines(hps, rect.Moved({1, -1}), text, flags, kLight);
    DrawLines(hps, rect, text, flags, state.disabled ? kShadow : color);
}

SIZEL TextSize(HPS hps, std::string_view text, ULONG flags, LONG width)
{
    const LONG lineHeight = LineHeight(hps);
    SIZEL size;
    while (!text.empty()) {
        // Without word breaks the line gets a width so large that it does not limit the
        // measurement.
        RECTL line{0, 0, flags & DT_WORDBREAK ? width : kUnbounded, lineHeight};
        TakeLine(hps, text, line, (flags & (DT_MNEMONIC | DT_WORDBREAK)) | DT_QUERYEXTENT, kDark);
        size = {std::max(size.cx, line.Width()), size.cy + lineHeight};
    }
    return size;
}

LONG LineHeight(HPS hps)
{
    POINTL box[TXTBOX_BOTTOMLEFT + 1];
    GpiQueryTextBox(hps, 1, " ", TXTBOX_BOTTOMLEFT + 1, box);
    // At least 1, so that each line's rectangle has some height and DrawLines moves down.
    return std::max(1, box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y);
}

// The depth is limited to the rectangle, so a strip deeper than that is the whole of it.
RECTL Strip(const RECTL& rect, Direction side, LONG depth)
{
    RECTL strip = rect;
    switch (side) {
    case Direction::Up: strip.yBottom = std::max(rect.yBottom, rect.yTop - depth); break;
    case Direction::Down: strip.yTop = std::min(rect.yTop, rect.yBottom + depth); break;
    case Direction::Left: strip.xRight = std::min(rect.xRight, rect.xLeft + depth); break;
    case Direction::Right: strip.xLeft = std::max(rect.xLeft, rect.xRight - depth); break;
    }
    return strip;
}

// Unlike Strip, this does not limit the depth; the loops in Tab and Arrow keep it below the
// rectangle's extent.
RECTL WithoutStrip(const RECTL& rect, Direction side, LONG depth)
{
    RECTL rest = rect;
    switch (side) {
    case Direction::Up: rest.yTop -= depth; break;
    case Direction::Down: rest.yBottom += depth; break;
    case Direction::Left: rest.xLeft += depth; break;
    case Direction::Right: rest.xRight -= depth; break;
    }
    return rest;
}

RECTL Centered(const RECTL& rect, SIZEL size)
{
    // An odd spare pixel goes to the right or top: 7 in a width of 10 leaves 1 and 2. A size too
    // large sticks out on both sides.
    return RECTL::At(rect.Origin() + POINTL{(rect.Width() - size.cx) / 2, (rect.Height() - size.cy) / 2}, size);
}

Direction Opposite(Direction direction)
{
    if (IsVertical(direction))
        return direction == Direction::Up ? Direction::Down : Direction::Up;
    return direction == Direction::Left ? Direction::Right : Direction::Left;
}

} // namespace platform::painter
