// Running window procedures: sending, within a thread and across threads, and dispatching.

#include "platform/kernel/errors.h"
#include "platform/kernel/threads.h"
#include "platform/window/errors.h"
#include "platform/window/internal/damage.h"
#include "platform/window/messages.h"

using namespace platform;
using namespace platform::win;

namespace {

using State = SentMessage::State;

// How long WinRequestMutexSem waits for the mutex before it looks for sent messages again.
constexpr ULONG kMutexSliceMilliseconds = 10;

// The lock is let go for the call and stays so.
MRESULT CallProcedure(DesktopLock& lock, const Window& window, const SMHSTRUCT& message)
{
    // The procedure pointer is read while the lock is held, because once it is let go another
    // thread may change or destroy the window. Nothing after the unlock touches `window`.
    PFNWP procedure = window.procedure;
    lock.unlock();
    return procedure(message.hwnd, message.msg, message.mp1, message.mp2);
}

// Looks the window up afresh, since it may have gone while hooks ran or a message waited. A window
// that belongs to another thread's queue is not called, and the result is then 0.
MRESULT CallOwnWindow(const SMHSTRUCT& message)
{
    DesktopLock lock;
    const Window* window = Find(message.hwnd);
    return window && window->queue && window->queue.get() == CurrentQueue() ? CallProcedure(lock, *window, message) : 0;
}

// The message is a copy whose address goes to each hook, so a change made by one hook is seen by
// the later ones and by the procedure, but not by the sender.
MRESULT CallThroughHooks(SMHSTRUCT message, bool fromOtherThread)
{
    // A hook may set or release hooks, or destroy the queue.
    for (std::size_t i = CurrentQueue() ? CurrentQueue()->sendHooks.size() : 0; i-- > 0;) {
        // Queue and size are read again at each step. With three hooks the indices run 2, 1, 0; if
        // hook 2 releases all of them, 1 and 0 fail the size test and are skipped.
        if (Queue* queue = CurrentQueue(); queue && i < queue->sendHooks.size())
            queue->sendHooks[i](kAnchor, &message, fromOtherThread);
    }
    return CallOwnWindow(message);
}

// Call it with the desktop lock held. It wakes the sender's queue, not the receiver's, as that is
// where AwaitResult waits.
void Complete(SentMessage& sent)
{
    sent.state = State::Done;
    sent.sender->changed.NotifyAll();
}

// Serves the waiting thread's own incoming messages, or two threads sending to each other would
// block for good. If A sends to B and B's procedure sends back to A, A wakes on its non-empty
// queue, answers B, and then gets its own result.
void AwaitResult(DesktopLock& lock, const SentMessage& sent)
{
    Queue& own = *sent.sender;
    while (sent.state != State::Done) {
        own.changed.Wait(lock, [&] { return sent.state == State::Done || !own.sent.empty(); });
        ServeSentMessages(lock, own);
    }
}

MRESULT SendToOtherThread(DesktopLock& lock, std::shared_ptr<Queue> receiver, const SMHSTRUCT& message)
{
    // Shared between both threads, so the record outlives whichever side lets go first. The
    // receiver's queue is likewise held by value, because the window may be destroyed while this
    // thread waits.
    auto sent = std::make_shared<SentMessage>(SentMessage{message, CurrentQueue()->shared_from_this()});
    receiver->sent.push_back(sent);
    receiver->changed.NotifyAll();
    try {
        AwaitResult(lock, *sent);
    } catch (...) {
        // The parameters may point into the stack that is about to go: take the message back, or see it finished.
        if (std::erase(receiver->sent, sent) == 0) {
            // Nothing erased means that the receiver has already taken the message and may be
            // running it, so the exception has to wait until the state is Done.
            MustComplete noFurtherKill;
            AwaitResult(lock, *sent);
        }
        throw;
    }
    // If ForgetWindow completed the message, or the procedure threw, no result was stored and the
    // record's initial one is returned.
    return sent->result;
}

// Expects the lock held. A window of another thread goes through that thread's queue; one of this
// thread is called directly, with the hooks first if there are any. The caller must not use
// `window` afterwards, as each of these paths lets go of the lock.
MRESULT SendTo(DesktopLock& lock, const Window& window, const SMHSTRUCT& message)
{
    const Queue* own = RequireCurrentQueue();
    if (!own || !window.queue)
        return 0;
    if (window.queue.get() != own)
        return SendToOtherThread(lock, window.queue, message);
    if (own->sendHooks.empty())
        return CallProcedure(lock, window, message);
    lock.unlock();
    return CallThroughHooks(message, false);
}

} // namespace

namespace platform::win {

MRESULT Send(HWND handle, ULONG message, MPARAM mp1, MPARAM mp2)
{
    DesktopLock lock;
    const Window* window = Find(handle);
    return window ? SendTo(lock, *window, {mp2, mp1, message, handle}) : 0;
}

// Must run on the thread that owns `queue`, because the procedures are called through
// CurrentQueue. The lock is held on entry and exit, but not during each call.
void ServeSentMessages(DesktopLock& lock, Queue& queue)
{
    // No more than there are now, so that a busy sender cannot keep the thread from its other messages.
    for (std::size_t count = queue.sent.size(); count > 0 && !queue.sent.empty(); --count) {
        // Taken off the queue before it runs, so that a nested call cannot run it twice and
        // ForgetWindow cannot complete it early.
        std::shared_ptr<SentMessage> sent = std::move(queue.sent.front());
        queue.sent.pop_front();
        sent->state = State::Running;
        try {
            Unlocked unlocked(lock);
            sent->result = CallThroughHooks(sent->message, true);
        } catch (...) {
            // The sender is released even when the procedure throws; otherwise it would wait
            // forever.
            Complete(*sent);
            throw;
        }
        Complete(*sent);
    }
}

void ForgetWindow(Queue& queue, HWND window)
{
    auto isForWindow = [&](const QMSG& message) { return message.hwnd == window; };
    std::erase_if(queue.posted, isForWindow);
    std::erase_if(queue.input, isForWindow);
    std::erase_if(queue.timers, [&](const Timer& timer) { return timer.window == window; });
    // Senders still waiting are released before their records are dropped, as nobody would serve
    // those messages later.
    for (const auto& sent : queue.sent) {
        if (sent->message.hwnd == window)
            Complete(*sent);
    }
    std::erase_if(queue.sent, [](const auto& sent) { return sent->state == State::Done; });
    queue.changed.NotifyAll();
}

} // namespace platform::win

MRESULT WinSendMsg(HWND handle, ULONG message, MPARAM mp1, MPARAM mp2)
{
    DesktopLock lock;
    const Window* window = Require(handle);
    return window ? SendTo(lock, *window, {mp2, mp1, message, handle}) : 0;
}

MRESULT WinDispatchMsg(HAB, const QMSG* message)
{
    if (!message || message->hwnd == NULLHANDLE || !RequireCurrentQueue())
        return 0;
    if (message->msg == WM_PAINT)
        return DeliverPaint(message->hwnd, [](HWND window) { return CallOwnWindow({0, 0, WM_PAINT, window}); });
    return CallOwnWindow({message->mp2, message->mp1, message->msg, message->hwnd});
}

bool WinBroadcastMsg(HWND parentHandle, ULONG message, MPARAM mp1, MPARAM mp2, ULONG options)
{
    if ((options & BMSG_SEND) && !RequireCurrentQueue())
        return false;
    DesktopLock lock;
    const Window* parent = Require(parentHandle);
    if (!parent)
        return false;
    // Handles are copied because the procedures run without the lock and may change the list of
    // children. A receiver destroyed meanwhile is simply not found by Send.
    std::vector<HWND> receivers;
    for (const Window* child : parent->children) {
        if (!(options & BMSG_FRAMEONLY) || (child->classStyle & CS_FRAME))
            receivers.push_back(child->handle);
    }
    lock.unlock();
    for (HWND receiver : receivers) {
        if (options & BMSG_SEND)
            Send(receiver, message, mp1, mp2);
        else
            WinPostMsg(receiver, message, mp1, mp2);
    }
    return true;
}

APIRET WinRequestMutexSem(HMTX mutex, ULONG timeout)
{
    if (!CurrentQueue())
        return DosRequestMutexSem(mutex, timeout);
    // Keeps the queue alive in case a procedure served below destroys it.
    std::shared_ptr<Queue> queue = CurrentQueue()->shared_from_this();
    Deadline deadline = DeadlineAfter(timeout);
    APIRET result = DosRequestMutexSem(mutex, SEM_IMMEDIATE_RETURN);
    while (result == ERROR_TIMEOUT && Clock::now() < deadline) {
        {
            DesktopLock lock;
            ServeSentMessages(lock, *queue);
        }
        // Short slices let the thread return to its sent messages while another thread holds the
        // mutex. A timeout of 500 waits 10 at a time, one of 3 waits 3.
        result = DosRequestMutexSem(mutex, std::min(timeout, kMutexSliceMilliseconds));
    }
    return result;
}
