// What several tests of the base services need.
#pragma once

#include "base/trap/recovery_point.h"
#include "base/trap/trap_frame.h"
#include "platform/kernel/dos.h"

#include <optional>
#include <thread>

namespace test {

// Waits in real time; a condition that never holds ends in the test's time limit.
template <typename Condition>
void SpinUntil(Condition holds)
{
    while (!holds())
        std::this_thread::yield();
}

inline void WaitForKill()
{
    DosSleep(SEM_INDEFINITE_WAIT);
}

__attribute__((no_sanitize("undefined", "address", "thread"), noinline)) inline void WriteToNull()
{
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

__attribute__((noinline)) inline void OverflowStack()
{
    asm volatile("1: pushq %rax; jmp 1b");
}

// The report of the exception that ends the function, caught by a callback frame.
template <typename Function>
std::optional<EXCEPTIONREPORTRECORD> CatchTrap(Function function)
{
    auto callback = [](const EXCEPTIONREPORTRECORD* report, UWORD point, UWORD caught) -> ULONG {
        *reinterpret_cast<std::optional<EXCEPTIONREPORTRECORD>*>(caught) = *report;
        reinterpret_cast<CRyRecoveryPoint*>(point)->JumpBack();
    };
    std::optional<EXCEPTIONREPORTRECORD> caught;
    CRyRecoveryPoint point;
    CRyTrapFrame frame(callback, ToWord(&point), ToWord(&caught));
    point.Run(function);
    return caught;
}

} // namespace test
