// Calling code that may crash, and raising the library's fatal exception.
#pragma once

#include "base/trap/trap_frame.h"

#include <functional>
#include <initializer_list>

// Runs the function under a callback trap frame and returns false when it trapped. A trap jumps straight back here,
// so the destructors of the function's locals do not run.
bool RyCallGuarded(const std::function<void()>& function);

// Raises XCPT_RY_FATAL with up to four parameters.
[[noreturn]] void RyRaiseFatal(std::initializer_list<UWORD> parameters);
