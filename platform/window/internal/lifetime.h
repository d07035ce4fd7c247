// The end of windows whose queue goes. Both are called without the lock.
#pragma once

#include "platform/window/internal/message_queue.h"

namespace platform::win {

void DestroyWindowsOf(const Queue& queue);

// Without any message, for a thread that can run no more of them.
void DiscardWindowsOf(const Queue& queue);

} // namespace platform::win
