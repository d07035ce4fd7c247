// Short forms of the window calls that frames, menus and dialogs make on windows other than their own.
#pragma once

#include "platform/window/win.h"

#include <string_view>
#include <vector>

namespace platform {

bool HasWindowStyle(HWND window, ULONG bits);
bool IsTopLevel(HWND window);
// From the top of the z-order down, which is the tab order.
std::vector<HWND> ChildrenOf(HWND window);
// The top-level windows above this one in the chain of owners, the nearest first.
std::vector<HWND> OwningTopLevels(HWND window);

RECTL ScreenRect();
RECTL ScreenRectOf(HWND window);
POINTL PointerPosition();
void PlaceWindow(HWND window, const RECTL& rect, ULONG moreFlags = 0);

// Takes the mouse from the window that has it. If the button is down, that window is told of a release, since the real
// one will go elsewhere.
void BreakOffCapture();
// Gives a window the mouse and the keys, and takes back what it still has of them.
void SeizeInput(HWND window);
void ReleaseInput(HWND window);

// The rectangle moved as little as possible to lie within `area`. If it is too large, its top left corner does.
RECTL KeptWithin(const RECTL& rect, const RECTL& area);

// Whether the character is the one that '~' marks in the label, in either case.
bool HasMnemonic(std::string_view label, char character);

// Copies what fits and a NUL, and gives the length copied.
LONG CopyToBuffer(std::string_view text, LONG size, char* buffer);

} // namespace platform
