// Texts, icons and group boxes (WC_STATIC).
#pragma once

#include "platform/kernel/types.h"

// The kind, in the bits of SS_PRIMARYSTYLES. A text adds the DT_ flags for alignment, word breaks and mnemonics.
inline constexpr ULONG SS_TEXT = 1;
inline constexpr ULONG SS_GROUPBOX = 2;
inline constexpr ULONG SS_ICON = 3; // the text names the icon resource: the byte 0xFF and the 16-bit id, or "#id"
inline constexpr ULONG SS_PRIMARYSTYLES = 0x003F;

inline constexpr ULONG SM_SETHANDLE = 0x0100; // mp1: the HPOINTER that an icon shows; it stays the caller's
