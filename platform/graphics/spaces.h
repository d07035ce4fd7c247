// Presentation spaces: the memory kind, saved state, and what the device is like. Window spaces come from WinGetPS and
// WinBeginPaint.
#pragma once

#include "platform/graphics/geometry.h"
#include "platform/graphics/handles.h"

inline constexpr LONG OD_MEMORY = 8;

inline constexpr ULONG PU_PELS = 0x0008;
inline constexpr ULONG GPIT_MICRO = 0x1000;
inline constexpr ULONG GPIA_ASSOC = 0x4000;

// Dots per inch.
inline constexpr LONG CAPS_HORIZONTAL_FONT_RES = 38;
inline constexpr LONG CAPS_VERTICAL_FONT_RES = 39;

// Only OD_MEMORY devices exist; the other arguments are not looked at.
HDC DevOpenDC(LHANDLE hab, LONG type, const char* token, LONG count, const void* data, HDC compatible);
bool DevCloseDC(HDC hdc);
bool DevQueryCaps(HDC hdc, LONG first, LONG count, LONG* values);

// A space on a memory device. It draws into the bitmap that GpiSetBitmap selects, always in pixels.
HPS GpiCreatePS(LHANDLE hab, HDC hdc, const SIZEL* size, ULONG options);
bool GpiDestroyPS(HPS hps);
HDC GpiQueryDevice(HPS hps);

// Saves colours and colour mode, mix, line type, pattern, arc parameters, font, character box, position and clipping.
// Returns the level, from 1, or 0. GpiRestorePS takes a level, or -1 for the last one.
LONG GpiSavePS(HPS hps);
bool GpiRestorePS(HPS hps, LONG level);

namespace platform {

class SavedSpace {
public:
    explicit SavedSpace(HPS hps)
        : m_hps(hps)
        , m_level(GpiSavePS(hps))
    {
    }
    ~SavedSpace() { GpiRestorePS(m_hps, m_level); }

    SavedSpace(const SavedSpace&) = delete;
    SavedSpace& operator=(const SavedSpace&) = delete;

private:
    HPS m_hps;
    LONG m_level;
};

} // namespace platform
