/*
 * Computes where rows lie in the window, in pixels that grow upward, and which row lies at a given
 * height. The setters just store values; Measure turns them into band heights. The position
 * queries read those together with the metrics and the viewport, which are held by reference, so
 * scrolling and bar changes count without measuring again. Slot is the base of the cell spans, the
 * visible parts and the searches in header and footer, while body rows are found through the body
 * pattern. Only body slots move with the scroll position.
 */
#include "ovlist/layout/row_layout.h"

namespace ovlist {

RowLayout::RowLayout(const Metrics& metrics, const Viewport& viewport)
    : m_metrics(metrics)
    , m_viewport(viewport)
{
}

void RowLayout::SetHeight(ULONG area, LONG height)
{
    (area == OVLA_TEXTROW ? m_textRowHeight : m_rowHeights.at(area)) = std::clamp(height, 0, kMaxPixels);
}

void RowLayout::SetRowHeights(LONG height)
{
    m_rowHeights.fill(height);
}

std::optional<LONG> RowLayout::Height(ULONG area) const
{
    if (area == OVLA_TEXTROW)
        return m_textRowHeight;
    return area < m_rowHeights.size() ? std::optional(m_rowHeights[area]) : std::nullopt;
}

void RowLayout::Measure()
{
    auto bandHeight = [this](LONG firstRow, LONG count) {
        const LONG lastRow = firstRow + count - 1;
        return count ? Saturated(DepthInBand(lastRow, firstRow) + CyRow(lastRow)) : 0;
    };
    m_body.Measure(m_rowHeights[OVLA_BODY], 2 * m_metrics.margins.cy + m_metrics.lines.body);
    m_textHeight = m_hasText ? CyRow(OVL_TEXTROW) : 0;
    m_headerHeight = bandHeight(0, m_counts.header);
    m_footerHeight = bandHeight(m_counts.BodyEnd(), m_counts.footer);
    // Ten equal rows at a pitch of 20 with a line of 1 give 200 - 1 = 199, as the line under the
    // last row is left out.
    m_bodyHeight = m_counts.body ? m_body.OffsetOf(m_counts.body) - m_metrics.lines.body : 0;
}

AltPosition RowLayout::AltPositionOf(LONG row) const
{
    return m_counts.Body().Contains(row) ? m_body.PositionOf(row - m_counts.header) : AltPosition();
}

LONG RowLayout::BodyPitch() const
{
    return m_rowHeights[OVLA_BODY] + 2 * m_metrics.margins.cy + m_metrics.lines.body;
}

bool RowLayout::IsFooterPinned() const
{
    return m_metrics.HasStyle(OVLS_PINFOOTER) || m_viewport.area.Height() < DataHeight();
}

LONG RowLayout::FooterTop() const
{
    // An unpinned footer hangs right under the body. That happens only when the data fits the
    // view, so no scroll position enters here.
    return IsFooterPinned() ? m_viewport.area.yBottom + m_footerHeight : BodyTop() - m_bodyHeight;
}

Span RowLayout::TextBand() const
{
    return Span{HeaderTop(), m_viewport.area.yTop}.Within(m_viewport.Upward());
}

Span RowLayout::HeaderBand() const
{
    return Span{BodyTop(), HeaderTop()}.Within(m_viewport.Upward());
}

Span RowLayout::BodyBand() const
{
    return {m_counts.footer ? FooterTop() : m_viewport.area.yBottom, BodyTop()};
}

Span RowLayout::FooterBand() const
{
    // In a view from 0 to 30 with a header and a pinned footer of 20 each, the footer's top is 20
    // but the body's is 10, so the band ends at 10 and the header keeps its place.
    return {FooterTop() - m_footerHeight, std::min(FooterTop(), BodyTop())};
}

Span RowLayout::ScrollBand() const
{
    return {m_viewport.area.yBottom + m_footerHeight, BodyTop()};
}

Span RowLayout::BandOf(LONG row) const
{
    if (row < m_counts.header)
        return row == OVL_TEXTROW ? TextBand() : HeaderBand();
    return row < m_counts.BodyEnd() ? BodyBand() : FooterBand();
}

LONG RowLayout::TextHeight(LONG row) const
{
    if (row == OVL_TEXTROW)
        return m_textRowHeight;
    const ULONG area = m_counts.AreaOf(row);
    return area == OVLA_BODY ? m_body.GroupOf(row - m_counts.header).rowHeight : m_rowHeights[area];
}

LONG RowLayout::BoxHeight(LONG row) const
{
    const bool isButton = row == 0 && m_metrics.HasTitleButtons();
    return TextHeight(row) + 2 * m_metrics.margins.cy + (isButton ? 2 * kButtonFrame : 0);
}

LONG RowLayout::CyRowLine(LONG row) const
{
    const GridLines& lines = m_metrics.lines;
    if (row == OVL_TEXTROW)
        return lines.textRow;
    if (row < m_counts.header)
        return row == m_counts.header - 1 ? lines.headerEdge : lines.header;
    if (row < m_counts.BodyEnd())
        return lines.body;
    return row == m_counts.BodyEnd() ? lines.footerEdge : lines.footer;
}

LONG RowLayout::CyRow(LONG row) const
{
    return BoxHeight(row) + CyRowLine(row);
}

// In the header and the footer band only the first and the last row can differ from the others.
LONG RowLayout::DepthInBand(LONG row, LONG firstRow) const
{
    // With a first row of 24 and others of 20, the third row starts 24 + 1 * 20 = 44 below the
    // band's top. A last row with a different line does no harm, since only the rows above are
    // summed.
    return row == firstRow ? 0 : Saturated(CyRow(firstRow) + std::int64_t{row - firstRow - 1} * CyRow(firstRow + 1));
}

Span RowLayout::Slot(LONG row) const
{
    LONG top = m_viewport.area.yTop;
    if (row >= m_counts.BodyEnd())
        top = FooterTop() - DepthInBand(row, m_counts.BodyEnd());
    else if (row >= m_counts.header)
        top = BodyTop() + m_viewport.scroll.y - m_body.OffsetOf(row - m_counts.header);
    else if (row >= 0)
        top = HeaderTop() - DepthInBand(row, 0);
    return {top - CyRow(row), top};
}

LONG RowLayout::YFromRow(LONG row) const
{
    return Slot(row).from + (row >= m_counts.BodyEnd() ? 0 : CyRowLine(row));
}

Span RowLayout::CellSpan(LONG row) const
{
    const LONG bottom = YFromRow(row);
    return {bottom, bottom + BoxHeight(row)};
}

// The first of the rows whose slot reaches down to y.
LONG RowLayout::FindRow(Range rows, LONG y) const
{
    // Slots lie lower as row numbers rise, which the halving relies on. The range must not be
    // empty, and if no slot reaches y its last row is returned.
    while (rows.first < rows.last) {
        const LONG middle = rows.first + (rows.last - rows.first) / 2;
        if (Slot(middle).from <= y)
            rows.last = middle;
        else
            rows.first = middle + 1;
    }
    return rows.first;
}

LONG RowLayout::RowFromY(LONG y) const
{
    if (!m_viewport.Upward().Contains(y))
        return OVL_NONE;
    if (TextBand().Contains(y))
        return OVL_TEXTROW;
    if (HeaderBand().Contains(y))
        return FindRow({0, m_counts.header - 1}, y);
    if (FooterBand().Contains(y))
        return FindRow({m_counts.BodyEnd(), m_counts.Total() - 1}, y);
    if (!BodyBand().Contains(y))
        return OVL_BEYOND;
    // The 1 is taken off because a span leaves out its upper end: with the body's top at 180 and
    // no scrolling, y = 179 gives offset 0.
    const LONG bodyRow = m_body.RowAt(m_viewport.scroll.y + BodyTop() - y - 1);
    return bodyRow < m_counts.body ? m_counts.header + bodyRow : OVL_BEYOND;
}

Range RowLayout::RowsIn(Span span) const
{
    const LONG first = span.IsEmpty() ? OVL_NONE : RowFromY(span.to - 1);
    if (first < 0)
        return {};
    const LONG last = RowFromY(span.from);
    return {first, last < 0 ? m_counts.BodyEnd() - 1 : last};
}

Span RowLayout::VisibleSpan(Range rows) const
{
    rows = rows.Within(m_counts.All());
    if (rows.IsEmpty())
        return {};
    auto intoBand = [this](LONG row, LONG y) {
        const Span band = BandOf(row);
        // Not std::clamp, which needs ordered bounds: in a low window a band's lower end can lie
        // above its upper one.
        return std::min(std::max(y, band.from), band.to);
    };
    return Span{intoBand(rows.last, Slot(rows.last).from), intoBand(rows.first, Slot(rows.first).to)}.Within(
        m_viewport.Upward());
}

LONG RowLayout::QueryRowViewable(LONG row) const
{
    if (!m_counts.Body().Contains(row))
        return 0;
    const Span cells = CellSpan(row);
    const Span band = ScrollBand();
    // Cells reaching above the band give a negative distance, which scrolls back. Cells from 5 to
    // 24 in a band from 20 to 180 give 20 - 5 = 15, which scrolls forward.
    if (cells.to > band.to)
        return band.to - cells.to;
    return std::max(0, band.from - cells.from);
}

} // namespace ovlist
