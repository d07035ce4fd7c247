// The host's requests to end the process. A signal handler may do next to nothing, so it only passes the signal's
// number through a pipe to a service thread.
#include "platform/kernel/immortal.h"
#include "platform/kernel/internal/dispatch.h"
#include "platform/kernel/internal/thread.h"
#include "platform/kernel/process.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>

namespace platform {
namespace {

struct Subscription {
    std::mutex mutex;
    std::function<void()> handler;
};

std::atomic<int> signalPipe = -1;

void Forward(int signal)
{
    int interruptedError = errno;
    auto number = static_cast<BYTE>(signal);
    [[maybe_unused]] ssize_t written = write(signalPipe, &number, 1); // a full pipe holds enough requests
    errno = interruptedError;
}

void RequestShutdown()
{
    auto& subscription = Immortal<Subscription>();
    std::unique_lock lock(subscription.mutex);
    std::function<void()> handler = subscription.handler;
    lock.unlock();
    if (handler)
        handler();
}

// Waits through the layer, so that the thread counts as blocked while no signal has come.
bool ReadSignal(int readEnd, BYTE& signal)
{
    while (!Thread::Current().Spot().ParkOn(readEnd, POLLIN)) { }
    return TEMP_FAILURE_RETRY(read(readEnd, &signal, 1)) == 1;
}

void ServeSignals(int readEnd)
{
    for (BYTE signal = 0; ReadSignal(readEnd, signal);) {
        std::shared_ptr<Thread> mainThread = Thread::Find(kMainThreadId);
        if (signal == SIGINT && mainThread)
            mainThread->RequestBreak();
        else
            RequestShutdown();
    }
}

bool StartService()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    signalPipe = ends[1];
    return Thread::Start(nullptr, Thread::Origin::Service, 0, [readEnd = ends[0]] { ServeSignals(readEnd); })
        == NO_ERROR;
}

} // namespace

void SetShutdownHandler(std::function<void()> handler)
{
    static const bool isServed = StartService();
    struct sigaction action { };
    action.sa_handler = handler && isServed ? Forward : SIG_DFL;
    action.sa_flags = SA_RESTART;

    auto& subscription = Immortal<Subscription>();
    std::lock_guard lock(subscription.mutex);
    subscription.handler = std::move(handler);
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

void DeliverBreak()
{
    if (!NotifyExceptionHandlers(XCPT_SIGNAL, XCPT_SIGNAL_BREAK))
        Forward(SIGTERM);
}

} // namespace platform
