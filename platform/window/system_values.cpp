/*
 * Answers queries for desktop-wide sizes and times, and sounds the alarm. The screen size is asked
 * of the display at each call, while the other values are constants, so callers should not expect
 * them to follow host settings.
 */
#include "platform/window/system_values.h"

#include "platform/display/display.h"
#include "platform/window/errors.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"

using namespace platform;

LONG WinQuerySysValue(HWND, LONG value)
{
    switch (value) {
    case SV_CXSCREEN: return TheDisplay().ScreenSize().cx;
    case SV_CYSCREEN: return TheDisplay().ScreenSize().cy;
    case SV_CXBORDER:
    case SV_CYBORDER: return 1;
    case SV_CXDLGFRAME:
    case SV_CYDLGFRAME:
    case SV_CXSIZEBORDER:
    case SV_CYSIZEBORDER: return 4;
    case SV_CYTITLEBAR:
    case SV_CYMENU: return 20;
    case SV_CXVSCROLL:
    case SV_CYHSCROLL: return 16;
    case SV_CXICON:
    case SV_CYICON: return kIconSize;
    case SV_DBLCLKTIME: return 500;
    case SV_FIRSTSCROLLRATE: return 300;
    case SV_SCROLLRATE: return 50;
    case SV_TEXTEDIT: return MAKEULONG(WM_BUTTON1CLICK, KC_ALT);
    // No known value yields 0, apart from what the display may report, but the error code is the
    // dependable sign of a bad index.
    default: SetLastError(PMERR_PARAMETER_OUT_OF_RANGE); return 0;
    }
}

bool WinAlarm(HWND, ULONG kind)
{
    constexpr ULONG kHertz = 880;
    constexpr ULONG kMilliseconds = 60;
    // Other kinds are refused with an error and make no sound.
    if (kind != WA_WARNING)
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    TheDisplay().Beep(kHertz, kMilliseconds);
    return true;
}
