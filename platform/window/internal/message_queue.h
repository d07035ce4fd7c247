// A thread's queue, and the ways in which a message reaches a window procedure.
#pragma once

#include "platform/kernel/condition.h"
#include "platform/window/internal/desktop.h"
#include "platform/window/queue.h"

#include <deque>

namespace platform::win {

// A message from another thread, which waits for the result.
struct SentMessage {
    enum class State { Queued, Running, Done };

    SMHSTRUCT message;
    std::shared_ptr<Queue> sender;
    State state = State::Queued;
    MRESULT result = 0;
};

struct Timer {
    HWND window = NULLHANDLE;
    ULONG id = 0;
    ULONG period = 0;
    Deadline due;
};

struct TimedEvent {
    HostEvent event;
    ULONG time = 0;
};

struct ModalState {
    HWND window = NULLHANDLE;
    bool ended = false;
};

struct Queue : std::enable_shared_from_this<Queue> {
    HMQ handle = NULLHANDLE;
    TID thread = 0;
    std::size_t capacity = 0;
    Condition changed;

    std::deque<std::shared_ptr<SentMessage>> sent;
    std::deque<QMSG> posted;
    std::deque<TimedEvent> events; // turned into input one at a time, so that each meets the windows as they are then
    std::deque<QMSG> input;
    std::vector<Timer> timers;
    bool mayNeedPaint = false;
    unsigned postedInARow = 0;
    unsigned paintPassLeft = 0; // reads for which sent messages wait, so that a picture gets finished and shown

    std::vector<ModalState> modalLoops;
    bool shutdownPending = false; // a WM_QUIT without a window is among the posted messages
    bool refusesShutdown = false;

    // Only the queue's own thread touches these, so they need no lock.
    std::vector<PFNINPUTHOOK> inputHooks;
    std::vector<PFNSENDMSGHOOK> sendHooks;
    std::deque<std::function<void()>> idleSteps; // each runs in place of one wait, so that a test can act as the user
};

inline constexpr HAB kAnchor = 0x00010001;

// The calling thread's queue. Neither needs the lock; the second records PMERR_NO_MSG_QUEUE when there is none.
Queue* CurrentQueue();
Queue* RequireCurrentQueue();

// Takes HMQ_CURRENT, and records the error.
Queue* RequireQueue(HMQ handle);

// Stamped with the time and the pointer's position.
QMSG MakeMessage(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);

// A WM_QUIT without a window. While one waits in a queue, the queue's shutdown is pending.
bool IsShutdown(const QMSG& message);

// WinSendMsg for the window system's own notices: a window that has gone meanwhile is no error.
MRESULT Send(HWND window, ULONG message, MPARAM mp1 = 0, MPARAM mp2 = 0);

// Runs the messages that other threads have sent so far, without the lock meanwhile.
void ServeSentMessages(DesktopLock& lock, Queue& queue);

// Drops what is queued for a window that is being removed, and releases those who wait for it.
void ForgetWindow(Queue& queue, HWND window);

// Posts WM_QUIT to every queue and ends their modal loops.
void AnnounceShutdown();

} // namespace platform::win
