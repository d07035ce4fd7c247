// One window as the window system keeps it. All of it is guarded by the desktop lock, and a pointer to it is good
// only while that lock is held: across a message, keep the handle.
#pragma once

#include "platform/display/host_event.h"
#include "platform/graphics/region.h"
#include "platform/graphics/surface.h"
#include "platform/window/windows.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::win {

struct Queue;

// What a child of the desktop has on the host.
struct HostState {
    HostWindow id = 0;
    RECTL bounds; // these three as the host knows them
    bool shown = false;
    bool minimized = false;

    std::shared_ptr<Surface> surface; // from the first time it is shown
    std::shared_ptr<std::atomic<bool>> damaged = std::make_shared<std::atomic<bool>>(false);
    Region cursor; // where the screen shows the cursor
    bool cursorHalftone = false;
};

struct Window {
    HWND handle = NULLHANDLE;
    std::string className;
    ULONG classStyle = 0;
    PFNWP procedure = nullptr;
    std::shared_ptr<Queue> queue; // null for the two roots

    Window* parent = nullptr;
    std::vector<Window*> children; // from the top down
    HWND owner = NULLHANDLE;       // may be stale

    RECTL rect; // in the parent
    ULONG style = 0;
    USHORT id = 0;
    std::string text;
    std::vector<UWORD> words;
    std::array<USHORT, QWS_XRESTORE - QWS_YMINIMIZE + 1> placementWords{};
    std::map<ULONG, std::vector<BYTE>> presParams;
    std::shared_ptr<void> classData;
    HACCEL accelerators = NULLHANDLE;
    HWND savedFocus = NULLHANDLE;
    bool inTaskList = false;

    Region update;
    int openPaints = 0;
    unsigned paintsBegun = 0;
    std::unique_ptr<HostState> host;

    bool destroying = false;
    bool toldOfDestruction = false;

    bool Has(ULONG styleBits) const { return style & styleBits; }
    void Set(ULONG styleBits, bool on) { style = on ? style | styleBits : style & ~styleBits; }
    RECTL Bounds() const { return RECTL::At({}, rect.Size()); }
    USHORT& PlacementWord(LONG index) { return placementWords[QWS_XRESTORE - index]; }

    bool IsRoot() const { return !parent; }
    bool IsTopLevel() const { return parent && parent->IsRoot(); }
    bool IsPopup() const { return IsTopLevel() && (classStyle & CS_POPUP); }

    // These take the ancestors into account.
    bool IsVisible() const;
    bool IsEnabled() const;
    bool IsWithin(const Window& ancestor) const; // or that window itself
    POINTL DesktopOrigin() const;
    Window& TopLevel(); // a root is its own

    Window* NearestEnabled(); // itself or an ancestor; null when the top-level window is disabled

    void Unlink();
    // `behind` is a sibling, HWND_BOTTOM, or anything else for the top.
    void LinkTo(Window& newParent, HWND behind);
};

} // namespace platform::win
