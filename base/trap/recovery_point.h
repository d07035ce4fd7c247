// The point to which an exception handler abandons a call that trapped, with what the call held given back.
#pragma once

#include "base/thread/cleanup.h"
#include "platform/kernel/exceptions.h"

#include <utility>

// No destructor runs for the frames that a jump abandons. Their objects would stay in the clean-up list on a stack that
// the next calls overwrite, and a buffer's memory and a lock's mutex would be lost with them. So right after the jump,
// on the stack below those frames, which are still intact then, the entries that the call has made run, newest first,
// as at the end of the thread, and leave the list.
//
// That is what those objects need. A routine empties its object the way a thread's end does: a buffer frees its data
// and forgets it, a lock releases its mutex and notes that it no longer owns it. Once the entry is out of the list,
// nothing outside the dead frames points into them, so later links, unlinks and walks of any thread touch only live
// entries, and the destructors that never run would have had nothing left to give back. An object that the call made
// elsewhere and that lives on (on the heap, or an outer object registered anew inside the call) is left empty but
// valid, as after its thread's list has run: its destructor later finds no entry and nothing to free. Entries made
// before the call belong to frames that live on, and stay. What only a destructor gives back (a detached buffer, a
// standard container, a mutex handle that a lock opened itself) is lost with the frames. Where nothing can run below
// the frames, as after a stack overflow, the entries only leave the list before the jump, and what they hold is lost.
class CRyRecoveryPoint {
public:
    CRyRecoveryPoint() = default;
    CRyRecoveryPoint(const CRyRecoveryPoint&) = delete;
    CRyRecoveryPoint& operator=(const CRyRecoveryPoint&) = delete;

    // False when the call was abandoned.
    template <typename Function>
    bool Run(Function function)
    {
        m_mark = RyMarkThreadCleanup();
        return m_point.Run(std::move(function));
    }

    // Only from a handler, while Run is under way on the same thread. A routine that traps in turn comes back here
    // through the same handler; the rest of the entries then still run.
    [[noreturn]] void JumpBack() { m_point.JumpBack(); }

private:
    static void GiveBack(void* point);
    static void Forget(void* point);

    platform::RecoveryPoint m_point{GiveBack, Forget, this};
    RyCleanupMark m_mark;
};
