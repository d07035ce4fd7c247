// Makes one of the calling thread's file calls to the host go wrong.
#pragma once

namespace test {

enum class Fault {
    Failure, // the call reports an error
    Cut,     // the process ends on the spot, in the middle of a write
};

inline constexpr int kCutExitCode = 77;

// Counts from 0, from now on.
void PlanHostFault(int call, Fault fault);

// Ends the plan, and says whether its call came.
bool HasHostFaultStruck();

} // namespace test
