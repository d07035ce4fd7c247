// Per-thread clean-up lists. A list runs, newest entry first, when its thread was started by RyCreateThread and ends
// or is killed, or when its thread ends the process. The stack is still intact then and unwinds afterwards.
#pragma once

#include "platform/kernel/dos.h"

#include <cstdint>
#include <cstdio>

// The flag that a clean-up routine is called with.
inline constexpr ULONG kCleanupScopeEnd = 0;
inline constexpr ULONG kCleanupThreadEnd = 1;

using RyCleanupRoutine = void (*)(ULONG flag, void* object, UWORD user);

struct RyCleanupEntry {
    RyCleanupRoutine routine = nullptr;
    void* object = nullptr;
    UWORD user = 0;
};

// Appends an entry to the calling thread's list.
const RyCleanupEntry* RyAddThreadCleanup(RyCleanupRoutine routine, void* object, UWORD user);
const RyCleanupEntry* RyAddCleanup(RyCleanupRoutine routine, void* object = nullptr);

// Removes the calling thread's oldest entry with this routine, and with this object and user where they are not 0.
// A user without an object matches nothing. Returns whether there was one.
bool RyRemoveThreadCleanup(RyCleanupRoutine routine, const void* object, UWORD user);

// Entries that free or close what the variable then holds, and clear it.
void RyAddCleanupFree(void** variable);
void RyAddCleanupClose(HFILE* variable);
void RyAddCleanupFClose(std::FILE** variable);
void RyRemoveCleanupFree(void** variable);
void RyRemoveCleanupClose(HFILE* variable);
void RyRemoveCleanupFClose(std::FILE** variable);

// Runs and empties the calling thread's list, then calls the routine of `own` if it has one.
void RyRunThreadCleanup(const RyCleanupEntry& own, ULONG flag);

// Where the calling thread's list stood at one moment: how many entries it had linked, and how many routines of its
// list it was running.
struct RyCleanupMark {
    std::uint64_t linked = 0;
    int running = 0;
};
RyCleanupMark RyMarkThreadCleanup();

// Runs and removes, newest first, the entries that the calling thread has linked since the mark. Routines of its list
// that it began after the mark and left by a jump count as ended.
void RyRunThreadCleanupSince(const RyCleanupMark& mark, ULONG flag);

// Takes those entries out of the list without running them, for objects whose frames are lost before they can run.
// What they hold stays held. Safe in an exception handler.
void RyDropThreadCleanupSince(const RyCleanupMark& mark);

bool RyIsThreadInCleanup();
void RyEnterThreadCleanup();
void RyLeaveThreadCleanup();

// An entry that lives inside the object it cleans up. Linking allocates nothing, and any thread may unlink it, so
// the object may be destroyed by another thread than the one that made it. Unlinking waits while another thread runs
// the entry's routine, so that the object is not destroyed under it.
class CCleanupLink {
public:
    constexpr explicit CCleanupLink(const RyCleanupEntry& entry)
        : m_entry(entry)
    {
    }
    ~CCleanupLink() { Unlink(); }
    CCleanupLink(const CCleanupLink&) = delete;
    CCleanupLink& operator=(const CCleanupLink&) = delete;

    const RyCleanupEntry& Entry() const { return m_entry; }

    // Makes it the newest entry of the calling thread's list.
    void Link();
    // False when it was in no list, as after its list has run.
    bool Unlink();

private:
    friend class CleanupLists;

    RyCleanupEntry m_entry;
    CCleanupLink* m_older = nullptr;
    CCleanupLink* m_newer = nullptr;
    std::uint64_t m_thread = 0;
    // Counts the links of its thread, so that the entries made since a mark can be told apart.
    std::uint64_t m_number = 0;
    bool m_ownedByList = false;
};

// Calls its routine exactly once: with kCleanupThreadEnd if the thread's list runs first, else with kCleanupScopeEnd
// at the end of the scope.
class CThreadCleanup {
public:
    CThreadCleanup(RyCleanupRoutine routine, void* object, UWORD user = 0);
    ~CThreadCleanup();

private:
    CCleanupLink m_link;
};
