// The anchor block, the life of queues, posting, hooks and timers.

#include "platform/window/queue.h"

#include "platform/kernel/process.h"
#include "platform/kernel/threads.h"
#include "platform/window/errors.h"
#include "platform/window/internal/host.h"
#include "platform/window/internal/lifetime.h"
#include "platform/window/internal/user_input.h"
#include "platform/window/messages.h"

#include <algorithm>

using namespace platform;
using namespace platform::win;

namespace {

// Far more than a working program ever has waiting; it only keeps a queue that nobody reads from growing for ever.
constexpr std::size_t kLeastCapacity = 100'000;

// The host is connected while there is an anchor block or a queue.
struct Connection {
    // Held while connecting and disconnecting too, so a second thread cannot go on before the
    // first has finished.
    std::mutex mutex;
    // Counted apart from `users`, so that WinTerminate cannot give up a share that belongs to a
    // queue.
    int anchors = 0;
    // Anchors and queues together: one WinInitialize and two queues make 3.
    int users = 0;

    void AddUser()
    {
        if (users++ == 0)
            ConnectToHost();
    }

    void RemoveUser()
    {
        if (--users == 0)
            DisconnectFromHost();
    }
};

// Borrowed: the desktop's table of queues holds the owning pointer.
thread_local Queue* currentQueue = nullptr;
// Stays true once set, so a thread that makes several queues in turn registers CloseCurrentQueue
// once.
thread_local bool watchesThreadEnd = false;

// Runs at the end of the thread and from WinDestroyMsgQueue. After an explicit destroy the pointer
// is null, so the call at thread end does nothing.
void CloseCurrentQueue()
{
    if (!currentQueue)
        return;
    DiscardWindowsOf(*currentQueue);
    {
        DesktopLock lock;
        // The thread's pointer is cleared before the removal, which may free the queue. The block
        // ends here so that DesktopLock is released before the connection's mutex is taken;
        // WinCreateMsgQueue also holds only one of them at a time.
        TheDesktop().queues.Remove(std::exchange(currentQueue, nullptr)->handle);
    }
    auto& connection = Immortal<Connection>();
    std::lock_guard lock(connection.mutex);
    connection.RemoveUser();
}

// Another thread's queue is refused even if its handle is valid, so hooks are set and queues
// destroyed only by their own thread.
Queue* RequireOwnQueue(HMQ handle)
{
    Queue* queue = RequireCurrentQueue();
    if (!queue || handle == HMQ_CURRENT || handle == queue->handle)
        return queue;
    SetLastError(PMERR_INVALID_HMQ);
    return nullptr;
}

// A WM_QUIT without a window is the shutdown of the queue, whoever posts it, so modal loops end on it as well.
bool Post(Queue& queue, HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (queue.posted.size() >= queue.capacity)
        return SetLastError(PMERR_QUEUE_FULL);
    queue.posted.push_back(MakeMessage(window, message, mp1, mp2));
    // Or-ing keeps a shutdown that is already pending when an ordinary message follows it.
    queue.shutdownPending |= IsShutdown(queue.posted.back());
    queue.changed.NotifyAll();
    return true;
}

template <typename Hook>
bool AddHook(HMQ handle, bool typeFits, std::vector<Hook> Queue::*hooks, Hook hook)
{
    if (!typeFits || !hook)
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    Queue* queue = RequireOwnQueue(handle);
    if (queue)
        (queue->*hooks).push_back(hook);
    return queue;
}

template <typename Hook>
bool RemoveHook(HMQ handle, bool typeFits, std::vector<Hook> Queue::*hooks, Hook hook)
{
    Queue* queue = RequireOwnQueue(handle);
    if (!queue)
        return false;
    std::vector<Hook>& list = queue->*hooks;
    // Finds the oldest entry if a hook was added twice, so each WinSetHook needs its own release.
    auto found = std::find(list.begin(), list.end(), hook);
    if (!typeFits || found == list.end())
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    list.erase(found);
    return true;
}

// A timer is known by window and id together, so the same id on another window keeps running.
bool RemoveTimer(const Window& window, ULONG id)
{
    return std::erase_if(
        window.queue->timers, [&](const Timer& timer) { return timer.window == window.handle && timer.id == id; });
}

} // namespace

namespace platform::win {

Queue* CurrentQueue()
{
    return currentQueue;
}

Queue* RequireCurrentQueue()
{
    if (!currentQueue)
        SetLastError(PMERR_NO_MSG_QUEUE);
    return currentQueue;
}

// Takes the queue of any thread. Callers hold DesktopLock for as long as they use the pointer,
// because its own thread may remove the queue.
Queue* RequireQueue(HMQ handle)
{
    if (handle == HMQ_CURRENT)
        return RequireCurrentQueue();
    Queue* queue = TheDesktop().queues.Find(handle);
    if (!queue)
        SetLastError(PMERR_INVALID_HMQ);
    return queue;
}

QMSG MakeMessage(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    // Time and pointer position are those of the posting, not of the moment when the message is
    // read.
    return {window, message, mp1, mp2, MillisecondCount(), PointerPosition()};
}

bool IsShutdown(const QMSG& message)
{
    return message.msg == WM_QUIT && message.hwnd == NULLHANDLE;
}

void AnnounceShutdown()
{
    for (const auto& [handle, queue] : TheDesktop().queues) {
        // A refusing queue is skipped before the exchange, so it is not marked as pending. A queue
        // with a shutdown pending gets no second WM_QUIT. The message is added without Post's
        // capacity check, so a full queue receives it too.
        if (!queue->refusesShutdown && !std::exchange(queue->shutdownPending, true))
            queue->posted.push_back(MakeMessage(NULLHANDLE, WM_QUIT, 0, 0));
        queue->changed.NotifyAll();
    }
}

} // namespace platform::win

HAB WinInitialize(ULONG)
{
    auto& connection = Immortal<Connection>();
    std::lock_guard lock(connection.mutex);
    ++connection.anchors;
    connection.AddUser();
    return kAnchor;
}

bool WinTerminate(HAB anchor)
{
    auto& connection = Immortal<Connection>();
    std::lock_guard lock(connection.mutex);
    // Without the count, one call too many would take away the share of a queue and could
    // disconnect the host under it.
    if (anchor != kAnchor || connection.anchors == 0)
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    --connection.anchors;
    connection.RemoveUser();
    return true;
}

HMQ WinCreateMsgQueue(HAB, LONG size)
{
    if (currentQueue) {
        SetLastError(PMERR_MSG_QUEUE_ALREADY_EXISTS);
        return NULLHANDLE;
    }
    {
        auto& connection = Immortal<Connection>();
        std::lock_guard lock(connection.mutex);
        connection.AddUser();
    }
    if (!std::exchange(watchesThreadEnd, true))
        AtThreadEnd(CloseCurrentQueue);

    auto queue = std::make_shared<Queue>();
    queue->thread = CurrentThreadId();
    // A size of 10 gives 100,000 and one of 250,000 stays. A negative size becomes 0 first, since
    // as an unsigned number it would be huge.
    queue->capacity = std::max<std::size_t>(kLeastCapacity, std::max(size, 0));
    DesktopLock lock;
    queue->handle = TheDesktop().queues.Add(queue);
    currentQueue = queue.get();
    return queue->handle;
}

bool WinDestroyMsgQueue(HMQ handle)
{
    Queue* queue = RequireOwnQueue(handle);
    if (!queue)
        return false;
    // The temporary shared pointer keeps the queue alive until DestroyWindowsOf returns, even if
    // the queue is removed from the table meanwhile.
    DestroyWindowsOf(*queue->shared_from_this());
    CloseCurrentQueue();
    return true;
}

bool WinQueryQueueInfo(HMQ handle, MQINFO* info, ULONG size)
{
    PIB* process = nullptr;
    DosGetInfoBlocks(nullptr, &process);
    DesktopLock lock;
    const Queue* queue = RequireQueue(handle);
    // The result tells only whether the queue exists; `info` is left untouched if it is null or
    // `size` is too small.
    if (queue && info && size >= sizeof(MQINFO))
        *info = {sizeof(MQINFO), process->pib_ulpid, queue->thread, static_cast<ULONG>(queue->capacity)};
    return queue;
}

bool WinCancelShutdown(HMQ handle, bool always)
{
    // The host does not wait for an answer, so going on is refusal enough.
    DesktopLock lock;
    Queue* queue = RequireQueue(handle);
    // Each call overwrites the setting, so false lifts an earlier refusal. AnnounceShutdown heeds
    // it, while a WM_QUIT that a program posts still arrives.
    if (queue)
        queue->refusesShutdown = always;
    return queue;
}

bool WinPostMsg(HWND handle, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (handle == NULLHANDLE)
        return WinPostQueueMsg(HMQ_CURRENT, message, mp1, mp2);
    DesktopLock lock;
    const Window* window = RequireOrdinary(handle);
    return window && Post(*window->queue, handle, message, mp1, mp2);
}

bool WinPostQueueMsg(HMQ handle, ULONG message, MPARAM mp1, MPARAM mp2)
{
    DesktopLock lock;
    Queue* queue = RequireQueue(handle);
    return queue && Post(*queue, NULLHANDLE, message, mp1, mp2);
}

bool WinSetHook(HAB, HMQ queue, LONG type, PFNINPUTHOOK hook, HMODULE)
{
    return AddHook(queue, type == HK_INPUT, &Queue::inputHooks, hook);
}

bool WinSetHook(HAB, HMQ queue, LONG type, PFNSENDMSGHOOK hook, HMODULE)
{
    return AddHook(queue, type == HK_SENDMSG, &Queue::sendHooks, hook);
}

bool WinReleaseHook(HAB, HMQ queue, LONG type, PFNINPUTHOOK hook, HMODULE)
{
    return RemoveHook(queue, type == HK_INPUT, &Queue::inputHooks, hook);
}

bool WinReleaseHook(HAB, HMQ queue, LONG type, PFNSENDMSGHOOK hook, HMODULE)
{
    return RemoveHook(queue, type == HK_SENDMSG, &Queue::sendHooks, hook);
}

ULONG WinStartTimer(HAB, HWND handle, ULONG id, ULONG milliseconds)
{
    DesktopLock lock;
    const Window* window = RequireOrdinary(handle);
    if (!window)
        return 0;
    // Removing first leaves one entry per id with a fresh deadline, so a restart does not make the
    // timer fire twice as often.
    RemoveTimer(*window, id);
    // A period of 0 is raised to 1, as a timer without a period would always be due.
    ULONG period = std::max<ULONG>(milliseconds, 1);
    window->queue->timers.push_back({handle, id, period, DeadlineAfter(period)});
    window->queue->changed.NotifyAll();
    return id;
}

bool WinStopTimer(HAB, HWND handle, ULONG id)
{
    DesktopLock lock;
    const Window* window = RequireOrdinary(handle);
    return window && RemoveTimer(*window, id);
}
