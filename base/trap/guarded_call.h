// Calling code that may crash, and raising the library's fatal exception.
#pragma once

#include "base/trap/recovery_point.h"
#include "base/trap/trap_frame.h"

#include <functional>
#include <initializer_list>

// For the callback of a guarded call: abandons the call. The destructors of its locals do not run, but the clean-up
// entries that it made do (see CRyRecoveryPoint).
[[noreturn]] void RyLeaveGuardedCall(UWORD user1);

// Runs the function under a trap frame with this callback. False when the call was abandoned.
bool RyCallGuarded(CRyTrapFrame::Callback onTrap, const std::function<void()>& function);

// Raises XCPT_RY_FATAL with up to four parameters.
[[noreturn]] void RyRaiseFatal(std::initializer_list<UWORD> parameters);
