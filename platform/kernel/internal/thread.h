// What the layer keeps for each thread that it knows.
#pragma once

#include "platform/kernel/internal/parking_spot.h"
#include "platform/kernel/internal/signal_stack.h"
#include "platform/kernel/process.h"
#include "platform/kernel/threads.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

inline constinit thread_local ULONG mustCompleteDepth = 0;

class Thread {
public:
    enum class Origin {
        Host,    // the main thread, or one that a library started
        Program, // DosCreateThread
        Service, // the kernel layer's own, which never holds up the end of the process
    };

    class StandIn;

    Thread(TID id, Origin origin);

    // Takes on a thread that the layer sees for the first time.
    static Thread& Current();
    static std::shared_ptr<Thread> Find(TID id);
    static APIRET Start(TID* id, Origin origin, std::size_t stackSize, std::function<void()> body);
    static bool WaitForEnd(TID id, Deadline deadline);
    static void WakeAll();
    static bool AreOthersRunning();
    static bool IsStartedByLayer(pid_t hostId);

    // The earliest deadline among the threads when every one is blocked, kNever when none of them has one, and nothing
    // when one of them may be running.
    static std::optional<Deadline> EarliestWakeWhenAllBlocked();

    // From any thread.
    TID Id() const { return m_id; }
    bool CanBeKilled() const { return m_origin == Origin::Program; }
    pid_t HostId() const { return m_hostId; }
    ParkingSpot& Spot() { return m_spot; }
    std::atomic<ULONG>& Priority() { return m_priority; }
    void RequestKill();
    void RequestBreak();

    // The rest is for the thread itself.
    struct InfoBlocks {
        TIB thread;
        TIB2 system;
        PIB process;
    };
    InfoBlocks& Info() { return m_info; }
    void AddEndHook(std::function<void()> hook) { m_endHooks.push_back(std::move(hook)); }

    bool IsInterruptionDue() const { return IsBreakDue() || IsKillDue(); }

    // Call with no lock held. True when the thread has been killed: its handlers have run, and it must Unwind.
    bool TakeInterruptions();

    // Lets the handlers see the end, unless they have seen it before.
    void AnnounceEnd(ULONG exceptionNumber);
    [[noreturn]] void Unwind();

    // A point at which a kill takes effect, for a caller that holds no lock.
    void AllowInterruption();

private:
    static Thread* Register(Origin origin);
    static void* Main(void* thread);
    static void Retire(void* thread);
    static void HandleTerminate();
    void Attach();
    void RunEndHooks();
    bool IsKillDue() const;
    bool IsBreakDue() const;

    const TID m_id;
    const Origin m_origin;
    std::atomic<pid_t> m_hostId = 0;
    std::atomic<ULONG> m_priority = PRTYC_REGULAR << 8;
    std::atomic<bool> m_isKillRequested = false;
    std::atomic<bool> m_isBreakRequested = false;
    ParkingSpot m_spot;

    std::function<void()> m_body;
    RecoveryPoint m_start;
    bool m_isEndAnnounced = false;
    bool m_isUnwinding = false;
    std::vector<std::function<void()>> m_endHooks;
    std::optional<SignalStack> m_signalStack;
    InfoBlocks m_info{};
};

// Lets a thread that the layer has never seen use it while its fault is handled. Taking the thread on would allocate,
// and the fault may have struck inside the heap. Does nothing for a known thread.
class Thread::StandIn {
public:
    explicit StandIn(UWORD stackPointer);
    ~StandIn();

private:
    std::optional<Thread> m_thread;
};

} // namespace platform
