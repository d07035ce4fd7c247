// Mouse pointers and icons, which share one kind of handle.
#pragma once

#include "platform/graphics/handles.h"
#include "platform/graphics/image.h"

inline constexpr LONG SPTR_ARROW = 1;
inline constexpr LONG SPTR_TEXT = 2;
inline constexpr LONG SPTR_WAIT = 3;
inline constexpr LONG SPTR_MOVE = 5;
inline constexpr LONG SPTR_SIZENWSE = 6;
inline constexpr LONG SPTR_SIZENESW = 7;
inline constexpr LONG SPTR_SIZEWE = 8;
inline constexpr LONG SPTR_SIZENS = 9;
inline constexpr LONG SPTR_APPICON = 10;
inline constexpr LONG SPTR_ICONINFORMATION = 11;
inline constexpr LONG SPTR_ICONQUESTION = 12;
inline constexpr LONG SPTR_ICONERROR = 13;
inline constexpr LONG SPTR_ICONWARNING = 14;
inline constexpr LONG SPTR_ILLEGAL = 18;

inline constexpr ULONG DP_NORMAL = 0;
inline constexpr ULONG DP_MINI = 4; // at half the size

// Both bitmaps are the picture, and belong to the pointer.
struct POINTERINFO {
    BOOL fPointer = 0;
    LONG xHotspot = 0;
    LONG yHotspot = 0;
    HBITMAP hbmPointer = NULLHANDLE;
    HBITMAP hbmColor = NULLHANDLE;
};

// The system's pointers are shared and never destroyed; `copy` is not looked at.
HPOINTER WinQuerySysPointer(LHANDLE desktop, LONG index, bool copy);

// From an RT_POINTER resource, which is the text that ParsePicture reads.
HPOINTER WinLoadPointer(LHANDLE desktop, HMODULE module, ULONG id);
bool WinDestroyPointer(HPOINTER pointer);

bool WinQueryPointerInfo(HPOINTER pointer, POINTERINFO* info);
bool WinDrawPointer(HPS hps, LONG x, LONG y, HPOINTER pointer, ULONG options);

namespace platform {

inline constexpr LONG kIconSize = 32;

// The mouse pointer is drawn by the host, in the user's theme.
enum class PointerShape { Arrow, Text, Wait, Move, SizeNwSe, SizeNeSw, SizeWe, SizeNs, Illegal };

// Nothing for a handle that is none. An icon's shape is the arrow.
std::optional<PointerShape> ShapeOfPointer(HPOINTER pointer);
std::optional<Image> PictureOfPointer(HPOINTER pointer);

} // namespace platform
