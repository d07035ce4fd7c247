#include "base/thread/cleanup.h"

#include "base/memory/allocator.h"
#include "base/trap/trap_frame.h"
#include "platform/kernel/immortal.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace {

void Call(const RyCleanupEntry& entry, ULONG flag)
{
    if (entry.routine)
        entry.routine(flag, entry.object, entry.user);
}

} // namespace

// The entries of all threads hang in one chain, each marked with its thread. So no list has a lifetime of its own, and
// the entries of a thread that ended without running them can still be unlinked.
class CleanupLists {
public:
    static void Link(CCleanupLink& link)
    {
        std::lock_guard lock(s_mutex);
        UnlinkLocked(link);
        link.m_thread = ThisThread();
        link.m_number = ++t_linked;
        link.m_older = std::exchange(s_newest, &link);
        if (link.m_older)
            link.m_older->m_newer = &link;
    }

    // The caller is about to destroy the object or take it over again, so a routine that another thread runs for it
    // must end first. Its own thread may be inside that routine, and does not wait for itself.
    static bool Unlink(CCleanupLink& link)
    {
        std::unique_lock lock(s_mutex);
        platform::Immortal<RoutineEnded>().wait(lock, [&] { return !IsRunElsewhere(link); });
        return UnlinkLocked(link);
    }

    static const RyCleanupEntry* Add(const RyCleanupEntry& entry)
    {
        auto* link = new CCleanupLink(entry);
        link->m_ownedByList = true;
        Link(*link);
        return &link->m_entry;
    }

    // Runs and removes the calling thread's newest entry if its thread linked it after the given count. False when
    // there is none. The lock is not held while the routine runs: it may destroy objects that have entries too.
    static bool RunNewest(ULONG flag, std::uint64_t linkedAfter)
    {
        std::unique_lock lock(s_mutex);
        CCleanupLink* link = s_newest;
        while (link && link->m_thread != ThisThread())
            link = link->m_older;
        // A thread's entries lie in the chain in the order of their numbers.
        if (!link || link->m_number <= linkedAfter)
            return false;
        UnlinkLocked(*link);
        const RyCleanupEntry entry = link->m_entry;
        if (link->m_ownedByList) {
            lock.unlock();
            delete link;
            Call(entry, flag);
            return true;
        }
        // The object may be destroyed from another thread meanwhile; the claim makes that wait. The link is not
        // touched again afterwards, because the routine may have destroyed it.
        Claim claim{link, ThisThread(), s_claims};
        s_claims = &claim;
        const ClaimEnd end{t_running++};
        lock.unlock();
        Call(entry, flag);
        return true;
    }

    template <typename Predicate>
    static std::optional<RyCleanupEntry> TakeOldest(Predicate matches)
    {
        std::unique_lock lock(s_mutex);
        CCleanupLink* oldest = nullptr;
        for (CCleanupLink* link = s_newest; link; link = link->m_older) {
            if (link->m_thread == ThisThread() && matches(link->m_entry))
                oldest = link;
        }
        if (!oldest)
            return std::nullopt;
        UnlinkLocked(*oldest);
        RyCleanupEntry entry = oldest->m_entry;
        const bool ownedByList = oldest->m_ownedByList;
        lock.unlock();
        if (ownedByList)
            delete oldest;
        return entry;
    }

    static RyCleanupMark Mark() { return {t_linked, t_running}; }

    // Unlinks the calling thread's entries linked after the mark, and drops its claims made after it, without running
    // anything. Links that the list owns are not freed: this runs in a handler, perhaps for a fault inside the heap.
    static void DropSince(const RyCleanupMark& mark)
    {
        EndRoutines(mark.running);
        std::lock_guard lock(s_mutex);
        for (CCleanupLink* link = s_newest; link;) {
            CCleanupLink* older = link->m_older;
            if (link->m_thread == ThisThread()) {
                if (link->m_number <= mark.linked)
                    return;
                UnlinkLocked(*link);
            }
            link = older;
        }
    }

    // Drops the calling thread's newest claims until it holds the given number: those routines have ended, or were
    // left by a jump.
    static void EndRoutines(int running)
    {
        {
            std::lock_guard lock(s_mutex);
            for (Claim** claim = &s_claims; *claim && t_running > running;) {
                if ((*claim)->thread != ThisThread()) {
                    claim = &(*claim)->older;
                    continue;
                }
                *claim = (*claim)->older;
                --t_running;
            }
        }
        platform::Immortal<RoutineEnded>().notify_all();
    }

private:
    // Told whenever a routine that had a claim ends. Never destroyed: threads may still end while the process does.
    struct RoutineEnded : std::condition_variable { };

    // A routine under way, on the stack of the thread that runs it.
    struct Claim {
        const CCleanupLink* link;
        std::uint64_t thread;
        Claim* older;
    };

    // Also when the routine throws. A jump out of it skips this; the mark of the point it jumps to then counts.
    struct ClaimEnd {
        int running;
        ~ClaimEnd() { EndRoutines(running); }
    };

    // Unlike a thread id, this number is never given out again.
    static std::uint64_t ThisThread()
    {
        static std::atomic<std::uint64_t> last = 0;
        thread_local const std::uint64_t number = ++last;
        return number;
    }

    static bool UnlinkLocked(CCleanupLink& link)
    {
        if (std::exchange(link.m_thread, 0) == 0)
            return false;
        if (link.m_older)
            link.m_older->m_newer = link.m_newer;
        (link.m_newer ? link.m_newer->m_older : s_newest) = link.m_older;
        link.m_older = link.m_newer = nullptr;
        return true;
    }

    static bool IsRunElsewhere(const CCleanupLink& link)
    {
        for (const Claim* claim = s_claims; claim; claim = claim->older) {
            if (claim->link == &link && claim->thread != ThisThread())
                return true;
        }
        return false;
    }

    // Never held while a routine runs.
    static inline constinit std::mutex s_mutex;
    static inline constinit CCleanupLink* s_newest = nullptr;
    static inline constinit Claim* s_claims = nullptr;
    // What the calling thread has linked and how many of its claims are in s_claims.
    static inline constinit thread_local std::uint64_t t_linked = 0;
    static inline constinit thread_local int t_running = 0;
};

namespace {

constinit thread_local int cleanupDepth = 0;

void FreeVariable(ULONG, void* variable, UWORD)
{
    RyFree(static_cast<void**>(variable));
    *static_cast<void**>(variable) = nullptr;
}

void CloseVariable(ULONG, void* variable, UWORD)
{
    if (HFILE file = std::exchange(*static_cast<HFILE*>(variable), NULLHANDLE))
        DosClose(file);
}

void FCloseVariable(ULONG, void* variable, UWORD)
{
    if (std::FILE* file = std::exchange(*static_cast<std::FILE**>(variable), nullptr))
        std::fclose(file);
}

void RyExitListProc(ULONG)
{
    RyRunThreadCleanup({}, kCleanupThreadEnd);
    DosExitList(EXLST_EXIT, nullptr);
}

void RyExitListInit()
{
    DosExitList(EXLST_ADD, RyExitListProc);
}

void RyExitListTerm()
{
    DosExitList(EXLST_REMOVE, RyExitListProc);
}

// Makes the thread that ends the process run its list.
const struct CRyExitList {
    CRyExitList() { RyExitListInit(); }
    ~CRyExitList() { RyExitListTerm(); }
} exitList;

} // namespace

const RyCleanupEntry* RyAddThreadCleanup(RyCleanupRoutine routine, void* object, UWORD user)
{
    return CleanupLists::Add({routine, object, user});
}

const RyCleanupEntry* RyAddCleanup(RyCleanupRoutine routine, void* object)
{
    return RyAddThreadCleanup(routine, object, 0);
}

bool RyRemoveThreadCleanup(RyCleanupRoutine routine, const void* object, UWORD user)
{
    if (!object && user)
        return false;
    auto matches = [=](const RyCleanupEntry& entry) {
        return entry.routine == routine && (!object || entry.object == object) && (!user || entry.user == user);
    };
    return CleanupLists::TakeOldest(matches).has_value();
}

void RyAddCleanupFree(void** variable)
{
    RyAddCleanup(FreeVariable, variable);
}

void RyAddCleanupClose(HFILE* variable)
{
    RyAddCleanup(CloseVariable, variable);
}

void RyAddCleanupFClose(std::FILE** variable)
{
    RyAddCleanup(FCloseVariable, variable);
}

void RyRemoveCleanupFree(void** variable)
{
    RyRemoveThreadCleanup(FreeVariable, variable, 0);
}

void RyRemoveCleanupClose(HFILE* variable)
{
    RyRemoveThreadCleanup(CloseVariable, variable, 0);
}

void RyRemoveCleanupFClose(std::FILE** variable)
{
    RyRemoveThreadCleanup(FCloseVariable, variable, 0);
}

void RyRunThreadCleanup(const RyCleanupEntry& own, ULONG flag)
{
    CRyTrapFrame frame("RyRunThreadCleanup");
    platform::MustComplete section;
    // One at a time: a routine may destroy objects whose entries have not run yet.
    while (CleanupLists::RunNewest(flag, 0)) { }
    Call(own, flag);
}

RyCleanupMark RyMarkThreadCleanup()
{
    return CleanupLists::Mark();
}

void RyRunThreadCleanupSince(const RyCleanupMark& mark, ULONG flag)
{
    platform::MustComplete section;
    CleanupLists::EndRoutines(mark.running);
    while (CleanupLists::RunNewest(flag, mark.linked)) { }
}

void RyDropThreadCleanupSince(const RyCleanupMark& mark)
{
    CleanupLists::DropSince(mark);
}

bool RyIsThreadInCleanup()
{
    return cleanupDepth > 0;
}

void RyEnterThreadCleanup()
{
    ++cleanupDepth;
}

void RyLeaveThreadCleanup()
{
    if (cleanupDepth > 0)
        --cleanupDepth;
}

void CCleanupLink::Link()
{
    CleanupLists::Link(*this);
}

bool CCleanupLink::Unlink()
{
    return CleanupLists::Unlink(*this);
}

CThreadCleanup::CThreadCleanup(RyCleanupRoutine routine, void* object, UWORD user)
    : m_link({routine, object, user})
{
    m_link.Link();
}

CThreadCleanup::~CThreadCleanup()
{
    platform::MustComplete section;
    if (m_link.Unlink())
        Call(m_link.Entry(), kCleanupScopeEnd);
}
