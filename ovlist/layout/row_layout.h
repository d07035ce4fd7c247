// Where the rows lie. From the top: the window text, the header band, the scrolled body band, the footer band.
// A row's slot is its cells and its grid line, which lies above a footer row and below any other.
#pragma once

#include "ovlist/layout/alt_groups.h"
#include "ovlist/layout/counts.h"

namespace ovlist {

class RowLayout {
public:
    RowLayout(const Metrics& metrics, const Viewport& viewport);

    // Measure must follow the setters, and any change of the metrics.
    void SetCounts(const RowCounts& counts) { m_counts = counts; }
    void SetGroups(std::vector<SAltAttr> groups) { m_body.SetGroups(std::move(groups)); }
    void SetHasText(bool hasText) { m_hasText = hasText; }
    void SetHeight(ULONG area, LONG height);
    void SetRowHeights(LONG height);
    void Measure();

    const RowCounts& Counts() const { return m_counts; }
    const BodyPattern& Body() const { return m_body; }
    AltPosition AltPositionOf(LONG row) const;
    bool HasText() const { return m_hasText; }

    // The height of the texts of an area (OVLA_*), and nothing for a value that is no area.
    std::optional<LONG> Height(ULONG area) const;
    LONG BodyPitch() const;
    LONG DataHeight() const { return Saturated(std::int64_t{FixedHeight()} + m_bodyHeight); }
    LONG FixedHeight() const { return m_textHeight + m_headerHeight + m_footerHeight; }
    bool IsFooterPinned() const;

    // The parts of the viewport in which each area shows.
    Span TextBand() const;
    Span HeaderBand() const;
    Span BodyBand() const;
    Span FooterBand() const;
    Span BandOf(LONG row) const;

    // The body band and whatever it would take up if there were more rows.
    Span ScrollBand() const;

    Span Slot(LONG row) const;
    Span CellSpan(LONG row) const;
    LONG YFromRow(LONG row) const;
    LONG CyRow(LONG row) const;
    LONG CyRowLine(LONG row) const;
    LONG TextHeight(LONG row) const;

    // A row, OVL_NONE, OVL_BEYOND or OVL_TEXTROW.
    LONG RowFromY(LONG y) const;

    // The rows that show in a part of one band.
    Range RowsIn(Span span) const;

    // What shows of these rows.
    Span VisibleSpan(Range rows) const;
    bool IsRowViewable(LONG row) const { return !VisibleSpan({row, row}).IsEmpty(); }
    LONG BottomRow() const { return RowsIn(BodyBand()).last; }

    // How far to scroll for all of a body row to show.
    LONG QueryRowViewable(LONG row) const;

private:
    LONG HeaderTop() const { return m_viewport.area.yTop - m_textHeight; }
    LONG BodyTop() const { return HeaderTop() - m_headerHeight; }
    LONG FooterTop() const;
    LONG BoxHeight(LONG row) const;
    LONG DepthInBand(LONG row, LONG firstRow) const;
    LONG FindRow(Range rows, LONG y) const;

    const Metrics& m_metrics;
    const Viewport& m_viewport;
    RowCounts m_counts;
    BodyPattern m_body;
    std::array<LONG, 4> m_rowHeights{}; // by OVLA_*
    LONG m_textRowHeight = 0;
    bool m_hasText = false;

    LONG m_textHeight = 0;
    LONG m_headerHeight = 0;
    LONG m_bodyHeight = 0; // without the line below the last row
    LONG m_footerHeight = 0;
};

} // namespace ovlist
