// A short notice that closes by itself or on a double click, and can be dragged.
#pragma once

#include "platform/window/win.h"

// Display times other than a number of milliseconds. With both, the length of the text decides.
inline constexpr LONG kInfoDoNotWait = 0;
inline constexpr LONG kInfoWaitByLength = -1;

inline constexpr USHORT kInfoTextId = 701;
inline constexpr std::size_t kLongestInfoText = 4055;

// Shows the notice over the owner, over its child `controlId` unless that is 0, or without an owner in the middle of
// the screen. With kInfoDoNotWait a thread that has a message queue gets the window at once, and may give it a new
// text. Every other call returns no window, after it has closed.
[[gnu::format(printf, 4, 5)]] HWND RyInfoWindow(HWND owner, ULONG controlId, LONG displayTime, const char* format, ...);
