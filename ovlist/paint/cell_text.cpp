/*
 * Turns the compiled elements of a cell into items with a size and a position. The constructor
 * measures the whole cell, then each call of Next takes elements off m_rest, folds tags into
 * m_state and stops at the first thing that has a size. Both walks go through Measure, so they
 * agree on every width. Looking ahead uses a copy of the attributes but the same FontSelector, so
 * it can leave another font selected, which Next has to put right.
 */
#include "ovlist/paint/cell_text.h"

#include "ovlist/layout/metrics.h"
#include "ovlist/paint/canvas.h"

#include <utility>

namespace ovlist {

namespace {

// A text rectangle 20 high gives symbols of 20 / 1.4, cut to 14.
constexpr double kRowToSymbol = 1.4;

// Indexed by the number in an IC tag, so changing the order changes what existing markup shows.
constexpr ItemKind kSymbols[] = {
    ItemKind::Nothing, ItemKind::TriangleDown, ItemKind::TriangleUp, ItemKind::RaisedButton, ItemKind::PressedButton};

// A missing or unreadable bitmap becomes an item of kind Nothing, which draws nothing.
CellItem QueryElemBitmap(HBITMAP bitmap)
{
    BITMAPINFOHEADER header;
    if (!bitmap || !GpiQueryBitmapParameters(bitmap, &header))
        return {};
    return {.kind = ItemKind::Bitmap, .size = {header.cx, header.cy}, .handle = bitmap};
}

CellItem QueryElemPointer(HPOINTER pointer)
{
    pointer = pointer ? pointer : WinQuerySysPointer(HWND_DESKTOP, SPTR_ICONERROR, false);
    POINTERINFO info;
    if (!WinQueryPointerInfo(pointer, &info))
        return {};
    // The width serves for both sides, because a pointer's mask bitmap holds two masks one above
    // the other and is twice as high as the picture.
    const LONG side = QueryElemBitmap(info.hbmPointer).size.cx;
    return {.kind = ItemKind::Pointer, .size = {side, side}, .handle = pointer};
}

} // namespace

CellItem QueryElemText(HPS hps, std::string_view text)
{
    CellItem item{.kind = ItemKind::Text, .text = text};
    // A text of 1100 characters is measured as 512, 512 and 76. The widths add up through
    // TXTBOX_CONCAT, the point where following text would start; the height is that of the last
    // piece, all being in one font.
    for (std::size_t start = 0; start < text.size(); start += kTextPiece) {
        const std::string_view piece = text.substr(start, kTextPiece);
        POINTL box[TXTBOX_COUNT];
        GpiQueryTextBox(hps, static_cast<LONG>(piece.size()), piece.data(), TXTBOX_COUNT, box);
        item.size = {Saturated(item.size.cx + box[TXTBOX_CONCAT].x), box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y};
        // The box is relative to the baseline: a bottom at -3 gives a descender of 3.
        item.descender = -box[TXTBOX_BOTTOMLEFT].y;
    }
    return item;
}

// m_width is measured from m_state, m_style, m_fonts and m_textRect, so it must stay declared
// after them. The style is held by reference and has to outlive this object.
CellText::CellText(FontSelector& fonts, CompiledCell cell, const CellStyle& style, const RECTL& textRect, SIZEL margins)
    : m_fonts(fonts)
    , m_style(style)
    , m_textRect(textRect)
    , m_box(textRect.Inflated(-margins.cx, -margins.cy))
    , m_rest(cell)
    , m_state(style.attributes)
    , m_width(QueryTextWidth(cell, Parts::All))
{
}

std::optional<CellItem> CellText::Next()
{
    while (const std::optional<Element> element = TakeElement(m_rest)) {
        // Collected with |=, so that tags between the alignment and the next item do not lose it.
        m_alignAnew |= IsHorizontalAlignment(*element);
        std::optional<CellItem> item = Measure(*element, m_state);
        if (!item)
            continue;
        if (std::exchange(m_alignAnew, false)) {
            // The part runs from this item to the next horizontal alignment. If this one is 10
            // wide, 20 follow and the box ends at 100, right alignment starts at 70.
            m_x = AlignedX(item->size.cx + QueryTextWidth(m_rest, Parts::First));
            // The look-ahead may have selected the font of a later text.
            m_fonts.SetFont(m_state.fontName, m_state.fontFlags);
        }
        item->position = {m_x.value_or(AlignedStart()), AlignedY(*item)};
        m_x = Saturated(item->position.x + item->size.cx);
        return item;
    }
    return {};
}

void CellText::ApplyTag(const Element& tag, SCellAttr& state) const
{
    FoldCellTag(tag, state, m_style.attributes);
    // Put back after each tag, so the locked colours hold while the tag's other changes stand.
    if (m_style.colorsLocked) {
        state.fg = m_style.attributes.fg;
        state.bg = m_style.attributes.bg;
    }
}

std::optional<CellItem> CellText::Measure(const Element& element, SCellAttr& state) const
{
    if (!element.IsText())
        return JumpTag(element, state);
    // Uses the state passed in, which is a copy during look-ahead, so each text is measured in the
    // font it will be drawn in.
    m_fonts.SetFont(state.fontName, state.fontFlags);
    return QueryElemText(m_fonts.Space(), element.text);
}

// Nothing comes of a tag that only changes the state.
std::optional<CellItem> CellText::JumpTag(const Element& element, SCellAttr& state) const
{
    switch (element.tag) {
    case Tag("IB"): return QueryElemBitmap(element.Number());
    case Tag("II"): return QueryElemPointer(element.Number());
    case Tag("IC"): return QueryElemButton(element.Number());
    default: ApplyTag(element, state); return {};
    }
}

CellItem CellText::QueryElemButton(ULONG symbol) const
{
    if (symbol >= std::size(kSymbols))
        return {};
    const ItemKind kind = kSymbols[symbol];
    const auto side = static_cast<LONG>(m_textRect.Height() / kRowToSymbol);
    // A button that covers the cell takes no width, so what follows starts at the same place, on
    // top of it.
    const bool coversCell = kind == ItemKind::RaisedButton || kind == ItemKind::PressedButton;
    return {.kind = kind, .size = {coversCell ? 0 : side, side}};
}

// Works on copies, so neither m_state nor m_rest moves. With All, parts 40, 70 and 20 wide give
// 70; with First, counting stops at the next horizontal alignment.
LONG CellText::QueryTextWidth(CompiledCell elements, Parts parts) const
{
    SCellAttr state = m_state;
    LONG widest = 0;
    LONG width = 0;
    while (const std::optional<Element> element = TakeElement(elements)) {
        if (IsHorizontalAlignment(*element)) {
            if (parts == Parts::First)
                break;
            width = 0;
        } else if (const std::optional<CellItem> item = Measure(*element, state)) {
            width = Saturated(width + item->size.cx);
            widest = std::max(widest, width);
        }
    }
    return widest;
}

// In a box from 10 to 110, a width of 40 starts at 70 on the right, at 40 in the centre and at 10
// otherwise.
LONG CellText::AlignedX(LONG width) const
{
    switch (m_state.halign & OVLAL_HORZMASK) {
    case OVLAL_RIGHT: return m_box.xRight - width;
    case OVLAL_CENTER: return m_box.Center().x - width / 2;
    default: return m_box.xLeft;
    }
}

// Y grows upwards, and the descender lifts a text from its lower edge to its baseline. With the
// bottom at 100, a height of 20, and an item 14 high with a descender of 3, the result is 109 at
// the top, 103 at the bottom and 106 in the middle.
LONG CellText::AlignedY(const CellItem& item) const
{
    switch (m_state.valign) {
    case OVLAL_TOP: return m_textRect.yTop - item.size.cy + item.descender;
    case OVLAL_BOTTOM: return m_textRect.yBottom + item.descender;
    default: return m_textRect.yBottom + item.descender + (m_textRect.Height() - item.size.cy) / 2;
    }
}

} // namespace ovlist
