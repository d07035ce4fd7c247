// The clipboard, which holds text and is shared with the host's other programs.
#pragma once

#include "platform/window/types.h"

#include <string>
#include <string_view>

inline constexpr ULONG CF_TEXT = 1;
inline constexpr ULONG CFI_POINTER = 0x0400;

// One thread at a time has it open; for another, opening fails.
bool WinOpenClipbrd(HAB anchor);
bool WinCloseClipbrd(HAB anchor);
bool WinEmptyClipbrd(HAB anchor);

// `data` is a terminated text in a block of DosAllocSharedMem. On success the block is no longer the caller's.
bool WinSetClipbrdData(HAB anchor, UWORD data, ULONG format, ULONG formatInfo);

namespace platform {

// The short way for the system's own controls. Lines end with CR LF here and with LF on the host.
std::string ClipboardText();
void SetClipboardText(std::string_view text);

} // namespace platform
