// A way out for an exception handler that waits for a lock which the faulting code still holds.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

// Ends the process as AbortProcess does, unless it is destroyed within the limit. It allocates nothing and takes no
// lock, and so counts the host's time rather than the movable clock's.
class AbortTimer {
public:
    AbortTimer(std::chrono::milliseconds limit, int exitCode);
    ~AbortTimer();
    AbortTimer(const AbortTimer&) = delete;
    AbortTimer& operator=(const AbortTimer&) = delete;

private:
    std::optional<void*> m_timer;
};

} // namespace platform
