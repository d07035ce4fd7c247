// Taking messages off the calling thread's queue, and modal loops.

#include "platform/window/errors.h"
#include "platform/window/internal/damage.h"
#include "platform/window/internal/host.h"
#include "platform/window/messages.h"
#include "platform/window/system_classes.h"

#include <algorithm>
#include <optional>

using namespace platform;
using namespace platform::win;

namespace {

// After so many posted messages in a row, those of lower rank get a turn: a flood must not freeze the windows.
constexpr unsigned kLongestRun = 500;

struct Filter {
    HWND window = NULLHANDLE;
    ULONG first = 0;
    ULONG last = 0;

    // First and last both 0 let everything through. Otherwise two closed ranges are compared: a
    // filter of 5 to 10 overlaps 8 to 20, since 5 <= 20 and 8 <= 10.
    bool Overlaps(ULONG from, ULONG to) const { return (first == 0 && last == 0) || (first <= to && from <= last); }

    // Needs the lock. A window filter also takes messages for descendants, but not those without a
    // window, such as the shutdown's WM_QUIT.
    bool Takes(HWND handle, ULONG message) const
    {
        if (!Overlaps(message, message))
            return false;
        if (window == NULLHANDLE)
            return true;
        const Window* target = Find(handle);
        const Window* tree = Find(window);
        return target && tree && target->IsWithin(*tree);
    }
};

enum class Removal { Keep, Remove };
enum class Patience { Return, Wait, WaitInModalLoop };

// One call's look at the queue. It holds the lock except while it runs the program's code.
class Reader {
public:
    Reader(Queue& queue, Filter filter, Removal removal)
        : m_queue(queue.shared_from_this())
        , m_filter(filter)
        , m_removal(removal)
    {
    }

    // Each round starts over from the top, since the lock may have been released and anything may
    // have changed. Sent messages are served first, except in a paint pass; then comes one message
    // or one host event, and only when there is neither does the call return or wait.
    std::optional<QMSG> Read(Patience patience)
    {
        while (true) {
            m_inPaintPass = m_queue->paintPassLeft > 0;
            if (m_inPaintPass)
                --m_queue->paintPassLeft;
            else
                ServeSentMessages(m_lock, *m_queue);
            // Checked after the sent messages, whose handlers may have destroyed the queue or
            // ended the loop.
            if (CurrentQueue() != m_queue.get() || (patience == Patience::WaitInModalLoop && IsModalLoopOver()))
                return std::nullopt;
            if (std::optional<QMSG> message = Next()) {
                // A message that is only looked at skips accelerators and hooks. One that a hook
                // discards is already off the queue, so the loop goes on to the next.
                if (m_removal == Removal::Keep || Admit(*message))
                    return message;
            } else if (HasEventToHandle()) {
                HandleNextEvent();
            } else if (m_inPaintPass) {
                // Next has set paintPassLeft to 0 by now, so the following round serves the sent
                // messages that had to wait.
                continue;
            } else if (patience == Patience::Return) {
                return std::nullopt;
            } else if (m_queue->sent.empty() && !RunIdleStep()) {
                m_queue->changed.WaitOnce(m_lock, NextTimer() ? NextTimer()->due : kNever);
            }
        }
    }

private:
    bool IsModalLoopOver() const
    {
        // The innermost loop decides. The list cannot be empty here, as ModalLoop adds its entry
        // before it reads.
        const ModalState& loop = m_queue->modalLoops.back();
        return loop.ended || !Find(loop.window) || m_queue->shutdownPending || TheDesktop().displayLost;
    }

    // Nothing is also the answer while an event waits whose turn it is.
    std::optional<QMSG> Next()
    {
        // Posted messages come first, then input, host events, painting and timers. After 500
        // posted ones in a row they are passed over, until a read gets past painting and resets
        // the count.
        if (m_queue->postedInARow < kLongestRun) {
            if (auto message = NextOf(m_queue->posted)) {
                ++m_queue->postedInARow;
                return message;
            }
        }
        if (auto message = NextOf(m_queue->input))
            return message;
        // Read handles the event before painting, so the picture shows its effects.
        if (HasEventToHandle())
            return std::nullopt;
        if (auto message = NextPaint()) {
            // The first paint message taken starts a pass of up to 500 reads. It ends early once
            // nothing is left to paint.
            if (!m_inPaintPass && m_removal == Removal::Remove)
                m_queue->paintPassLeft = kLongestRun;
            return message;
        }
        PresentAll(*m_queue);
        m_queue->paintPassLeft = 0;
        m_queue->postedInARow = 0;
        if (auto message = NextDueTimer())
            return message;
        // Finds something only if the limit on the run made the first look skip the posted
        // messages.
        return NextOf(m_queue->posted);
    }

    // A close waits until the user has left a modal dialog, a menu or a drag. The system's shutdown does not.
    bool IsHeldBack(const QMSG& message) const
    {
        if (message.msg != WM_QUIT)
            return false;
        const Window* grabber = Find(TheDesktop().keyboardGrab);
        // A modal loop holds back every WM_QUIT, a keyboard grab only one that names a window. The
        // shutdown still gets through, since shutdownPending ends the modal loops and leaves the
        // message to the outer one.
        return !m_queue->modalLoops.empty() || (grabber && grabber->queue == m_queue && message.hwnd != NULLHANDLE);
    }

    std::optional<QMSG> NextOf(std::deque<QMSG>& messages)
    {
        auto found = std::find_if(messages.begin(), messages.end(),
            [&](const QMSG& message) { return !IsHeldBack(message) && m_filter.Takes(message.hwnd, message.msg); });
        if (found == messages.end())
            return std::nullopt;
        QMSG message = *found;
        if (m_removal == Removal::Remove) {
            messages.erase(found);
            // Counted anew because a second shutdown message may still be queued.
            if (IsShutdown(message))
                m_queue->shutdownPending = std::any_of(m_queue->posted.begin(), m_queue->posted.end(), IsShutdown);
        }
        return message;
    }

    std::optional<QMSG> NextPaint()
    {
        if (!m_queue->mayNeedPaint || !m_filter.Overlaps(WM_PAINT, WM_PAINT))
            return std::nullopt;
        Window* tree = m_filter.window ? Find(m_filter.window) : TheDesktop().root;
        if (const Window* window = tree ? NextToPaint(*tree, *m_queue) : nullptr)
            return MakeMessage(window->handle, WM_PAINT, 0, 0);
        // Only a search of the whole desktop proves that nothing needs painting. One limited to a
        // window says nothing about the others.
        if (!m_filter.window)
            m_queue->mayNeedPaint = false;
        return std::nullopt;
    }

    Timer* NextTimer() const
    {
        Timer* next = nullptr;
        for (Timer& timer : m_queue->timers) {
            if (m_filter.Takes(timer.window, WM_TIMER) && (!next || timer.due < next->due))
                next = &timer;
        }
        return next;
    }

    std::optional<QMSG> NextDueTimer()
    {
        Timer* timer = NextTimer();
        // No message is stored for a timer; it is made when a read finds the timer due.
        if (!timer || timer->due > Clock::now())
            return std::nullopt;
        // The new period starts at this read, so missed ones are not made up: a timer of 100 that
        // was due at 100 and is read at 350 gives one message and is next due at 450.
        if (m_removal == Removal::Remove)
            timer->due = DeadlineAfter(timer->period);
        return MakeMessage(timer->window, WM_TIMER, timer->id, 0);
    }

    // A caller that looks for something else must not find the focus moved or the window resized under it.
    bool HasEventToHandle() const
    {
        return !m_queue->events.empty()
            && (m_filter.Overlaps(WM_HOSTCLOSE, WM_CHAR) || m_filter.Overlaps(WM_BUTTON1CLICK, WM_CONTEXTMENU));
    }

    void HandleNextEvent()
    {
        // Copied and removed before the lock is released, because the handler may read this queue
        // again in a loop of its own.
        TimedEvent event = m_queue->events.front();
        m_queue->events.pop_front();
        Unlocked unlocked(m_lock);
        HandleEvent(event);
    }

    bool RunIdleStep()
    {
        if (m_queue->idleSteps.empty())
            return false;
        std::function<void()> step = std::move(m_queue->idleSteps.front());
        m_queue->idleSteps.pop_front();
        Unlocked unlocked(m_lock);
        step();
        return true;
    }

    bool MayBeAccelerator(const QMSG& message) const
    {
        if (message.msg != WM_CHAR || message.hwnd == TheDesktop().keyboardGrab)
            return false;
        Window* window = Find(message.hwnd);
        // Accelerators do not work in a top-level window that is disabled, as one behind a modal
        // dialog may be.
        return window && window->TopLevel().IsEnabled();
    }

    // Takes a message past the accelerators and the hooks. False when a hook discards it.
    bool Admit(QMSG& message)
    {
        bool translate = MayBeAccelerator(message);
        Unlocked unlocked(m_lock);
        // The receiver gets a pointer to the message and may change it in place. The hooks and the
        // caller then see the changed one.
        if (translate)
            Send(message.hwnd, WM_TRANSLATEACCEL, MPFROMP(&message));
        const auto& hooks = m_queue->inputHooks;
        for (std::size_t i = hooks.size(); i-- > 0;) {
            // A hook may remove hooks while it runs, so the index is checked against the present
            // size each time.
            if (i < hooks.size() && hooks[i](kAnchor, &message, PM_REMOVE))
                return false;
        }
        return true;
    }

    std::shared_ptr<Queue> m_queue;
    Filter m_filter;
    Removal m_removal;
    bool m_inPaintPass = false;
    // Declared last and so destroyed first: the lock is released before m_queue may free the
    // queue.
    DesktopLock m_lock;
};

// Leaves the result untouched when it returns false.
bool Read(QMSG* result, Filter filter, Removal removal, Patience patience)
{
    Queue* queue = RequireCurrentQueue();
    if (!queue)
        return false;
    if (!result)
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    if (filter.window && !WinIsWindow(kAnchor, filter.window))
        return SetLastError(PMERR_INVALID_HWND);
    std::optional<QMSG> message = Reader(*queue, filter, removal).Read(patience);
    if (message)
        *result = *message;
    return message.has_value();
}

} // namespace

bool WinGetMsg(HAB, QMSG* message, HWND filter, ULONG first, ULONG last)
{
    // For WM_QUIT the message is filled in although the answer is false. A null pointer fails in
    // Read, before it would be used here.
    return Read(message, {filter, first, last}, Removal::Remove, Patience::Wait) && message->msg != WM_QUIT;
}

bool WinPeekMsg(HAB, QMSG* message, HWND filter, ULONG first, ULONG last, ULONG options)
{
    // Returns without waiting, but still serves sent messages and may handle host events, so the
    // program's code can run during a mere look.
    return Read(
        message, {filter, first, last}, options & PM_REMOVE ? Removal::Remove : Removal::Keep, Patience::Return);
}

namespace platform {

ModalLoop::ModalLoop(HWND window)
{
    DesktopLock lock;
    if (Queue* queue = RequireCurrentQueue()) {
        queue->modalLoops.push_back({window});
        // Kept as a handle, since the queue may be gone before this object is.
        m_queue = queue->handle;
    }
}

ModalLoop::~ModalLoop()
{
    DesktopLock lock;
    if (Queue* queue = TheDesktop().queues.Find(m_queue))
        queue->modalLoops.pop_back();
}

bool ModalLoop::Next(QMSG& message)
{
    // Fails on any other thread, and once the queue it was made for is gone.
    return CurrentQueue() && CurrentQueue()->handle == m_queue
        && Read(&message, {}, Removal::Remove, Patience::WaitInModalLoop);
}

void ModalLoop::Run()
{
    for (QMSG message; Next(message);)
        WinDispatchMsg(kAnchor, &message);
}

// May be called from any thread. It marks every loop on this window and wakes its queue, whose
// reader then finds the loop over.
void ModalLoop::End(HWND window)
{
    DesktopLock lock;
    for (const auto& [handle, queue] : TheDesktop().queues) {
        for (ModalState& loop : queue->modalLoops) {
            if (loop.window != window)
                continue;
            loop.ended = true;
            queue->changed.NotifyAll();
        }
    }
}

int ModalLoop::Depth()
{
    DesktopLock lock;
    return CurrentQueue() ? static_cast<int>(CurrentQueue()->modalLoops.size()) : 0;
}

} // namespace platform
