/*
 * Bitmaps and pointers are drawn into a small Sheet, and its pixels are compared as text. The
 * bitmap test fills a bitmap through a memory space and copies it to the sheet; the pointer tests
 * do the same with a parsed icon and the system's own. Some checks follow a destroy call, so the
 * order of statements matters.
 */
#include "platform/kernel/resource.h"
#include "tests/platform/graphics/sheet.h"

#include <set>

using namespace platform;
using test::Rows;
using test::Sheet;

TEST(Bitmaps, WhatIsDrawnInMemoryIsCopiedStretchedAndClipped)
{
    const HDC device = DevOpenDC(NULLHANDLE, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    const HPS memory = GpiCreatePS(NULLHANDLE, device, nullptr, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    const BITMAPINFOHEADER header{.cx = 2, .cy = 2, .cBitCount = 4};
    const HBITMAP bitmap = GpiCreateBitmap(memory, &header, 0, nullptr, nullptr);
    EXPECT_EQ(GpiSetBitmap(memory, bitmap), NULLHANDLE);
    const RECTL corner{0, 0, 1, 1};
    WinFillRect(memory, &corner, CLR_RED);

    Sheet sheet({8, 2});
    // Three points mean no stretching: the target asks for 3 by 3 pixels, the source has 2 by 2,
    // and column 2 stays white.
    const POINTL beyondTheSource[] = {{0, 0}, {3, 3}, {0, 0}};
    // The target corner counts as inside, the source corner does not: columns 3 to 6 are four wide
    // for a source of two, so red and black become "oo##".
    const POINTL twiceAsWide[] = {{3, 0}, {6, 1}, {0, 0}, {2, 2}};
    EXPECT_TRUE(GpiBitBlt(sheet.hps, memory, 3, beyondTheSource, ROP_SRCCOPY, BBO_IGNORE));
    EXPECT_TRUE(GpiWCBitBlt(sheet.hps, bitmap, 4, twiceAsWide, ROP_SRCCOPY, BBO_IGNORE));
    EXPECT_EQ(sheet.Picture(), (Rows{"##.####.", "o#.oo##."}));

    EXPECT_EQ(GpiSetBitmap(sheet.hps, bitmap), HBM_ERROR);
    // The bitmap is still selected into the memory space. Its handle dies at once, while the space
    // goes on accepting drawing.
    EXPECT_TRUE(GpiDeleteBitmap(bitmap));
    EXPECT_TRUE(WinFillRect(memory, &corner, CLR_BLUE));
    EXPECT_FALSE(GpiWCBitBlt(sheet.hps, bitmap, 4, twiceAsWide, ROP_SRCCOPY, BBO_IGNORE));
    EXPECT_TRUE(GpiDestroyPS(memory));
    EXPECT_TRUE(DevCloseDC(device));
}

TEST(Pointers, AnIconFromAResourceIsDrawnWithItsHoles)
{
    // The indent is not part of the picture, and a dot is a hole that keeps the background.
    const ByteView picture = AsBytes("k=000000\n r=FF0000\n\n  k.r\n  .k.\n");
    RegisterResource(NULLHANDLE, RT_POINTER, 7, {picture.begin(), picture.end()});
    const HPOINTER icon = WinLoadPointer(NULLHANDLE, NULLHANDLE, 7);
    Sheet sheet({5, 3});
    EXPECT_TRUE(WinDrawPointer(sheet.hps, 1, 1, icon, DP_NORMAL));
    EXPECT_EQ(sheet.Picture(), (Rows{".#.o.", "..#..", "....."}));

    POINTERINFO info;
    BITMAPINFOHEADER header;
    ASSERT_TRUE(WinQueryPointerInfo(icon, &info));
    ASSERT_TRUE(GpiQueryBitmapParameters(info.hbmPointer, &header));
    EXPECT_EQ(header.cx, 3);
    EXPECT_TRUE(WinDestroyPointer(icon));
    EXPECT_FALSE(GpiQueryBitmapParameters(info.hbmPointer, &header));

    EXPECT_EQ(WinLoadPointer(NULLHANDLE, NULLHANDLE, 8), NULLHANDLE);
    for (const char* damaged : {"", "k=000000", "k=000000\nkk\nk", "k=000000\nkx", "k=00000G\nk"})
        EXPECT_FALSE(ParsePicture(damaged)) << damaged;
}

TEST(Pointers, SystemIconsDifferAndSystemPointersHaveHostShapes)
{
    std::set<platform::Pixel> colors;
    for (LONG index = SPTR_APPICON; index <= SPTR_ICONWARNING; ++index) {
        Sheet sheet({kIconSize, kIconSize});
        WinDrawPointer(sheet.hps, 0, 0, WinQuerySysPointer(NULLHANDLE, index, false), DP_MINI);
        EXPECT_NEAR(sheet.Ink().xRight, kIconSize / 2, 1);
        // A colour seen before makes insert report false.
        EXPECT_TRUE(colors.insert(sheet.surface->PixelAt({4, 4})).second) << index;
    }
    const HPOINTER wait = WinQuerySysPointer(NULLHANDLE, SPTR_WAIT, false);
    EXPECT_FALSE(WinDestroyPointer(wait));
    EXPECT_EQ(ShapeOfPointer(wait), PointerShape::Wait);
    EXPECT_EQ(WinQuerySysPointer(NULLHANDLE, 99, false), NULLHANDLE);
}
