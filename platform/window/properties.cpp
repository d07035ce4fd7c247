// What a window holds: class, procedure, words, text and states.

#include "platform/kernel/code_page.h"
#include "platform/window/internal/damage.h"
#include "platform/window/internal/host.h"
#include "platform/window/system_classes.h"
#include "platform/window/win.h"

#include <cstring>

using namespace platform;
using namespace platform::win;

namespace {

bool IsPlacementWord(LONG index)
{
    return index <= QWS_XRESTORE && index >= QWS_YMINIMIZE;
}

// The index counts bytes in steps of a ULONG, though each slot is a whole UWORD: with a 4-byte
// ULONG, index 8 is words[2] and index 6 is refused. The sign is tested first because the division
// is unsigned.
UWORD* RequireClassWord(Window& window, LONG index)
{
    if (index >= 0 && index % sizeof(ULONG) == 0 && index / sizeof(ULONG) < window.words.size())
        return &window.words[index / sizeof(ULONG)];
    SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    return nullptr;
}

// A bad index also reads as 0; only the error that RequireClassWord sets tells it from a stored 0.
UWORD ReadWord(Window& window, LONG index)
{
    switch (index) {
    case QWS_ID: return window.id;
    case QWL_STYLE: return window.style;
    case QWL_HMQ: return window.queue ? window.queue->handle : NULLHANDLE;
    case QWL_HWNDFOCUSSAVE: return window.savedFocus;
    default: break;
    }
    if (IsPlacementWord(index))
        return window.PlacementWord(index);
    const UWORD* word = RequireClassWord(window, index);
    return word ? *word : 0;
}

void WriteStyle(Window& window, ULONG style)
{
    if (!((window.style ^ style) & WS_VISIBLE)) {
        window.style = style;
        return;
    }
    // A change of visibility exposes the window twice, once with the old style and once with the
    // new, so both hiding and showing are covered. SyncHost must follow the assignment, as it
    // reads the new style from the window.
    Expose(window);
    window.style = style;
    SyncHost(window);
    Expose(window);
    RetargetSpaces();
}

// QWL_HMQ, which ReadWord answers, has no branch of its own here. The id and the placement words
// keep 16 bits: 0x12345 is stored as 0x2345.
bool WriteWord(Window& window, LONG index, UWORD value)
{
    if (index == QWS_ID)
        window.id = static_cast<USHORT>(value);
    else if (index == QWL_STYLE)
        WriteStyle(window, static_cast<ULONG>(value));
    else if (index == QWL_HWNDFOCUSSAVE)
        window.savedFocus = static_cast<HWND>(value);
    else if (IsPlacementWord(index))
        window.PlacementWord(index) = static_cast<USHORT>(value);
    else if (UWORD* word = RequireClassWord(window, index))
        *word = value;
    else
        return false;
    return true;
}

UWORD QueryWord(HWND handle, LONG index)
{
    DesktopLock lock;
    Window* window = Require(handle);
    return window ? ReadWord(*window, index) : 0;
}

bool SetWord(HWND handle, LONG index, UWORD value)
{
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    return window && WriteWord(*window, index, value);
}

} // namespace

LONG WinQueryClassName(HWND handle, LONG size, char* buffer)
{
    DesktopLock lock;
    const Window* window = Require(handle);
    return CopyText(window ? std::string_view(window->className) : "", size, buffer);
}

bool platform::IsWindowOfClass(HWND handle, const char* className)
{
    DesktopLock lock;
    const Window* window = Find(handle);
    return window && window->className == className;
}

PFNWP WinSubclassWindow(HWND handle, PFNWP procedure)
{
    if (!procedure) {
        SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
        return nullptr;
    }
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    // The caller gets the former procedure, which it needs to pass messages on or to put it back.
    return window ? std::exchange(window->procedure, procedure) : nullptr;
}

void platform::AttachClassData(HWND handle, std::shared_ptr<void> data)
{
    // What was attached before goes with the argument, after the lock.
    DesktopLock lock;
    // Assigning instead of swapping could run the old data's destructor with the lock held. If the
    // window is not found, the new data is released with the argument.
    if (Window* window = RequireOrdinary(handle))
        window->classData.swap(data);
}

// The caller shares ownership, so the data outlives a later AttachClassData for as long as the
// result is kept.
std::shared_ptr<void> platform::ClassData(HWND handle)
{
    DesktopLock lock;
    const Window* window = Find(handle);
    return window ? window->classData : nullptr;
}

void* WinQueryWindowPtr(HWND window, LONG index)
{
    return reinterpret_cast<void*>(QueryWord(window, index));
}

ULONG WinQueryWindowULong(HWND window, LONG index)
{
    return static_cast<ULONG>(QueryWord(window, index));
}

USHORT WinQueryWindowUShort(HWND window, LONG index)
{
    return static_cast<USHORT>(QueryWord(window, index));
}

bool WinSetWindowPtr(HWND window, LONG index, void* value)
{
    return SetWord(window, index, reinterpret_cast<UWORD>(value));
}

// The whole slot is replaced: a ULONG or USHORT is widened with zeros, so nothing of a wider value
// stored before remains.
bool WinSetWindowULong(HWND window, LONG index, ULONG value)
{
    return SetWord(window, index, value);
}

bool WinSetWindowUShort(HWND window, LONG index, USHORT value)
{
    return SetWord(window, index, value);
}

bool WinSetWindowBits(HWND handle, LONG index, ULONG bits, ULONG mask)
{
    DesktopLock lock;
    Window* window = RequireOrdinary(handle);
    // One lock spans the read and the write, so no other change can slip in between. The mask is
    // widened before it is inverted, which keeps the upper bits of a wide slot. With 0xF0 stored,
    // bits 0x0C and mask 0x3C give 0xC0 | 0x0C = 0xCC.
    return window && WriteWord(*window, index, (ReadWord(*window, index) & ~UWORD{mask}) | (bits & mask));
}

bool WinSetWindowText(HWND handle, const char* text)
{
    std::string copy = text ? text : "";
    {
        DesktopLock lock;
        const Window* window = RequireOrdinary(handle);
        if (!window || !RequireCurrentQueue())
            return false;
        if (window->host)
            TheDesktop().display->SetTitle(window->host->id, ToUtf8(copy));
    }
    // The parameters point into `copy`, which stays alive until Send returns, with the lock
    // already released.
    WNDPARAMS params{.fsStatus = WPM_TEXT, .cchText = static_cast<ULONG>(copy.size()), .pszText = copy.data()};
    Send(handle, WM_SETWINDOWPARAMS, MPFROMP(&params));
    return true;
}

LONG WinQueryWindowText(HWND window, LONG size, char* buffer)
{
    if (!buffer || size <= 0)
        return 0;
    // If the window is gone or does not answer, the buffer still holds an empty text and strlen
    // has a terminator to find.
    buffer[0] = '\0';
    WNDPARAMS params{.fsStatus = WPM_TEXT, .cchText = static_cast<ULONG>(size), .pszText = buffer};
    WinSendMsg(window, WM_QUERYWINDOWPARAMS, MPFROMP(&params), 0);
    return static_cast<LONG>(std::strlen(buffer));
}

LONG WinQueryWindowTextLength(HWND window)
{
    WNDPARAMS params{.fsStatus = WPM_CCHTEXT};
    WinSendMsg(window, WM_QUERYWINDOWPARAMS, MPFROMP(&params), 0);
    return static_cast<LONG>(params.cchText);
}

std::string platform::WindowText(HWND window)
{
    LONG size = WinQueryWindowTextLength(window) + 1;
    std::string text(size, '\0');
    // The text may change between the two messages, so the length comes from the second one. A
    // text of 5 characters is read into 6 bytes, and the terminator is cut off here.
    text.resize(WinQueryWindowText(window, size, text.data()));
    return text;
}

bool WinEnableWindow(HWND handle, bool enable)
{
    {
        DesktopLock lock;
        Window* window = RequireOrdinary(handle);
        if (!window || !RequireCurrentQueue())
            return false;
        // The flag is the inverse of `enable`, so unequal means that the window is already in the
        // wanted state and no WM_ENABLE is sent.
        if (window->Has(WS_DISABLED) != enable)
            return true;
        window->Set(WS_DISABLED, !enable);
    }
    Send(handle, WM_ENABLE, enable);
    return true;
}

bool WinIsWindowEnabled(HWND handle)
{
    DesktopLock lock;
    const Window* window = Require(handle);
    return window && !window->Has(WS_DISABLED);
}

bool WinShowWindow(HWND window, bool show)
{
    return WinSetWindowPos(window, NULLHANDLE, 0, 0, 0, 0, show ? SWP_SHOW : SWP_HIDE);
}

bool WinIsWindowVisible(HWND handle)
{
    DesktopLock lock;
    const Window* window = Require(handle);
    return window && window->IsVisible();
}

bool WinIsWindowShowing(HWND handle)
{
    DesktopLock lock;
    Window* window = Require(handle);
    if (!window || !window->IsVisible() || window->TopLevel().Has(WS_MINIMIZED))
        return false;
    RECTL shown = window->rect;
    // Each step clips to the ancestor and then moves into the coordinates of its parent. A child
    // at x 90 to 130 in a parent 100 wide that lies at x 20 becomes 90 to 100, then 110 to 120.
    // Siblings that cover the window are not considered.
    for (const Window* ancestor = window->parent; ancestor; ancestor = ancestor->parent)
        shown = shown.Intersected(ancestor->Bounds()).Moved(ancestor->rect.Origin());
    return !shown.IsEmpty();
}
