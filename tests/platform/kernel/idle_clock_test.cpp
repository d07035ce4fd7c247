/*
 * Checks a clock that stands still while threads work and jumps to the next deadline once they are
 * all blocked. Times are therefore compared exactly, and sleeps of seconds cost next to no real
 * time. The tests cover chained deadlines, a thread busy in foreign code, wakes that race with the
 * waker's own sleep, and a signal served by another thread.
 */
#include "tests/platform/kernel/helpers.h"

#include <csignal>

using namespace platform;
using namespace std::chrono_literals;
using namespace test;

namespace {

Clock::duration Since(Clock::time_point start)
{
    return Clock::now() - start;
}

TEST(IdleClock, MovesStraightToEachDeadlineAlongAChainOfThreads)
{
    IdleClock clock;
    const Clock::time_point start = Clock::now();
    HEV slept = MakeEvent();
    HEV timedOut = MakeEvent();
    HEV never = MakeEvent();
    std::vector<Clock::duration> seen;
    std::mutex seenMutex;
    // Two threads add to the list, so it is locked.
    auto note = [&] {
        std::lock_guard lock(seenMutex);
        seen.push_back(Since(start));
    };

    LayerThread first([&] {
        DosSleep(1000);
        note();
        DosPostEventSem(slept);
    });
    LayerThread second([&] {
        EXPECT_EQ(DosWaitEventSem(slept, 60'000), NO_ERROR);
        note();
        EXPECT_EQ(DosWaitEventSem(never, 2000), ERROR_TIMEOUT);
        note();
        DosPostEventSem(timedOut);
    });
    // The first thread sleeps to 1 s and wakes the second, whose wait of 2 s then runs out at 3 s.
    // The limits of 60 s must not be reached.
    EXPECT_EQ(DosWaitEventSem(timedOut, 60'000), NO_ERROR);
    EXPECT_EQ(Since(start), 3s);
    first.Join();
    second.Join();
    EXPECT_THAT(seen, testing::ElementsAre(1s, 1s, 3s));
    for (HEV event : {slept, timedOut, never})
        DosCloseEventSem(event);
}

// The other thread spins in its own code, where a clock that moved too early would show it.
TEST(IdleClock, StaysWhileAKnownThreadRunsForeignCode)
{
    IdleClock clock;
    const Clock::time_point start = Clock::now();
    HEV known = MakeEvent();
    std::thread foreign([&] {
        // Asking for its id makes the thread known to the layer, and from then on the clock has to
        // take account of it.
        CurrentThreadId();
        DosPostEventSem(known);
        while (!IsThreadWaiting(kMainThreadId))
            std::this_thread::yield();
        // Real time passes here while the main thread is already in its sleep of 1000 ms. The
        // clock must still read 0 s, because this thread is not blocked in the layer.
        std::this_thread::sleep_for(10ms);
        EXPECT_EQ(Since(start), 0s);
    });
    DosWaitEventSem(known, SEM_INDEFINITE_WAIT);
    DosSleep(1000);
    EXPECT_EQ(Since(start), 1s);
    foreign.join();
    DosCloseEventSem(known);
}

// The thread that wakes the other blocks at once, most often before the woken one has run.
TEST(IdleClock, CountsAWakeFromTheMomentItIsGiven)
{
    // The outcome depends on which thread runs first, so one round could pass by luck.
    constexpr int kRounds = 50;
    struct Case {
        const char* name;
        std::function<void(HEV, const Pipe&)> wait;
        std::function<void(HEV, const Pipe&)> wake;
    };
    const Case cases[] = {
        {"event", [](HEV event, const Pipe&) { DosWaitEventSem(event, SEM_INDEFINITE_WAIT); },
            [](HEV event, const Pipe&) { DosPostEventSem(event); }},
        {"pipe",
            [](HEV, const Pipe& pipe) {
                char byte = 0;
                ULONG count = 0;
                DosRead(pipe.readEnd, &byte, 1, &count);
            },
            [](HEV, const Pipe& pipe) {
                ULONG count = 0;
                DosWrite(pipe.writeEnd, "x", 1, &count);
            }},
    };
    IdleClock clock;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (int round = 0; round < kRounds; ++round) {
            HEV event = MakeEvent();
            const Pipe pipe;
            const Clock::time_point start = Clock::now();
            Clock::duration woke{};
            LayerThread waiter([&] {
                each.wait(event, pipe);
                woke = Since(start);
            });
            waiter.AwaitBlocked();
            each.wake(event, pipe);
            // By now the waiter has been woken but may not have run. If it still counted as
            // blocked, the clock would jump to 1 s at once and the waiter would note 1 s instead
            // of 0 s.
            DosSleep(1000);
            waiter.Join();
            EXPECT_EQ(woke, 0s);
            DosCloseEventSem(event);
        }
    }
}

// The service thread that a signal reaches through a pipe is blocked, but not while the signal is in the pipe.
TEST(IdleClock, WaitsForTheServiceOfASignalButIsNotHeldByIt)
{
    IdleClock clock;
    const Clock::time_point start = Clock::now();
    // Starts at -1, so a handler that is not called cannot be taken for one served at time 0.
    std::atomic<Clock::rep> served = -1;
    SetShutdownHandler([&] { served = Since(start).count(); });
    std::raise(SIGTERM);
    DosSleep(1000);
    // The handler refers to locals of this test and must be gone before they are.
    SetShutdownHandler({});
    EXPECT_EQ(served, 0);
    EXPECT_EQ(Since(start), 1s);
}

} // namespace
