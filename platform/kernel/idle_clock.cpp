// Moves the stopped clock on whenever the whole process waits for it.
#include "platform/kernel/clock.h"
#include "platform/kernel/internal/thread.h"

#include <algorithm>
#include <thread>

namespace platform {

// Its thread is unknown to the layer, so that it never counts among the threads that it watches.
struct IdleClock::Mover {
    Mover()
    {
        Activity::Watch();
        thread = std::thread([this] { Run(); });
    }

    ~Mover()
    {
        isStopping = true;
        Activity::Bump();
        thread.join();
        Activity::Unwatch();
    }

    // A scan counts only when no thread changed while it ran; otherwise nothing says that they were all blocked at
    // once.
    void Run()
    {
        std::uint32_t seen = Activity::Count();
        while (!isStopping) {
            std::optional<Deadline> wake = Thread::EarliestWakeWhenAllBlocked();
            if (std::uint32_t count = Activity::Count(); count != seen) {
                seen = count;
            } else if (wake && *wake != kNever) {
                AdvanceClock(std::max(*wake - Clock::now(), Clock::duration::zero()));
                seen = Activity::Count();
            } else {
                Activity::AwaitChange(seen);
                seen = Activity::Count();
            }
        }
    }

    std::atomic<bool> isStopping = false;
    std::thread thread;
};

// The thread that makes it is surely one that the test depends on, so the layer comes to know it first.
IdleClock::IdleClock()
{
    Thread::Current();
    m_mover = std::make_unique<Mover>();
}

IdleClock::~IdleClock() = default;

} // namespace platform
