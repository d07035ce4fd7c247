/*
 * Stands between the program and a set of host file calls, and makes one chosen call fail or end
 * the process. The linker's wrap option sends calls to the __wrap_ functions, which reach the host
 * through __real_. Each goes through Intercept, which counts down the calling thread's plan.
 */
#include "tests/platform/kernel/host_faults.h"

#include <cerrno>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace {

// Negative means that no fault is pending, either because none was planned or because it has
// struck.
thread_local int callsUntilFault = -1;
thread_local test::Fault plannedFault;

template <typename Call>
auto Intercept(Call call) -> decltype(call())
{
    // With a plan of 2, two calls pass while the count goes from 2 to 0. The third strikes and
    // leaves -1, so later calls pass again.
    if (callsUntilFault < 0 || callsUntilFault-- > 0)
        return call();
    if (plannedFault == test::Fault::Cut)
        _exit(test::kCutExitCode);
    errno = ENOSPC;
    return -1;
}

} // namespace

void test::PlanHostFault(int call, Fault fault)
{
    callsUntilFault = call;
    plannedFault = fault;
}

bool test::HasHostFaultStruck()
{
    return std::exchange(callsUntilFault, -1) < 0;
}

#define INTERCEPT(Result, name, parameters, arguments)                                                                 \
    extern "C" Result __real_##name parameters;                                                                        \
    extern "C" Result __wrap_##name parameters                                                                         \
    {                                                                                                                  \
        return Intercept([&] { return __real_##name arguments; });                                                     \
    }

INTERCEPT(int, open, (const char* path, int flags, mode_t mode), (path, flags, mode))
INTERCEPT(int, flock, (int file, int operation), (file, operation))
INTERCEPT(ssize_t, read, (int file, void* buffer, size_t size), (file, buffer, size))
INTERCEPT(int, fchmod, (int file, mode_t mode), (file, mode))
INTERCEPT(int, fsync, (int file), (file))
INTERCEPT(int, rename, (const char* from, const char* to), (from, to))
INTERCEPT(int, unlink, (const char* path), (path))

// While a fault is planned, writes are short, so that it can also strike a file that is half written.
extern "C" ssize_t __real_write(int file, const void* data, size_t size);
extern "C" ssize_t __wrap_write(int file, const void* data, size_t size)
{
    // Rounding up keeps a write of 1 byte from becoming one of 0; 7 bytes become 4, and the caller
    // must write the rest.
    size_t piece = callsUntilFault < 0 ? size : (size + 1) / 2;
    return Intercept([&] { return __real_write(file, data, piece); });
}
