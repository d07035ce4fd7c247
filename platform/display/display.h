// The seam to the host's desktop. It knows windows, pixels and input, and nothing of controls. Coordinates start at the
// lower left, as everywhere in the layer; texts are UTF-8.
#pragma once

#include "platform/display/host_event.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pointers.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace platform {

enum class HostWindowKind {
    Frame,  // borderless, but managed by the host, and in its task list
    Dialog, // the same, but not in the task list
    Popup,  // above all others, exactly where it is put, and never given the keyboard
};

// Any thread may call any operation, under any lock: none waits for the host or calls the event handler, and one on a
// window that is gone does nothing. ClipboardText alone waits.
class Display {
public:
    // Runs on the display's own thread (in memory: on the injecting thread), with no lock of the display held. It may
    // call every operation but ClipboardText.
    using EventHandler = std::function<void(const HostEvent&)>;

    virtual ~Display() = default;

    virtual void SetEventHandler(EventHandler handler) = 0;

    virtual SIZEL ScreenSize() const = 0;
    virtual RECTL WorkArea() const = 0; // the main monitor less the host's panels

    // A window starts hidden, and costs the host nothing until it is first shown.
    virtual HostWindow CreateWindow(HostWindowKind kind, const RECTL& bounds) = 0;
    virtual void DestroyWindow(HostWindow window) = 0;
    virtual void SetBounds(HostWindow window, const RECTL& bounds) = 0;
    virtual void SetVisible(HostWindow window, bool visible) = 0;
    virtual void SetMinimized(HostWindow window, bool minimized) = 0;
    virtual void SetTitle(HostWindow window, std::string title) = 0;
    virtual void SetIcon(HostWindow window, Image icon) = 0;
    virtual void SetOwner(HostWindow window, HostWindow owner) = 0; // stays above its owner; 0 for none
    virtual void Activate(HostWindow window) = 0;                   // raises it; all but a pop-up get the keyboard

    // Copies the damaged pixels. The display keeps them, so the host never asks for a repaint.
    virtual void Present(HostWindow window, const Image& pixels, std::span<const RECTL> damage) = 0;

    virtual void SetPointerShape(PointerShape shape) = 0;
    // For open menus and the like: while a pop-up is shown, clicks and moves anywhere on the screen are reported.
    virtual void CapturePointer(bool captured) = 0;

    virtual void SetClipboardText(std::string text) = 0;
    // Waits for the display's thread, so the caller holds no lock that the event handler takes.
    virtual std::string ClipboardText() = 0;

    virtual void Beep(ULONG hertz, ULONG milliseconds) = 0;
};

// The process's display. Unless one was installed, the first call opens the host's; when there is none, it says so in
// one line on standard error and ends the process with exit code 1.
Display& TheDisplay();

// The same without ending the process: null when there is no display, and then `reason` says why.
Display* FindDisplay(std::string& reason);
// Says in one line why there is no display, and ends the process with exit code 1.
[[noreturn]] void ReportNoDisplay(const std::string& reason);

// For tests, before the first use of TheDisplay.
void InstallDisplay(std::shared_ptr<Display> display);

} // namespace platform
