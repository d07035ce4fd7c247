/*
 * Presentation spaces and the surfaces beneath them are tested for their state: clipping, saving
 * and restoring, colour tables, stale handles, damage and scrolling. Most checks draw and then
 * read pixels back, so a wrong state shows up as a wrong picture. The surface tests also count
 * announcements and share one surface between two threads.
 */
#include "tests/platform/graphics/sheet.h"

#include <thread>

using namespace platform;
using test::Rows;
using test::Sheet;

namespace {

// Narrows the clipping further, since SCP_AND combines the new path with what is already set. Path
// 1 can be used again for each call because setting it as the clip path consumes it.
void ClipToBox(Sheet& sheet, POINTL from, POINTL to)
{
    GpiBeginPath(sheet.hps, 1);
    sheet.Box(from, to, DRO_OUTLINE);
    GpiEndPath(sheet.hps);
    ASSERT_TRUE(GpiSetClipPath(sheet.hps, 1, SCP_AND));
}

// Copies the rectangles inside the callback and leaves the surface without damage, so a second
// call returns nothing until something is drawn.
std::vector<RECTL> TakeDamage(Surface& surface)
{
    std::vector<RECTL> taken;
    surface.Flush([&](const Image&, std::span<const RECTL> damage) { taken.assign(damage.begin(), damage.end()); });
    return taken;
}

} // namespace

TEST(Spaces, DrawingShowsWhereWindowRegionAndPathAllAllowIt)
{
    Sheet sheet({8, 3});
    // The window starts at x = 1 of the surface. The visible region is given in surface
    // coordinates, the clip region and the paths below in window coordinates.
    RetargetWindowSpace(sheet.hps, {sheet.surface, {1, 0}, Region({0, 0, 8, 3}).Subtracted(RECTL{3, 1, 4, 2})});
    const RECTL parts[] = {{0, 0, 4, 3}, {5, 0, 7, 3}};
    const HRGN region = GpiCreateRegion(sheet.hps, 2, parts);
    EXPECT_EQ(GpiSetClipRegion(sheet.hps, region, nullptr), RGN_COMPLEX);
    ClipToBox(sheet, {1, 0}, {9, 9});
    // Both paths together leave x from 1 to 5 and y from 1 up. With the clip region and the shift
    // by one, columns 2, 3, 4 and 6 remain, less the hole at (3, 1).
    ClipToBox(sheet, {0, 1}, {5, 9});
    sheet.Box({-5, -5}, {20, 20});
    EXPECT_EQ(sheet.Picture(), (Rows{"..###.#.", "..#.#.#.", "........"}));

    HRGN previous = NULLHANDLE;
    // Without path and clip region just the window's own hole is left. The region is deselected
    // before it is destroyed, and its handle comes back in previous.
    GpiSetClipPath(sheet.hps, 0, SCP_RESET);
    GpiSetClipRegion(sheet.hps, NULLHANDLE, &previous);
    sheet.Box({-5, -5}, {20, 20});
    EXPECT_EQ(sheet.Picture(), (Rows{"########", "###.####", "########"}));
    EXPECT_EQ(previous, region);
    EXPECT_TRUE(GpiDestroyRegion(sheet.hps, region));
}

TEST(Spaces, RestoringBringsBackColourClippingAndFont)
{
    Sheet sheet({3, 1});
    const LONG width = TextWidth(sheet.hps, "text");
    {
        SavedSpace saved(sheet.hps);
        const RECTL first{0, 0, 1, 1};
        const FATTRS courier{.szFacename = "Courier"};
        GpiIntersectClipRectangle(sheet.hps, &first);
        GpiSetColor(sheet.hps, 0xFF0000);
        GpiCreateLogFont(sheet.hps, nullptr, 1, &courier);
        GpiSetCharSet(sheet.hps, 1);
        EXPECT_NE(TextWidth(sheet.hps, "text"), width);
        // The box asks for three pixels, but the clip rectangle lets the first through, in red.
        // The box after the block reaches pixel 2 in black, which shows that both clipping and
        // colour came back.
        sheet.Box({0, 0}, {2, 0});
    }
    sheet.Box({2, 0}, {2, 0});
    EXPECT_EQ(sheet.Picture(), Rows{"o.#"});
    EXPECT_EQ(TextWidth(sheet.hps, "text"), width);
    // Leaving the block took the saved state off the stack, so there is nothing more to restore.
    EXPECT_FALSE(GpiRestorePS(sheet.hps, -1));
}

TEST(Spaces, AColourIsLookedUpInTheTableWhenItIsSet)
{
    const auto surface = std::make_shared<Surface>(SIZEL{1, 1});
    const HPS hps = CreateWindowSpace({surface, {}, RECTL{0, 0, 1, 1}}, {.foreground = 0x123456});
    const auto drawn = [&] {
        const POINTL origin;
        GpiLine(hps, &origin);
        return surface->PixelAt(origin);
    };
    EXPECT_EQ(drawn(), 0x123456u);
    EXPECT_EQ(GpiQueryColorIndex(hps, 0, 0xF0F010), CLR_YELLOW);

    const LONG entries[] = {0xF0F010, 0x010203};
    GpiCreateLogColorTable(hps, 0, LCOLF_CONSECRGB, CLR_YELLOW, 1, &entries[0]);
    GpiSetColor(hps, CLR_YELLOW);
    // Changing the entry does not touch the colour already set: drawing still gives the old value,
    // while a query of the table gives the new one.
    GpiCreateLogColorTable(hps, 0, LCOLF_CONSECRGB, CLR_YELLOW, 1, &entries[1]);
    EXPECT_EQ(drawn(), 0xF0F010u);
    EXPECT_EQ(GpiQueryRGBColor(hps, 0, CLR_YELLOW), 0x010203);
    EXPECT_FALSE(GpiSetColor(hps, 16));
    // Two entries from index 15 would reach 16, which GpiSetColor has just refused as well.
    EXPECT_FALSE(GpiCreateLogColorTable(hps, 0, LCOLF_CONSECRGB, 15, 2, entries));

    UseRgbColors(hps);
    // In RGB mode 16 is a colour value and no longer an index, but system colours are still looked
    // up.
    GpiSetColor(hps, 16);
    EXPECT_EQ(drawn(), 16u);
    GpiSetColor(hps, SYSCLR_DIALOGBACKGROUND);
    EXPECT_EQ(drawn(), 0xCCCCCCu);
    GpiDestroyPS(hps);
}

TEST(Spaces, StaleAndInventedHandlesFailWithTheirError)
{
    // Static because the handler is a lambda without captures and cannot reach a local variable.
    static std::vector<GraphicsError> errors;
    errors.clear();
    SetGraphicsErrorHandler([](GraphicsError error) { errors.push_back(error); });
    // The temporary sheet is destroyed at the end of this statement and takes its space with it;
    // the handle that stays behind is stale.
    const HPS stale = Sheet({1, 1}).hps;
    Sheet sheet({1, 1});
    BITMAPINFOHEADER header;

    EXPECT_FALSE(GpiSetColor(stale, CLR_BLACK));
    EXPECT_EQ(GpiSetClipRegion(sheet.hps, 4711, nullptr), RGN_ERROR);
    EXPECT_FALSE(GpiQueryBitmapParameters(0xFFFFFFFF, &header));
    EXPECT_FALSE(WinDrawPointer(sheet.hps, 0, 0, 4711, DP_NORMAL));
    EXPECT_FALSE(GpiSetCharSet(sheet.hps, 3));
    EXPECT_FALSE(GpiMove(sheet.hps, nullptr));
    // The handler is the process's: the tests after this one do without it, as they did before.
    SetGraphicsErrorHandler(nullptr);
    using enum GraphicsError;
    EXPECT_EQ(errors,
        (std::vector{InvalidSpace, InvalidRegion, InvalidBitmap, InvalidPointer, InvalidFontId, InvalidArgument}));
}

TEST(Surfaces, DamageIsAnnouncedOnceAndStaysAsSmallAsTheDrawing)
{
    int announcements = 0;
    const auto surface = std::make_shared<Surface>(SIZEL{200, 200}, [&] { ++announcements; });
    const HPS hps = CreateWindowSpace({surface, {}, RECTL{0, 0, 200, 200}});
    // The first two areas touch and become one rectangle, the third is cut at the surface's edge,
    // and the fourth lies outside and adds nothing.
    for (const RECTL& area : {RECTL{0, 0, 50, 10}, {50, 0, 100, 10}, {150, 150, 300, 300}, {-9, -9, 0, 0}})
        WinFillRect(hps, &area, CLR_RED);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(TakeDamage(*surface), (std::vector<RECTL>{{0, 0, 100, 10}, {150, 150, 200, 200}}));
    EXPECT_TRUE(TakeDamage(*surface).empty());

    // Resizing damages the whole new area and is announced again, but the pixels that still fit
    // are kept.
    surface->Resize({20, 30});
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(TakeDamage(*surface), (std::vector<RECTL>{{0, 0, 20, 30}}));
    EXPECT_EQ(surface->PixelAt({0, 0}), 0xFF0000u);
    GpiDestroyPS(hps);
}

TEST(Surfaces, ScrollingReadsEveryPixelBeforeItIsReplaced)
{
    Sheet sheet({4, 4});
    sheet.Lines({{0, 0}, {3, 3}});
    sheet.surface->Scroll(RECTL{0, 0, 4, 4}, {0, 1});
    EXPECT_EQ(sheet.Picture(), (Rows{"..#.", ".#..", "#...", "#..."}));
    // The region names the pixels to be replaced, not those that are read: (1, 1) turns black from
    // (0, 0), which lies outside it. Pixels whose source is off the surface, such as (0, 1), stay
    // as they were.
    sheet.surface->Scroll(Region({0, 1, 4, 4}).Subtracted(RECTL{3, 2, 4, 3}), {1, 1});
    EXPECT_EQ(sheet.Picture(), (Rows{"..#.", ".#..", "##..", "#..."}));
}

TEST(Surfaces, ThreadsDrawSideBySide)
{
    Sheet together({100, 40});
    Sheet alone({100, 40});
    const auto draw = [](const std::shared_ptr<Surface>& surface, LONG y) {
        for (int round = 0; round < 50; ++round) {
            RECTL line{0, y, 100, y + 20};
            // Each thread has a space of its own; what they share is the surface, of which each
            // draws its own half.
            const HPS hps = CreateWindowSpace({surface, {}, line});
            WinDrawText(hps, -1, "Channel", &line, CLR_BLACK, CLR_WHITE, DT_ERASERECT);
            GpiDestroyPS(hps);
        }
    };
    std::thread other(draw, together.surface, 20);
    draw(together.surface, 0);
    other.join();
    draw(alone.surface, 0);
    draw(alone.surface, 20);
    EXPECT_EQ(together.Picture(), alone.Picture());
}
