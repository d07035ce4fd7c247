// Bitmaps and block transfers. Every bitmap holds full colour, whatever depth it was asked for.
#pragma once

#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"

inline constexpr HBITMAP HBM_ERROR = 0xFFFFFFFF;
inline constexpr LONG ROP_SRCCOPY = 0xCC;
inline constexpr ULONG BBO_IGNORE = 2;

struct BITMAPINFOHEADER {
    ULONG cbFix = sizeof(BITMAPINFOHEADER);
    USHORT cx = 0;
    USHORT cy = 0;
    USHORT cPlanes = 1;
    USHORT cBitCount = 24;
};

// Pairs of planes and bit count.
bool GpiQueryDeviceBitmapFormats(HPS hps, LONG count, LONG* formats);

// A black bitmap; the last three arguments are not looked at.
HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER* header, ULONG options, const BYTE* bits, const void* info);
// A space that has the bitmap selected keeps its pixels until it selects another.
bool GpiDeleteBitmap(HBITMAP bitmap);
bool GpiQueryBitmapParameters(HBITMAP bitmap, BITMAPINFOHEADER* header);

// Selects a bitmap, or none, into a memory space. Returns the previous one or HBM_ERROR.
HBITMAP GpiSetBitmap(HPS hps, HBITMAP bitmap);

// The points are the target's lower left and upper right corners, the source's lower left one and, if there are four,
// its upper right one, which stretches. Upper right corners lie outside, except for the target of GpiWCBitBlt.
bool GpiBitBlt(HPS target, HPS source, LONG count, const POINTL* points, LONG rop, ULONG options);
bool GpiWCBitBlt(HPS target, HBITMAP source, LONG count, const POINTL* points, LONG rop, ULONG options);
