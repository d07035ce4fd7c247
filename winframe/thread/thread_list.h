// The worker threads that are bound to the windows of one window object, and how they are brought to an end.
#pragma once

#include "platform/kernel/clock.h"
#include "platform/window/win.h"
#include "winframe/thread/record_lock.h"

#include <optional>
#include <vector>

class CRyWin;

struct SWindowThread {
    HWND window = NULLHANDLE;
    TID thread = 0;
    bool ended = false;                        // its notice is under way
    std::optional<platform::Deadline> promise; // it said it would end, and should have by then
    bool givenUp = false;                      // not even a kill ended it
};

// Any thread may use it. The record mutex is never held while a message is sent or a thread is waited for.
class CRyThreadList {
public:
    // Returns the new count.
    ULONG Add(HWND window, TID thread);
    bool Remove(TID thread);
    void MarkEnded(TID thread);
    // The first promise counts: asking again gives no more time.
    void Promised(TID thread, platform::Deadline deadline);
    void GiveUp(TID thread);

    // The entries whose threads have not ended and have not been given up.
    std::vector<SWindowThread> Running() const;

private:
    CRyMutex m_mutex;
    std::vector<SWindowThread> m_entries;
};

// These work on the list of the window's object, and give 0 when there is none.
ULONG RyAddThread(HWND window, TID thread);
bool RyDelThread(HWND window, TID thread);

// Called by a worker as it ends: tells the frame, which takes it off the list.
void RyExitThread(HWND window);

// Asks each worker's window to end it, and kills those that it will not or that have not ended some seconds after the
// window said they would. Returns whether all of them are gone.
bool RyEndThreads(CRyWin& object);

// The same for the workers of one window, but waits for them, dispatching messages meanwhile. A worker that a kill
// does not end within a minute is given up.
void RyEndWindowThreads(CRyWin& object, HWND window);
