// What the end of a thread means for the mutex semaphores.
#pragma once

#include "platform/kernel/types.h"

namespace platform {

// Frees the mutexes that a thread still owns, and marks them so that their next owner learns of it.
void AbandonMutexesOf(TID owner);

} // namespace platform
