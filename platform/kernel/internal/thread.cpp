/*
 * Keeps a registry of threads by id and takes each thread from its first sight to its end. Start
 * registers a thread before the host creates it, and Main then attaches it; Current registers and
 * attaches an unknown thread on the spot. Either way Retire runs as the host thread exits, removes
 * the entry and wakes WaitForEnd. A kill or break is a flag with a wake-up, and the target acts on
 * it itself in TakeInterruptions. A kill then ends in Unwind, whose exception Main catches.
 */
#include "platform/kernel/internal/thread.h"

#include "platform/kernel/condition.h"
#include "platform/kernel/immortal.h"
#include "platform/kernel/internal/dispatch.h"
#include "platform/kernel/internal/mutex_owners.h"
#include "platform/kernel/internal/results.h"
#include "platform/kernel/internal/unwinding.h"
#include "platform/kernel/memory.h"

#include <algorithm>
#include <exception>
#include <map>
#include <pthread.h>

namespace platform {
namespace {

// The host's libraries, font loading above all, need far more than the program asks for.
constexpr std::size_t kSmallestStack = 2 * 1024 * 1024;

// The mutex guards the map and lastId. TakeId expects the caller to hold it, while Remove and
// HasThread take it themselves. The map shares ownership, so a Thread returned by Find outlives
// its removal.
struct Registry {
    // 0 when all ids are taken.
    TID TakeId()
    {
        for (TID tried = 0; tried < kThreadIdLimit; ++tried) {
            // Counting on from the last id keeps a freed one from being reused at once. After
            // kThreadIdLimit - 1 comes kMainThreadId + 1, so the main thread's id is not handed
            // out here.
            lastId = lastId + 1 < kThreadIdLimit ? lastId + 1 : kMainThreadId + 1;
            if (!threads.contains(lastId))
                return lastId;
        }
        return 0;
    }

    void Remove(TID id)
    {
        std::lock_guard lock(mutex);
        threads.erase(id);
        Activity::Note(); // a thread that ended may have been the last one running
        threadEnded.NotifyAll();
    }

    template <typename Predicate>
    bool HasThread(Predicate matches)
    {
        std::lock_guard lock(mutex);
        return std::ranges::any_of(threads, [&](const auto& entry) { return matches(*entry.second); });
    }

    std::mutex mutex;
    std::map<TID, std::shared_ptr<Thread>> threads;
    TID lastId = kMainThreadId;
    Condition threadEnded;
};

// Null until the thread is attached or gets a StandIn, and null again after Retire.
constinit thread_local Thread* currentThread = nullptr;
std::atomic<std::terminate_handler> previousTerminateHandler;

// Detached because nobody joins it; its end is seen through the registry. A request for 64 KB
// still gets the 2 MB of kSmallestStack.
bool StartHostThread(void* (*entry)(void*), void* argument, std::size_t stackSize)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, std::max(stackSize, kSmallestStack));
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread{};
    int error = pthread_create(&thread, &attributes, entry, argument);
    pthread_attr_destroy(&attributes);
    return error == 0;
}

// On failure both bounds stay as they were. The host reports the lowest address and a size, so the
// limit is the upper end.
void QueryOwnStack(TIB& info)
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &info.tib_pstack, &size);
    info.tib_pstacklimit = static_cast<char*>(info.tib_pstack) + size;
    pthread_attr_destroy(&attributes);
}

} // namespace

Thread::Thread(TID id, Origin origin)
    : m_id(id)
    , m_origin(origin)
{
}

Thread& Thread::Current()
{
    if (!currentThread) [[unlikely]] {
        // A reference cannot report failure, so running out of ids ends the process.
        Thread* thread = Register(Origin::Host);
        if (!thread)
            std::abort();
        thread->Attach();
    }
    return *currentThread;
}

Thread* Thread::Register(Origin origin)
{
    auto& registry = Immortal<Registry>();
    std::lock_guard lock(registry.mutex);
    // On Linux the main thread is the one whose thread id equals the process id.
    bool isMain = origin == Origin::Host && gettid() == getpid();
    TID id = isMain ? kMainThreadId : registry.TakeId();
    // The registry owns the Thread, and the plain pointer is good until Remove. Null means that no
    // id was left.
    return id ? (registry.threads[id] = std::make_shared<Thread>(id, origin)).get() : nullptr;
}

// Must run on the thread itself: the key's value, the signal stack, the host id and the stack
// bounds all belong to the calling thread.
void Thread::Attach()
{
    // A key's destructor runs after those of thread_local objects, which may still use the layer.
    static const pthread_key_t retirement = [] {
        pthread_key_t key{};
        pthread_key_create(&key, Retire);
        return key;
    }();
    // The value must not be null, or the host would skip Retire when the thread exits.
    pthread_setspecific(retirement, this);
    currentThread = this;
    m_hostId = gettid();
    m_signalStack.emplace();
    QueryOwnStack(m_info.thread);
}

Thread::StandIn::StandIn(UWORD stackPointer)
{
    if (currentThread)
        return;
    std::unique_lock lock(Immortal<Registry>().mutex);
    // The Thread lives inside the StandIn and is not entered in the registry, so Find and the
    // loops over all threads do not see it.
    currentThread = &m_thread.emplace(Immortal<Registry>().TakeId(), Origin::Host);
    lock.unlock();

    // The bounds are those of the memory object around the given stack pointer. They stay null if
    // there is none.
    if (std::optional<MemoryObject> stack = FindMemoryObject(reinterpret_cast<void*>(stackPointer))) {
        m_thread->m_info.thread.tib_pstack = reinterpret_cast<void*>(stack->base);
        m_thread->m_info.thread.tib_pstacklimit = reinterpret_cast<void*>(stack->base + stack->size);
    }
}

Thread::StandIn::~StandIn()
{
    if (!m_thread)
        return;
    // The pointer leads into m_thread, which is about to be destroyed.
    currentThread = nullptr;
    threadExceptionChain.receivesFaults = false;
}

// The order matters. Hooks run while the thread is still current, and removal comes last, so
// whoever WaitForEnd releases finds the hooks done and the mutexes abandoned. For a thread that
// came through Main, only hooks added since then are left.
void Thread::Retire(void* thread)
{
    auto* self = static_cast<Thread*>(thread);
    self->RunEndHooks();
    AbandonMutexesOf(self->m_id);
    // Reset here because a holder of the shared pointer may destroy the Thread later, on another
    // thread, where the signal stack could not be taken down.
    self->m_signalStack.reset();
    currentThread = nullptr;
    Immortal<Registry>().Remove(self->m_id);
}

APIRET Thread::Start(TID* id, Origin origin, std::size_t stackSize, std::function<void()> body)
{
    static std::once_flag once;
    std::call_once(once, [] { previousTerminateHandler = std::set_terminate(HandleTerminate); });

    Thread* thread = Register(origin);
    if (!thread)
        return ERROR_MAX_THRDS_REACHED;
    thread->m_body = std::move(body);
    // Stored before the host thread exists, so that the body can already read it. A failed start
    // sets it back to 0.
    StoreIfWanted(id, thread->m_id);
    if (StartHostThread(Main, thread, stackSize))
        return NO_ERROR;
    StoreIfWanted(id, 0);
    Immortal<Registry>().Remove(thread->m_id);
    return ERROR_NOT_ENOUGH_MEMORY;
}

void* Thread::Main(void* thread)
{
    auto* self = static_cast<Thread*>(thread);
    self->Attach();
    // HandleTerminate jumps back to this point when a kill's exception cannot pass. Any exception
    // other than ThreadTermination is not caught here.
    self->m_start.Run([self] {
        try {
            self->m_body();
        } catch (const ThreadTermination&) {
        }
    });
    // The recovery point is gone from here on, so HandleTerminate must no longer jump to it.
    self->m_isUnwinding = false;
    // Frees what the body captured before the end hooks run.
    self->m_body = nullptr;
    self->RunEndHooks();
    return nullptr;
}

// CanUnwind misses a noexcept function into which code with clean-ups was inlined. The handlers have released what the
// thread held by then, so it ends here with the rest of its stack abandoned, and the process lives on.
void Thread::HandleTerminate()
{
    if (currentThread && currentThread->m_isUnwinding)
        currentThread->m_start.JumpBack();
    // No kill was under way, so this goes to the handler that the first Start replaced.
    if (std::terminate_handler previous = previousTerminateHandler)
        previous();
    std::abort();
}

void Thread::RunEndHooks()
{
    ++mustCompleteDepth; // for good: nothing is left to unwind to
    // Last added, first run. Each hook leaves the list before it is called, so it may add others,
    // and those run too.
    while (!m_endHooks.empty()) {
        std::function<void()> hook = std::move(m_endHooks.back());
        m_endHooks.pop_back();
        hook();
    }
}

std::shared_ptr<Thread> Thread::Find(TID id)
{
    auto& registry = Immortal<Registry>();
    std::lock_guard lock(registry.mutex);
    auto found = registry.threads.find(id);
    return found == registry.threads.end() ? nullptr : found->second;
}

bool Thread::WaitForEnd(TID id, Deadline deadline)
{
    Current(); // takes the registry's lock on first use
    auto& registry = Immortal<Registry>();
    std::unique_lock lock(registry.mutex);
    // Holds at once for an id that is not registered, whether its thread has ended or never
    // existed.
    return registry.threadEnded.WaitUntil(lock, deadline, [&] { return !registry.threads.contains(id); });
}

void Thread::WakeAll()
{
    auto& registry = Immortal<Registry>();
    std::lock_guard lock(registry.mutex);
    for (auto& [id, thread] : registry.threads)
        thread->m_spot.Wake();
}

// Leaves out the caller and the Service threads; Host and Program threads count.
bool Thread::AreOthersRunning()
{
    return Immortal<Registry>().HasThread(
        [](const Thread& thread) { return &thread != currentThread && thread.m_origin != Origin::Service; });
}

// A thread that has not attached yet has host id 0 and matches no real one.
bool Thread::IsStartedByLayer(pid_t hostId)
{
    return Immortal<Registry>().HasThread(
        [hostId](const Thread& thread) { return thread.m_hostId == hostId && thread.m_origin != Origin::Host; });
}

std::optional<Deadline> Thread::EarliestWakeWhenAllBlocked()
{
    auto& registry = Immortal<Registry>();
    std::lock_guard lock(registry.mutex);
    // kNever is the starting value for the minimum: threads blocked until 50 and without a
    // deadline give 50, and one more that is not blocked gives nothing.
    Deadline earliest = kNever;
    for (const auto& [id, thread] : registry.threads) {
        std::optional<Deadline> wake = thread->m_spot.BlockedUntil();
        if (!wake)
            return std::nullopt;
        earliest = std::min(earliest, *wake);
    }
    return earliest;
}

void Thread::RequestKill()
{
    // Set before the wake-up, so that the woken thread finds it. Unlike the break flag, it is
    // never cleared.
    m_isKillRequested = true;
    m_spot.Wake();
}

void Thread::RequestBreak()
{
    m_isBreakRequested = true;
    m_spot.Wake();
}

bool Thread::IsKillDue() const
{
    // Only meaningful on the thread itself, because mustCompleteDepth and the stack are the
    // caller's own. CanUnwind comes last since it walks the stack.
    return m_isKillRequested && mustCompleteDepth == 0 && CanUnwind();
}

bool Thread::IsBreakDue() const
{
    // A break is delivered by a call, without unwinding, so CanUnwind does not matter.
    return m_isBreakRequested && mustCompleteDepth == 0;
}

bool Thread::TakeInterruptions()
{
    if (IsBreakDue()) {
        // Cleared before delivery, so that a break requested while the handlers run is kept for
        // the next time.
        m_isBreakRequested = false;
        DeliverBreak();
        m_spot.Wake(); // a handler that waited may have used up a wake-up meant for the interrupted wait
    }
    if (!IsKillDue())
        return false;
    AnnounceEnd(XCPT_ASYNC_PROCESS_TERMINATE);
    return true;
}

void Thread::AnnounceEnd(ULONG exceptionNumber)
{
    // Marked before the handlers run, so that a handler that gets here again does not start a
    // second round.
    if (!std::exchange(m_isEndAnnounced, true))
        NotifyExceptionHandlers(exceptionNumber);
}

void Thread::Unwind()
{
    m_isKillRequested = true; // should a catch (...) swallow this, the next wait throws again
    // Tells HandleTerminate that a terminate from now on comes from this exception.
    m_isUnwinding = true;
    throw ThreadTermination();
}

void Thread::AllowInterruption()
{
    if (TakeInterruptions())
        Unwind();
}

} // namespace platform
