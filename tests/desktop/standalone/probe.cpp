// A bare window for the desktop tests. It prints what happens to it, and these keys make it act:
//   F2 grows   F3 shows a pop-up   F4 copies   F5 prints the clipboard   F6 minimises   F7 beeps

#include "platform/graphics/gpi.h"
#include "platform/kernel/code_page.h"
#include "platform/kernel/devices.h"
#include "platform/window/system_classes.h"
#include "platform/window/win.h"

#include <cstdio>

namespace {

// Left, bottom, right and top, with y counted upwards from the lower edge of the screen. On a
// screen 1024 pixels high the upper edge is at 1024 - 824 = 200 from the top.
constexpr RECTL kPlace{100, 624, 400, 824};
// Reaches 50 pixels beyond the main window both to the right (450 against 400) and downwards (574
// against 624).
constexpr RECTL kPopupPlace{350, 574, 450, 674};
constexpr SIZEL kGrownSize{400, 300};
constexpr RECTL kCornerMark{0, 0, 10, 10};

// The mark is filled after the background, which would cover it otherwise. WinBeginPaint and
// WinEndPaint also validate the window; without them WM_PAINT would keep coming.
void Paint(HWND window, LONG color)
{
    RECTL all;
    WinQueryWindowRect(window, &all);
    const HPS hps = WinBeginPaint(window, NULLHANDLE, nullptr);
    WinFillRect(hps, &all, color);
    WinFillRect(hps, &kCornerMark, CLR_RED);
    WinDrawText(hps, -1, "Probe", &all, CLR_WHITE, color, DT_CENTER | DT_TOP);
    WinEndPaint(hps);
}

void Report(const char* what, MPARAM pair)
{
    // The halves come out unsigned. The cast restores the sign, so that a point just left of the
    // window reads -1 and not 65535.
    std::printf("%s %d,%d\n", what, static_cast<SHORT>(SHORT1FROMMP(pair)), static_cast<SHORT>(SHORT2FROMMP(pair)));
}

HWND Open(const char* className, const char* title, const RECTL& place, HWND owner)
{
    return WinCreateWindow(HWND_DESKTOP, className, title, WS_VISIBLE, place.xLeft, place.yBottom, place.Width(),
        place.Height(), owner, HWND_TOP, 0, nullptr, nullptr);
}

void Act(HWND window, USHORT key)
{
    switch (key) {
    // With SWP_SIZE alone the zeros for the position are ignored. The lower left corner stays and
    // the window grows upwards and to the right.
    case VK_F2: WinSetWindowPos(window, NULLHANDLE, 0, 0, kGrownSize.cx, kGrownSize.cy, SWP_SIZE); break;
    case VK_F3: Open("Popup", "", kPopupPlace, window); break;
    case VK_F4: platform::SetClipboardText("Grüße"_cp850); break;
    case VK_F5: std::printf("clipboard %s\n", platform::ToUtf8(platform::ClipboardText()).c_str()); break;
    case VK_F6: WinSetWindowPos(window, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE); break;
    case VK_F7: DosBeep(1000, 30); break;
    }
}

void OnKey(HWND window, USHORT flags, MPARAM mp2)
{
    // Releasing a key sends WM_CHAR as well; dropping it here keeps a keystroke from acting or
    // printing twice.
    if (flags & KC_KEYUP)
        return;
    // The low byte is a character in the program's code page, converted because the output is
    // UTF-8. Shift is not named but shows in the character: alt+shift+x prints "key alt+X". With
    // Ctrl and Alt both held, only "ctrl+" is printed.
    const std::string character = platform::ToUtf8(std::string(1, static_cast<char>(SHORT1FROMMP(mp2))));
    if (flags & KC_VIRTUALKEY)
        Act(window, SHORT2FROMMP(mp2));
    else
        std::printf("key %s%s\n", flags & KC_CTRL ? "ctrl+" : flags & KC_ALT ? "alt+" : "", character.c_str());
}

MRESULT PopupProcedure(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_PAINT: Paint(window, CLR_YELLOW); return 0;
    case WM_BUTTON1DOWN: Report("popup press", mp1); return 0;
    case WM_DISMISSPOPUP: WinDestroyWindow(window); return 0;
    }
    return WinDefWindowProc(window, message, mp1, mp2);
}

MRESULT MainProcedure(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_PAINT: Paint(window, CLR_BLUE); return 0;
    // From here on the messages are only reported: break leads on to the default procedure, which
    // still does its part.
    case WM_SIZE: Report("size", mp2); break;
    case WM_BUTTON1DOWN: Report("press", mp1); break;
    case WM_BUTTON1DBLCLK: Report("double", mp1); break;
    case WM_CONTEXTMENU: Report("context", mp1); break;
    // The wheel arrives as a scroll message. Any code but SB_LINEUP is printed as "wheel down".
    case WM_VSCROLL: std::puts(SHORT2FROMMP(mp2) == SB_LINEUP ? "wheel up" : "wheel down"); break;
    case WM_CHAR: OnKey(window, SHORT1FROMMP(mp1), mp2); break;
    }
    return WinDefWindowProc(window, message, mp1, mp2);
}

} // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const HAB anchor = WinInitialize(0);
    const HMQ queue = WinCreateMsgQueue(anchor, 0);
    // CS_SIZEREDRAW repaints the whole window on a new size, so no old text or mark is left in the
    // picture.
    WinRegisterClass(anchor, "Probe", MainProcedure, CS_FRAME | CS_SIZEREDRAW, 0);
    WinRegisterClass(anchor, "Popup", PopupProcedure, CS_POPUP, 0);
    WinSetFocus(HWND_DESKTOP, Open("Probe", "Probe für Tests"_cp850, kPlace, NULLHANDLE));

    for (QMSG message; WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(anchor, &message);

    // Reached only when WM_QUIT has ended the loop, so this line tells an orderly end from an
    // abrupt exit.
    std::puts("ended in order");
    WinDestroyMsgQueue(queue);
    WinTerminate(anchor);
}
