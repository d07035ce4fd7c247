// Questions about the system: its limits and counters, and the processes and modules in it.
#pragma once

#include "platform/kernel/types.h"

inline constexpr ULONG QSV_MAX_PATH_LENGTH = 1;
inline constexpr ULONG QSV_BOOT_DRIVE = 5;
inline constexpr ULONG QSV_PAGE_SIZE = 10;
inline constexpr ULONG QSV_VERSION_MAJOR = 11;
inline constexpr ULONG QSV_VERSION_MINOR = 12;
inline constexpr ULONG QSV_MS_COUNT = 14;
inline constexpr ULONG QSV_TIME_LOW = 15;
inline constexpr ULONG QSV_TIME_HIGH = 16;
inline constexpr ULONG QSV_TOTPHYSMEM = 17;
inline constexpr ULONG QSV_TOTAVAILMEM = 19;
inline constexpr ULONG QSV_MAX_COMP_LENGTH = 23;

// One ULONG for each index from first to last; 0 for those that have no name above. Allocates nothing.
APIRET DosQuerySysInfo(ULONG first, ULONG last, void* values, ULONG size);

inline constexpr ULONG QS_PROCESS = 1;
inline constexpr ULONG QS_SEMAPHORE = 2; // adds nothing: semaphores are private to their process
inline constexpr ULONG QS_MTE = 4;

struct QSPREC {
    QSPREC* pNextRec;
    PID pid;
    USHORT hMte; // the executable's module record; 0 when the host does not show it to us
};

struct QSLREC {
    QSLREC* pNextRec;
    USHORT hmte;
    const char* pName; // as "C:\opt\tarvolin\TARVOLIN.EXE" or "C:\opt\tarvolin\ZENDRIK.DLL"
};

struct QSPTRREC {
    QSPREC* pProcRec;
    QSLREC* pLibRec;
};

// Fills a buffer that is aligned for pointers with a QSPTRREC and the records it leads to. Process 0 means all.
APIRET DosQuerySysState(ULONG entities, ULONG level, PID process, TID thread, void* buffer, ULONG size);
