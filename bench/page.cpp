// A page of a list, drawn through the layer and, as its yardstick, with plain Cairo.

#include "platform/graphics/gpi.h"
#include "platform/graphics/surface.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>
#include <vector>

namespace {

constexpr LONG kRows = 24;
constexpr LONG kColumns = 6;
constexpr SIZEL kCell{100, 17};
// Exactly filled by the cells: 6 columns of 100 and 24 rows of 17.
constexpr SIZEL kPage{600, 408};
constexpr POINTL kTextOffset{3, 4};

struct Cell {
    RECTL area;
    std::string text; // 12 characters
};

std::vector<Cell> MakeCells()
{
    std::vector<Cell> cells;
    for (LONG row = 0; row < kRows; ++row) {
        for (LONG column = 0; column < kColumns; ++column) {
            // The row numbers run from 47110 to 47133, so they keep five digits and the texts
            // their common length.
            cells.push_back({RECTL::At({column * kCell.cx, row * kCell.cy}, kCell),
                "row " + std::to_string(47110 + row) + " c" + std::to_string(column)});
        }
    }
    return cells;
}

// Clips to the cell, fills it, measures the text and draws it. The caller must pass a space
// without a clip path left over, since this one is combined with what is there.
void DrawCell(HPS hps, const Cell& cell)
{
    const POINTL origin = cell.area.Origin();
    // The box includes its corner, while xRight and yTop already belong to the next cell: the
    // first cell runs from 0,0 to 99,16.
    const POINTL corner{cell.area.xRight - 1, cell.area.yTop - 1};
    const POINTL start = origin + kTextOffset;
    const auto length = static_cast<LONG>(cell.text.size());

    GpiBeginPath(hps, 1);
    GpiMove(hps, &origin);
    GpiBox(hps, DRO_OUTLINE, &corner, 0, 0);
    GpiEndPath(hps);
    GpiSetClipPath(hps, 1, SCP_AND);

    GpiSetColor(hps, CLR_WHITE);
    GpiBox(hps, DRO_FILL, &corner, 0, 0);
    POINTL box[TXTBOX_COUNT];
    GpiQueryTextBox(hps, length, cell.text.data(), TXTBOX_COUNT, box);
    GpiSetColor(hps, CLR_BLACK);
    GpiCharStringAt(hps, &start, length, cell.text.data());
    // Without the reset the next cell's path would be intersected with this one's, and nothing of
    // that cell would show.
    GpiSetClipPath(hps, 0, SCP_RESET);
}

void GpiPage(benchmark::State& state)
{
    // Made before the loop, so that formatting the texts is not timed.
    const std::vector<Cell> cells = MakeCells();
    const auto surface = std::make_shared<platform::Surface>(kPage);
    const HPS hps = platform::CreateWindowSpace({surface, {}, RECTL::At({}, kPage)}, {"10.Helv"});
    for ([[maybe_unused]] auto round : state) {
        for (const Cell& cell : cells)
            DrawCell(hps, cell);
        // The flush is part of the round's cost, but the callback ignores the image, so no display
        // is involved.
        surface->Flush([](const platform::Image&, std::span<const RECTL>) {});
    }
    GpiDestroyPS(hps);
}
BENCHMARK(GpiPage);

// The same fills and texts, neither clipped nor measured.
void CairoPage(benchmark::State& state)
{
    const std::vector<Cell> cells = MakeCells();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPage.cx, kPage.cy);
    cairo_t* context = cairo_create(surface);
    // Font and size are set once, outside the timed loop, since they are the same for each text.
    cairo_select_font_face(context, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, 13);
    for ([[maybe_unused]] auto round : state) {
        for (const Cell& cell : cells) {
            cairo_set_source_rgb(context, 1, 1, 1);
            cairo_rectangle(context, cell.area.xLeft, cell.area.yBottom, kCell.cx, kCell.cy);
            cairo_fill(context);
            cairo_set_source_rgb(context, 0, 0, 0);
            // Cairo's y grows downwards, so the baseline is counted back from the larger edge: for
            // the first cell 17 - 4 = 13.
            cairo_move_to(context, cell.area.xLeft + kTextOffset.x, cell.area.yTop - kTextOffset.y);
            cairo_show_text(context, cell.text.c_str());
        }
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}
BENCHMARK(CairoPage);

} // namespace
