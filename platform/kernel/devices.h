// Drives, the speaker and the terminal. The only drive is C:, the host's root file system.
#pragma once

#include "platform/kernel/files.h"
#include "platform/kernel/types.h"

inline constexpr ULONG FSIL_ALLOC = 1;

struct FSALLOCATE {
    ULONG idFileSystem;
    ULONG cSectorUnit;
    ULONG cUnit;
    ULONG cUnitAvail;
    USHORT cbSector;
};

// Drives count from 1 for A:, and 0 is the current one.
APIRET DosQueryFSInfo(ULONG drive, ULONG level, void* info, ULONG infoSize);

inline constexpr ULONG IOCTL_DISK = 0x08;
inline constexpr ULONG DSK_BLOCKREMOVABLE = 0x20;  // answers one byte: 0 removable, 1 fixed
inline constexpr ULONG DSK_GETDEVICEPARAMS = 0x63; // answers a BIOSPARAMETERBLOCK
inline constexpr BYTE DEVTYPE_FIXED = 5;
inline constexpr BYTE DEVTYPE_UNKNOWN = 7;

// The parameters of both IOCTL_DISK functions. Here drives count from 0 for A:.
struct DISKREQUEST {
    BYTE command;
    BYTE drive;
};

struct BIOSPARAMETERBLOCK {
    USHORT usBytesPerSector;
    BYTE geometry[31]; // zero: the host does not tell
    BYTE bDeviceType;
    USHORT fsDeviceAttr; // bit 0: the medium is fixed
};

// The drive is named in the parameters; the handle is not used.
APIRET DosDevIOCtl(HFILE device, ULONG category, ULONG function, const void* parameters, ULONG parameterSize,
    ULONG* parameterLength, void* data, ULONG dataSize, ULONG* dataLength);

// Hands the tone to the beep handler; silent without one.
APIRET DosBeep(ULONG frequency, ULONG milliseconds);

using HVIO = USHORT;

// Writes to the terminal on standard output, at a position counted from 0. Control bytes show as '?'.
APIRET VioWrtCharStr(const char* text, USHORT length, USHORT row, USHORT column, HVIO video);

namespace platform {

// Called on the thread that beeps, which may be inside an exception handler. Returns the previous handler.
using BeepHandler = void (*)(ULONG frequency, ULONG milliseconds);
BeepHandler SetBeepHandler(BeepHandler handler);

} // namespace platform
