// Resources: blocks of bytes that the program registers at its start and finds by module, type and id.
#pragma once

#include "platform/kernel/bytes.h"
#include "platform/kernel/types.h"

inline constexpr ULONG RT_POINTER = 1;
inline constexpr ULONG RT_MENU = 3;
inline constexpr ULONG RT_DIALOG = 4;
inline constexpr ULONG RT_STRING = 5;
inline constexpr ULONG RT_ACCELTABLE = 8;
inline constexpr ULONG RT_RCDATA = 9;
inline constexpr ULONG RT_HELPTABLE = 18;
inline constexpr ULONG RT_HELPSUBTABLE = 19;

// Module NULLHANDLE is the program. A missing resource is ERROR_INVALID_PARAMETER.
APIRET DosGetResource(HMODULE module, ULONG type, ULONG id, const void** data);
APIRET DosQueryResourceSize(HMODULE module, ULONG type, ULONG id, ULONG* size);

namespace platform {

// Takes the place of an earlier resource of the same name. Bytes once registered stay valid until the process ends.
void RegisterResource(HMODULE module, ULONG type, ULONG id, Bytes bytes);

// Empty when there is none.
ByteView FindResource(HMODULE module, ULONG type, ULONG id);

} // namespace platform
