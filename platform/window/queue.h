// Message queues, one for each thread that wants one: posting, sending, hooks and timers.
#pragma once

#include "platform/kernel/semaphores.h"
#include "platform/window/types.h"

struct QMSG {
    HWND hwnd = NULLHANDLE;
    ULONG msg = 0;
    MPARAM mp1 = 0;
    MPARAM mp2 = 0;
    ULONG time = 0;
    POINTL ptl; // the pointer, on the desktop
};

struct MQINFO {
    ULONG cb = 0;
    PID pid = 0;
    TID tid = 0;
    ULONG cmsgs = 0;
};

// All threads share one anchor block, and the calls that take it do not depend on it. The first call opens the
// display; without one it says so on standard error and ends the process.
HAB WinInitialize(ULONG options);
bool WinTerminate(HAB anchor);

// The size is a minimum. A queue goes with its thread, and its windows go with it.
HMQ WinCreateMsgQueue(HAB anchor, LONG size);
bool WinDestroyMsgQueue(HMQ queue);
bool WinQueryQueueInfo(HMQ queue, MQINFO* info, ULONG size);

// Refuses the shutdown that a WM_QUIT without a window announced. With `always`, the queue gets no more of them.
bool WinCancelShutdown(HMQ queue, bool always);

inline constexpr ULONG PM_NOREMOVE = 0;
inline constexpr ULONG PM_REMOVE = 1;

// Both serve the messages that other threads have sent, then take posted messages, input, paints and timers, in that
// order. The filters are a window with its descendants and a range of messages; zeros take everything.
// WinGetMsg returns false for WM_QUIT.
bool WinGetMsg(HAB anchor, QMSG* message, HWND filter, ULONG first, ULONG last);
bool WinPeekMsg(HAB anchor, QMSG* message, HWND filter, ULONG first, ULONG last, ULONG options);
MRESULT WinDispatchMsg(HAB anchor, const QMSG* message);

// Posting needs no queue of one's own, except without a window, which means that queue. A WM_QUIT without a window is
// the queue's shutdown, as the system's is.
bool WinPostMsg(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
bool WinPostQueueMsg(HMQ queue, ULONG message, MPARAM mp1, MPARAM mp2);

// Runs the procedure on the window's thread. Meanwhile the sender serves what is sent to it; it gets 0 if the window
// or its thread goes first.
MRESULT WinSendMsg(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);

inline constexpr ULONG BMSG_SEND = 0x0001;
inline constexpr ULONG BMSG_FRAMEONLY = 0x0008;

// To the children of a window; posted without BMSG_SEND.
bool WinBroadcastMsg(HWND parent, ULONG message, MPARAM mp1, MPARAM mp2, ULONG options);

// DosRequestMutexSem that serves sent messages while it waits.
APIRET WinRequestMutexSem(HMTX mutex, ULONG timeout);

// Hooks run on their queue's thread, the newest first.

inline constexpr LONG HK_SENDMSG = 0;
inline constexpr LONG HK_INPUT = 1;

struct SMHSTRUCT {
    MPARAM mp2 = 0;
    MPARAM mp1 = 0;
    ULONG msg = 0;
    HWND hwnd = NULLHANDLE;
};

// Sees, and may change, every message as it is taken off the queue. True discards it.
using PFNINPUTHOOK = bool (*)(HAB anchor, QMSG* message, ULONG options);
// Sees, and may change, every message that is sent to a window of the queue.
using PFNSENDMSGHOOK = void (*)(HAB anchor, SMHSTRUCT* message, bool fromOtherThread);

bool WinSetHook(HAB anchor, HMQ queue, LONG type, PFNINPUTHOOK hook, HMODULE module);
bool WinSetHook(HAB anchor, HMQ queue, LONG type, PFNSENDMSGHOOK hook, HMODULE module);
bool WinReleaseHook(HAB anchor, HMQ queue, LONG type, PFNINPUTHOOK hook, HMODULE module);
bool WinReleaseHook(HAB anchor, HMQ queue, LONG type, PFNSENDMSGHOOK hook, HMODULE module);

// A timer repeats until it is stopped, and periods that were missed make one WM_TIMER. Starting it again restarts it.
// Returns the id, or 0.
ULONG WinStartTimer(HAB anchor, HWND window, ULONG id, ULONG milliseconds);
bool WinStopTimer(HAB anchor, HWND window, ULONG id);
