// The running process: its information blocks, its environment, its end, and the host's requests to end it.
#pragma once

#include "platform/kernel/exceptions.h"
#include "platform/kernel/types.h"

#include <functional>
#include <string_view>

struct TIB2 {
    TID tib2_ultid;
    ULONG tib2_ulpri; // class in the second byte, level in the first
};

struct TIB {
    void* tib_pstack;      // the stack's lowest address
    void* tib_pstacklimit; // just above its highest
    TIB2* tib_ptib2;
};

struct PIB {
    PID pib_ulpid;
    PID pib_ulppid;
    const char* pib_pchcmd; // program name, NUL, the arguments joined by blanks, NUL, NUL
};

// Allocates nothing in an exception handler, or on a thread that has used the layer before.
APIRET DosGetInfoBlocks(TIB** thread, PIB** process);

APIRET DosScanEnv(const char* name, const char** value);

// Whether the system may stop the process with a pop-up of its own on a hard error or an exception. This host shows
// none either way, so the call only checks its flags.
inline constexpr ULONG FERR_DISABLEHARDERR = 0x0000;
inline constexpr ULONG FERR_ENABLEHARDERR = 0x0001;
inline constexpr ULONG FERR_DISABLEEXCEPTION = 0x0002;
APIRET DosError(ULONG flags);

inline constexpr ULONG EXIT_THREAD = 0;
inline constexpr ULONG EXIT_PROCESS = 1;

// The caller's exception handlers see XCPT_PROCESS_TERMINATE. With EXIT_THREAD on a thread that the layer started, the
// stack then unwinds. Otherwise the process ends: the exit list runs and profiles are saved. Threads that still run do
// not hold that up, and static objects are then not destroyed under them.
[[noreturn]] void DosExit(ULONG action, ULONG result);

using PFNEXITLIST = void (*)(ULONG reason);

inline constexpr ULONG EXLST_ADD = 1;
inline constexpr ULONG EXLST_REMOVE = 2;
inline constexpr ULONG EXLST_EXIT = 3;

// The routines run on the thread that ends the process, also when main returns, before static objects are destroyed.
// The second byte of an EXLST_ADD is the order: lowest first, and newest first among equals. EXLST_EXIT returns, and so
// does the routine after it.
APIRET DosExitList(ULONG orderAndFunction, PFNEXITLIST routine);

namespace platform {

// Ends the process on the spot and runs nothing more. Safe in an exception handler.
[[noreturn]] void AbortProcess(int exitCode);

// Replaces the command line that DosGetInfoBlocks reports. Only while no other thread reads it.
void SetCommandLine(std::string_view programName, std::string_view arguments);

// From now on SIGTERM and SIGHUP call the handler, on a thread of the layer. SIGINT first walks the main thread's
// exception chain as XCPT_SIGNAL, in that thread's next wait, and calls the handler unless a record continues it.
// An empty handler gives the signals their usual effect back.
void SetShutdownHandler(std::function<void()> handler);

} // namespace platform
