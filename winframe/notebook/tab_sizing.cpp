#include "winframe/notebook/tab_sizing.h"

#include "winframe/drawing/text.h"
#include "winframe/notebook/page_queries.h"
#include "winframe/secondary/secondary_window.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

#include <algorithm>

namespace {

// The slanted ends of a polygon tab that sticks out sideways take about a fifth of its width, so such a tab is made
// 150/121 as wide as its text (about a quarter more) for the text to keep its room between them.
constexpr LONG kPolygonWidthScale = 150;
constexpr LONG kPolygonWidthBase = 121;

struct STabMeasures {
    LONG height = 0;
    LONG padding = 0;
    LONG widestMajor = 0;
    LONG widestMinor = 0;
};

STabMeasures MeasureTabs(HWND notebook)
{
    const CRyWindowSpace space(notebook);
    const FONTMETRICS font = RyQueryFontMetrics(space);
    STabMeasures measures{
        .height = font.lXHeight + font.lInternalLeading + std::max(font.lEmHeight, font.lMaxBaselineExt) + 1,
        .padding = font.lAveCharWidth + 1};
    for (ULONG page : RyQueryNbPages(notebook)) {
        const SNbPageInfo info = RyQueryNbPageInfo(notebook, page);
        if (info.tabText.empty())
            continue;
        const std::string text = 'd' + info.tabText; // a letter's room to spare
        const LONG width = RyQueryTextWidth(space, text.c_str(), static_cast<LONG>(text.size()));
        if (info.style & BKA_MAJOR)
            measures.widestMajor = std::max(measures.widestMajor, width);
        if (info.style & BKA_MINOR)
            measures.widestMinor = std::max(measures.widestMinor, width);
    }
    return measures;
}

// Tabs that stick out sideways lose some of their width to their shape.
LONG TabWidth(LONG textWidth, LONG padding, ULONG style, bool sideways)
{
    if (sideways && style & BKS_ROUNDEDTABS)
        return textWidth + padding * 3 / 2;
    if (sideways && style & BKS_POLYGONTABS)
        return padding + textWidth * kPolygonWidthScale / kPolygonWidthBase;
    return textWidth + padding;
}

void SetDimensions(HWND notebook, USHORT part, LONG width, LONG height)
{
    WinSendMsg(notebook, BKM_SETDIMENSIONS, MPFROM2SHORT(width, height), part);
}

// While the last page has no dialog yet, the size stays as the pages have raised it.
void UpdateSmallestSize(HWND notebook)
{
    SIZEL largest;
    const CRySecWin* last = nullptr;
    for (ULONG page : RyQueryNbPages(notebook)) {
        last = RyQueryNbPageRecord(RyQueryNbPageWindow(notebook, page));
        if (last)
            largest = {std::max(largest.cx, last->DialogSize().cx), std::max(largest.cy, last->DialogSize().cy)};
    }
    const CRyWinRef owner(notebook);
    if (const auto size = RyQueryNbSizeForPage(notebook, largest); size && last && owner)
        owner->SetDialogSize(*size);
}

} // namespace

void RySizeNbTabs(HWND notebook)
{
    const STabMeasures measures = MeasureTabs(notebook);
    const ULONG style = RyStyle(notebook);
    const LONG button = measures.height * 4 / 5;
    SetDimensions(notebook, BKA_PAGEBUTTON, button, button);
    if (measures.widestMajor) {
        const bool sideways = style & (BKS_MAJORTABRIGHT | BKS_MAJORTABLEFT);
        const LONG width = TabWidth(measures.widestMajor, measures.padding, style, sideways);
        SetDimensions(notebook, BKA_MAJORTAB, width, measures.height);
    }
    if (measures.widestMinor) {
        const bool sideways = style & (BKS_MAJORTABTOP | BKS_MAJORTABBOTTOM);
        const LONG width = TabWidth(measures.widestMinor, measures.padding, style, sideways);
        SetDimensions(notebook, BKA_MINORTAB, width, measures.height);
    }
    UpdateSmallestSize(notebook);
}
