// Where the parts of a notebook lie, for painting and hit tests alike.
#pragma once

#include "platform/controls/notebook.h"
#include "platform/controls/painter.h"

namespace platform {

struct NotebookDimensions {
    SIZEL majorTab{80, 20};
    SIZEL minorTab{60, 20};
    SIZEL pageButton{16, 16};
};

// The tabs of one rank, along one side of the sheet.
struct TabRow {
    // Tabs shrink when the row is too short for them. The raised one stands out and joins the sheet.
    RECTL TabRect(std::size_t index, std::size_t count, bool raised) const;

    painter::Direction side = painter::Direction::Up;
    RECTL area; // empty when the style has no such tabs
    LONG tabLength = 0;
};

// The distance of every part from the notebook's edges is the same at any size.
struct NotebookLayout {
    NotebookLayout(const RECTL& bounds, ULONG style, const NotebookDimensions& dimensions, LONG lineHeight);

    TabRow majorTabs;
    TabRow minorTabs;
    RECTL binding;
    POINTL backPagesOffset; // of the last page behind the sheet
    RECTL sheet;            // the top page with its bevel and status line
    RECTL statusLine;
    RECTL previousButton;
    RECTL nextButton;
    RECTL page;

private:
    void ArrangeBook(ULONG style, const NotebookDimensions& dimensions);
    void ArrangeSheet(painter::Direction statusSide, SIZEL button, LONG lineHeight);
    TabRow TakeTabRow(painter::Direction side, SIZEL tab);
};

} // namespace platform
