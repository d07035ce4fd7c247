#include "platform/kernel/abort_timer.h"

#include "platform/kernel/process.h"

#include <csignal>
#include <ctime>

namespace platform {

AbortTimer::AbortTimer(std::chrono::milliseconds limit, int exitCode)
{
    struct sigaction action { };
    action.sa_sigaction = [](int, siginfo_t* signal, void*) { AbortProcess(signal->si_value.sival_int); };
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigaction(SIGRTMAX, &action, nullptr);

    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGRTMAX;
    event.sigev_value.sival_int = exitCode;
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0)
        return;
    m_timer = timer;

    auto seconds = std::chrono::floor<std::chrono::seconds>(limit);
    itimerspec expiry{.it_value = {seconds.count(), std::chrono::nanoseconds(limit - seconds).count()}};
    timer_settime(timer, 0, &expiry, nullptr);
}

AbortTimer::~AbortTimer()
{
    if (m_timer)
        timer_delete(*m_timer);
}

} // namespace platform
