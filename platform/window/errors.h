// Why the last call of the window system failed. Each thread has its own record.
#pragma once

#include "platform/window/types.h"

// The severity in the high word, a PMERR_ number in the low one.
using ERRORID = ULONG;

inline constexpr USHORT SEVERITY_ERROR = 0x0008;

inline constexpr USHORT PMERR_INVALID_HWND = 0x1001;
inline constexpr USHORT PMERR_INVALID_HMQ = 0x1002;
inline constexpr USHORT PMERR_PARAMETER_OUT_OF_RANGE = 0x1003;
inline constexpr USHORT PMERR_RESOURCE_NOT_FOUND = 0x100A;
inline constexpr USHORT PMERR_INVALID_HACCEL = 0x101A;
inline constexpr USHORT PMERR_INVALID_HPTR = 0x101B;
inline constexpr USHORT PMERR_INVALID_HENUM = 0x101C;
inline constexpr USHORT PMERR_NO_MSG_QUEUE = 0x1036;
inline constexpr USHORT PMERR_QUEUE_FULL = 0x1037;
inline constexpr USHORT PMERR_NOT_CREATING_THREAD = 0x1043;
inline constexpr USHORT PMERR_CLASS_NOT_FOUND = 0x1044;
inline constexpr USHORT PMERR_CREATION_REFUSED = 0x1045;
inline constexpr USHORT PMERR_CLIPBOARD_NOT_OPEN = 0x1046;
inline constexpr USHORT PMERR_MSG_QUEUE_ALREADY_EXISTS = 0x1052;
inline constexpr USHORT PMERR_NOT_DRAGGING = 0x1F00;
inline constexpr USHORT PMERR_INV_HPS = 0x207F;

// Followed in memory by the offsets and texts of its details. All offsets count from the start of the record.
struct ERRINFO {
    ULONG cbFixedErrInfo = 0;
    ERRORID idError = 0;
    ULONG cDetailLevel = 0; // the number of detail texts
    ULONG offaoffszMsg = 0; // where their 16-bit offsets are
};

constexpr USHORT ERRORIDERROR(ERRORID id)
{
    return LOUSHORT(id);
}

// Also clears the error.
ERRORID WinGetLastError(HAB anchor);

// Null without an error. The error stays.
ERRINFO* WinGetErrorInfo(HAB anchor);
bool WinFreeErrorInfo(ERRINFO* info);

namespace platform {

// Records an error for the calling thread. Returns false, so that a failing call can end with it.
bool SetLastError(USHORT error, const char* detail = nullptr);

} // namespace platform
