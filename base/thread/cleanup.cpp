#include "base/thread/cleanup.h"

#include "base/memory/allocator.h"
#include "base/trap/trap_frame.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

// The entries of all threads hang in one chain, each marked with its thread. So no list has a lifetime of its own, and
// the entries of a thread that ended without running them can still be unlinked.
class CleanupLists {
public:
    static void Link(CCleanupLink& link)
    {
        std::lock_guard lock(s_mutex);
        UnlinkLocked(link);
        link.m_thread = ThisThread();
        link.m_older = std::exchange(s_newest, &link);
        if (link.m_older)
            link.m_older->m_newer = &link;
    }

    static bool Unlink(CCleanupLink& link)
    {
        std::lock_guard lock(s_mutex);
        return UnlinkLocked(link);
    }

    static const RyCleanupEntry* Add(const RyCleanupEntry& entry)
    {
        auto* link = new CCleanupLink(entry);
        link->m_ownedByList = true;
        Link(*link);
        return &link->m_entry;
    }

    static std::optional<RyCleanupEntry> TakeNewest()
    {
        std::unique_lock lock(s_mutex);
        CCleanupLink* link = s_newest;
        while (link && link->m_thread != ThisThread())
            link = link->m_older;
        return Take(link, lock);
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
        return Take(oldest, lock);
    }

private:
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

    static std::optional<RyCleanupEntry> Take(CCleanupLink* link, std::unique_lock<std::mutex>& lock)
    {
        if (!link)
            return std::nullopt;
        UnlinkLocked(*link);
        RyCleanupEntry entry = link->m_entry;
        bool ownedByList = link->m_ownedByList;
        lock.unlock();
        if (ownedByList)
            delete link;
        return entry;
    }

    // Never held while a routine runs.
    static inline constinit std::mutex s_mutex;
    static inline constinit CCleanupLink* s_newest = nullptr;
};

namespace {

constinit thread_local int cleanupDepth = 0;

void Call(const RyCleanupEntry& entry, ULONG flag)
{
    if (entry.routine)
        entry.routine(flag, entry.object, entry.user);
}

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
    while (std::optional<RyCleanupEntry> entry = CleanupLists::TakeNewest())
        Call(*entry, flag);
    Call(own, flag);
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
