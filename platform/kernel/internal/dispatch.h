// Walking the calling thread's exception chain for events that are no faults.
#pragma once

#include "platform/kernel/exceptions.h"

#include <optional>

namespace platform {

// True when a handler answered XCPT_CONTINUE_EXECUTION.
bool NotifyExceptionHandlers(ULONG number, std::optional<UWORD> parameter = std::nullopt);

// Offers the break signal to the chain, and makes it a shutdown when no handler takes it.
void DeliverBreak();

} // namespace platform
