// The handles of the drawing calls, and how those calls fail.
#pragma once

#include "platform/kernel/types.h"

using HPS = LHANDLE;
using HDC = LHANDLE;
using HRGN = LHANDLE;
using HBITMAP = LHANDLE;
using HPOINTER = LHANDLE;

// The failure of a call that returns a number for which 0 is a good answer.
inline constexpr LONG GPI_ALTERROR = -1;

namespace platform {

// The values are error ids of the window system.
enum class GraphicsError : USHORT {
    InvalidPointer = 0x101B,
    ResourceNotFound = 0x100A,
    InvalidArgument = 0x1003,
    InvalidColor = 0x205B,
    InvalidBitmap = 0x207B,
    InvalidDevice = 0x207C,
    InvalidSpace = 0x207F,
    InvalidRegion = 0x2080,
    InvalidFontId = 0x20CA,
    NoPath = 0x20E1,
};

// The window layer keeps each thread's last error. The handler runs on the failing thread, perhaps under the drawing
// lock, so it takes no lock of its own.
void SetGraphicsErrorHandler(void (*handler)(GraphicsError));

} // namespace platform
