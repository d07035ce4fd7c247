// Threads: start, end, kill, wait, priorities, and the sections that hold a kill off.
#pragma once

#include "platform/kernel/clock.h"
#include "platform/kernel/types.h"

#include <functional>

using PFNTHREAD = void (*)(UWORD argument);

inline constexpr ULONG CREATE_READY = 0;

inline constexpr ULONG DCWW_WAIT = 0;
inline constexpr ULONG DCWW_NOWAIT = 1;

inline constexpr ULONG PRTYS_THREAD = 2;
inline constexpr ULONG PRTYC_NOCHANGE = 0;
inline constexpr ULONG PRTYC_IDLETIME = 1;
inline constexpr ULONG PRTYC_REGULAR = 2;

// The id is stored before the thread runs. Ids are small, below platform::kThreadIdLimit, and come round again only
// after all have been used. The main thread is 1; a thread that the layer did not start gets its id on first use.
APIRET DosCreateThread(TID* id, PFNTHREAD function, UWORD argument, ULONG flags, ULONG stackSize);

// Asks a thread to end, and returns at once. The kill takes effect when the thread is in a wait of the layer, outside
// must-complete sections and destructors: its exception handlers see XCPT_ASYNC_PROCESS_TERMINATE with the stack
// intact, then the stack unwinds. ERROR_ACCESS_DENIED for a thread that the layer did not start.
APIRET DosKillThread(TID id);

// 0 when the thread ended during the wait; ERROR_INVALID_THREADID when it is gone already (or is the caller);
// ERROR_THREAD_NOT_TERMINATED when it runs and the option is DCWW_NOWAIT.
APIRET DosWaitThread(const TID* id, ULONG option);

APIRET DosSleep(ULONG milliseconds);

// Thread 0 is the caller.
APIRET DosSetPriority(ULONG scope, ULONG priorityClass, LONG delta, TID id);

APIRET DosEnterMustComplete(ULONG* nesting = nullptr);
APIRET DosExitMustComplete(ULONG* nesting = nullptr);

// At most one thread is inside a critical section; the others run on. Sections nest.
APIRET DosEnterCritSec();
APIRET DosExitCritSec();

namespace platform {

inline constexpr TID kMainThreadId = 1;
inline constexpr TID kThreadIdLimit = 4096;

// Unwinds a thread that was killed or called DosExit. A catch (...) must pass it on.
struct ThreadTermination { };

class MustComplete {
public:
    MustComplete() { DosEnterMustComplete(); }
    ~MustComplete() { DosExitMustComplete(); }
    MustComplete(const MustComplete&) = delete;
    MustComplete& operator=(const MustComplete&) = delete;
};

TID CurrentThreadId();

// 0 as soon as the thread is gone, or ERROR_THREAD_NOT_TERMINATED at the deadline.
APIRET WaitForThreadEnd(TID id, Deadline deadline);

// Runs on the calling thread when that ends, after its stack has unwound and before anyone sees it as ended; the newest
// hook first. The main thread ends with the process and runs no hooks.
void AtThreadEnd(std::function<void()> hook);

// Whether the thread is blocked in a wait of the layer, so that a test can kill it there or move the clock past it.
bool IsThreadWaiting(TID id);

} // namespace platform
