/*
 * Measures and draws text with glyph masks that Cairo renders on demand. Font::Get hands out
 * shared fonts from a small cache; each font then remembers the advance and mask of a character at
 * first use, so Draw mostly stamps ready masks while moving a pen. Heights count upwards from the
 * baseline, against Cairo's downward y, and InkArea and Render convert between the two. Neither
 * cache has a lock of its own, so calls must be serialised by the caller, even those that only
 * measure.
 */
#include "platform/graphics/internal/font.h"

#include "platform/graphics/internal/cairo_objects.h"
#include "platform/graphics/internal/limits.h"
#include "platform/kernel/code_page.h"
#include "platform/kernel/immortal.h"

#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr LONG kMaxEm = 512;
constexpr std::size_t kCachedFonts = 24;

// Its letters occur about as often as in running text.
constexpr std::string_view kAverageText = "the line is open and the data are on their way";

// What Cairo draws for a character: control characters are blanks, or nothing.
std::string HostTextOf(char character)
{
    if (character == '\0' || character == '\r' || character == '\n')
        return "";
    // The test uses the Unicode value because a plain char above 127 can be negative and would
    // pass for a control character.
    return ToUnicode(character) < U' ' || character == '\x7F' ? " " : ToUtf8({&character, 1});
}

// The caller owns the result. Cairo's scaled font keeps what it needs of the face and the options,
// so both may be released here.
cairo_scaled_font_t* OpenFont(const FontChoice& choice)
{
    const CairoFontFace face(cairo_toy_font_face_create(choice.face->hostFamily,
        choice.selection & FATTR_SEL_ITALIC ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        choice.selection & FATTR_SEL_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL));
    const CairoFontOptions options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);

    cairo_matrix_t scale;
    cairo_matrix_t identity;
    cairo_matrix_init_scale(&scale, choice.em.cx, choice.em.cy);
    cairo_matrix_init_identity(&identity);
    return cairo_scaled_font_create(face.get(), &scale, &identity, options.get());
}

// The pixels that the ink may touch, around the character's point.
RECTL InkArea(const cairo_text_extents_t& ink)
{
    // Both lower edges round down and both upper edges round up, as minus the floor of the negated
    // value. A y_bearing of -9.5 with height 12 gives rows from -3 up to 10.
    const auto down = [](double value) { return static_cast<LONG>(std::floor(value)); };
    return {down(ink.x_bearing), down(-ink.y_bearing - ink.height), -down(-ink.x_bearing - ink.width),
        -down(ink.y_bearing)};
}

void CopyName(char (&field)[FACESIZE], const char* name)
{
    // string_view::copy adds no terminator, so the field must be zeroed beforehand; the last byte
    // is left alone for it.
    std::string_view(name).copy(field, FACESIZE - 1);
}

} // namespace

// choice.face must not be null. Fonts that fall out of the cache live on while someone still holds
// them.
std::shared_ptr<Font> Font::Get(const FontChoice& choice)
{
    // The most recently used come first.
    auto& cache = Immortal<std::vector<std::shared_ptr<Font>>>();

    // Folding in the face's own flags lets "Helv Bold" with and without an extra bold attribute
    // share one entry. The em may be negative, so it is clamped on both sides, which also bounds
    // the glyph bitmaps.
    const FontChoice wanted{choice.face, static_cast<USHORT>(choice.selection | choice.face->selection),
        {std::clamp(choice.em.cx, -kMaxEm, kMaxEm), std::clamp(choice.em.cy, -kMaxEm, kMaxEm)}};
    auto found = std::find_if(cache.begin(), cache.end(), [&](const auto& font) { return font->m_choice == wanted; });
    if (found == cache.end()) {
        // Makes room by dropping the last entry, the one unused for longest, if the cache is full.
        // This can invalidate `found`, which the insertion sets anew.
        cache.resize(std::min(cache.size(), kCachedFonts - 1));
        found = cache.insert(cache.end(), std::make_shared<Font>(wanted));
    }
    // Moves the font to the front and keeps the order of the others.
    std::rotate(cache.begin(), found, found + 1);
    return cache.front();
}

Font::Font(const FontChoice& choice)
    : m_choice(choice)
    , m_font(OpenFont(choice), cairo_scaled_font_destroy)
{
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(m_font.get(), &extents);
    // Extents may come out negative for a negative em, hence the absolute values; rounding up
    // keeps part of a pixel from being lost.
    m_ascent = static_cast<LONG>(std::ceil(std::abs(extents.ascent)));
    m_descent = static_cast<LONG>(std::ceil(std::abs(extents.descent)));
}

// Not const, because measuring the sample characters fills the advance and glyph caches.
FONTMETRICS Font::Metrics()
{
    constexpr auto kAverageCount = static_cast<LONG>(kAverageText.size());
    constexpr LONG kTenthsOfPointPerInch = 720;
    const LONG em = std::abs(m_choice.em.cy);

    FONTMETRICS metrics;
    CopyName(metrics.szFamilyname, m_choice.face->family);
    CopyName(metrics.szFacename, m_choice.face->name);
    metrics.usCodePage = kCodePage;
    metrics.lEmHeight = em;
    metrics.lXHeight = GlyphOf('x').area.yTop;
    metrics.lMaxAscender = m_ascent;
    metrics.lMaxDescender = m_descent;
    metrics.lLowerCaseAscent = GlyphOf('d').area.yTop;
    metrics.lLowerCaseDescent = m_descent;
    metrics.lInternalLeading = std::max(0, LineHeight() - em);
    // Rounded up, so that a narrow font does not report an average of 0.
    metrics.lAveCharWidth = (std::abs(Width(kAverageText)) + kAverageCount - 1) / kAverageCount;
    metrics.lMaxCharInc = std::max(std::abs(Advance('W')), std::abs(Advance('@')));
    metrics.lMaxBaselineExt = LineHeight();
    metrics.sXDeviceRes = metrics.sYDeviceRes = kDotsPerInch;
    // Tenths of a point, rounded to whole points: 13 pixels give 97, then 100, which undoes the
    // rounding of 10 points to 13 pixels in FontChoice::Parse.
    metrics.sNominalPointSize = static_cast<SHORT>((em * kTenthsOfPointPerInch / kDotsPerInch + 5) / 10 * 10);
    metrics.fsType = m_choice.face->type;
    metrics.fsDefn = FM_DEFN_OUTLINE | FM_DEFN_IFI | FM_DEFN_GENERIC;
    metrics.fsSelection = m_choice.selection;
    // The position in AllFaces counted from 1; the face must point into that array.
    metrics.lMatch = static_cast<LONG>(m_choice.face - AllFaces().data()) + 1;
    return metrics;
}

void Font::Prepare(std::string_view characters)
{
    for (char character : characters) {
        Advance(character);
        GlyphOf(character);
    }
}

LONG Font::Advance(char character)
{
    // The cast to BYTE keeps characters above 127 from becoming negative indexes.
    std::optional<SHORT>& advance = m_advances[static_cast<BYTE>(character)];
    if (!advance)
        advance = static_cast<SHORT>(MeasureAdvance(character));
    return *advance;
}

LONG Font::Width(std::string_view text)
{
    // Summed in 64 bits and clamped at the end, so very long text cannot overflow.
    std::int64_t width = 0;
    for (char character : text)
        width += Advance(character);
    return static_cast<LONG>(std::clamp<std::int64_t>(width, -kMaxCoordinate, kMaxCoordinate));
}

POINTL Font::Draw(Canvas& canvas, POINTL start, std::string_view text, Pixel color)
{
    POINTL pen = start;
    for (char character : text) {
        canvas.Stamp(GlyphOf(character), pen, color);
        // Clamped at each step, so the pen stays within the coordinate range however long the text
        // is.
        pen.x = std::clamp(pen.x + Advance(character), -kMaxCoordinate, kMaxCoordinate);
    }
    if (m_choice.selection & FATTR_SEL_UNDERSCORE)
        canvas.Fill(UnderscoreOf(start, pen.x - start.x), {color});
    if (m_choice.selection & FATTR_SEL_STRIKEOUT)
        canvas.Fill(Bar(start, pen.x - start.x, m_choice.em.cy * 3 / 10), {color});
    return pen;
}

RECTL Font::UnderscoreOf(POINTL start, LONG width) const
{
    return Bar(start, width, -std::min(2, m_descent));
}

// `height` is the bar's top row relative to the baseline, and further thickness grows downwards.
// With an em of 32 a strikeout has height 9 and thickness 2, so it covers rows 8 and 9 above the
// baseline. A negative width, from a mirrored font, extends to the left.
RECTL Font::Bar(POINTL start, LONG width, LONG height) const
{
    const LONG thickness = std::max(1, m_choice.em.cy / 16);
    const LONG top = start.y + height + 1;
    return {start.x + std::min(0, width), top - thickness, start.x + std::max(0, width), top};
}

const Mask& Font::GlyphOf(char character)
{
    // An empty mask is stored too, so blanks are not rendered again. Each mask has its own
    // allocation, and returned references stay valid as long as the font.
    std::unique_ptr<Mask>& glyph = m_glyphs[static_cast<BYTE>(character)];
    if (!glyph)
        glyph = std::make_unique<Mask>(Render(character));
    return *glyph;
}

LONG Font::MeasureAdvance(char character) const
{
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(m_font.get(), HostTextOf(character).c_str(), &extents);
    return static_cast<LONG>(std::lround(extents.x_advance));
}

Mask Font::Render(char character) const
{
    const std::string text = HostTextOf(character);
    const bool outlined = m_choice.selection & FATTR_SEL_OUTLINE;
    cairo_text_extents_t ink;
    cairo_scaled_font_text_extents(m_font.get(), text.c_str(), &ink);
    // Blanks have no ink; an empty mask stamps nothing and spares a surface without pixels.
    if (InkArea(ink).IsEmpty())
        return {};

    // Cairo's default line is 2 wide, so half of it, one pixel, falls outside the letter. The flag
    // converts to 1 and adds that margin on each side.
    Mask mask{InkArea(ink).Inflated(outlined, outlined)};
    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, mask.area.Width(), mask.area.Height()));
    const CairoContext context(cairo_create(surface.get()));
    cairo_set_scaled_font(context.get(), m_font.get());
    // Puts the character's point where the mask expects it, counted from the top left: an area
    // from (-1, -3) to (8, 10) places it at (1, 10).
    cairo_move_to(context.get(), -mask.area.xLeft, mask.area.yTop);
    if (outlined) {
        // A line around the letter, whose own place stays free.
        cairo_text_path(context.get(), text.c_str());
        // Round joins stay within the one-pixel margin, where pointed ones could stick out and be
        // cut.
        cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
        // Keeps the path, which the clearing fill below needs again.
        cairo_stroke_preserve(context.get());
        cairo_set_operator(context.get(), CAIRO_OPERATOR_CLEAR);
        cairo_fill(context.get());
    } else {
        cairo_show_text(context.get(), text.c_str());
    }
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(surface.get());
    // A failed rendering becomes an empty mask, which GlyphOf then caches like a blank.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return {};

    // Copies from the bottom row up, as Mask orders its rows, and takes only the visible width,
    // leaving out the padding of Cairo's stride.
    for (LONG y = 0; y < mask.area.Height(); ++y) {
        const BYTE* row = RowFromBottom(surface.get(), y);
        mask.coverage.insert(mask.coverage.end(), row, row + mask.area.Width());
    }
    return mask;
}

} // namespace platform

// Fontconfig links the parts of a pattern by offsets, not pointers, so the leak checker takes the patterns that Cairo
// keeps cached for lost. They are not: their number stops growing at one set for each face, and the report is gone
// after cairo_debug_reset_static_data and FcFini, which cannot be called while another thread may still draw.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// Stops the leak checker from listing the suppressions that matched.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
