// Which frame has which help instance. Any thread may ask; windows that are gone drop out by themselves.
#pragma once

#include "platform/window/win.h"

namespace platform {

// With no instance the frame has none any more.
void Associate(HWND frame, HWND instance);
void Dissociate(HWND instance);

HWND InstanceOfFrame(HWND frame);
// The one associated last.
HWND FrameOfInstance(HWND instance);

// The next window on the way to a window's help: its parent, or the owner of a top-level window.
HWND HelpSuperior(HWND window);

} // namespace platform
