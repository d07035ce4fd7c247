// Starting and ending threads that run their clean-up list when they end.
#pragma once

#include "base/trap/trap_frame.h"
#include "platform/kernel/dos.h"

#include <atomic>
#include <functional>

// Holds a thread's id from before its function runs until the thread clears it, once its stack has unwound.
using RyThreadId = std::atomic<TID>;

inline constexpr std::size_t kMaxThreadArguments = 7;
inline constexpr LONG kWaitForever = -1;

// Everything a new thread needs. Only `function` is required.
struct RyThreadStart {
    std::function<void()> function;
    RyThreadId* idVariable = nullptr;
    ULONG stackSize = 0;
    const char* frameName = "_RyThread";
    // Called on the creating thread before `function` runs.
    std::function<void(TID thread)> started = {};
    // Called on the new thread however it ends, after the variable is cleared. A trap in it is ignored.
    std::function<void(TID thread, ULONG flag)> ended = {};
};

// Returns the new thread's id once it runs, or 0 when it could not be created.
TID RyStartThread(RyThreadStart start);

// Binds copies of up to seven arguments to a function, a member function or a lambda.
template <typename Function, typename... Arguments>
std::function<void()> RyBindThreadFunction(Function function, Arguments... arguments)
{
    static_assert(sizeof...(Arguments) <= kMaxThreadArguments);
    return [=]() mutable { std::invoke(function, arguments...); };
}

template <typename Function, typename... Arguments>
TID RyCreateThread(RyThreadId* idVariable, Function function, ULONG stackSize, Arguments... arguments)
{
    return RyStartThread({RyBindThreadFunction(function, arguments...), idVariable, stackSize});
}

// Kills the thread and waits up to `timeout` ms for its end; ERROR_THREAD_NOT_TERMINATED when it is still there.
// With an anchor block the caller's messages are dispatched meanwhile.
APIRET RyKillThread(HAB anchorBlock, TID thread, LONG timeout);
APIRET RyKillThreadNoMsg(TID thread, LONG timeout);
// The same with something else to do between short waits.
APIRET RyKillAndWait(TID thread, LONG timeout, const std::function<void()>& meanwhile);

// Waits for the end of a thread without killing it, calling `meanwhile` (if any) between short waits.
APIRET RyWaitThread(TID thread, LONG timeout, const std::function<void()>& meanwhile = {});

TID RyGetThreadID();

// Drops to idle priority, yields and posts the event.
void RySignalIdle(HEV event);
