/*
 * Tests how threads are identified, waited for, killed and cleaned up, and how waits follow the
 * test clock. A kill takes effect at a wait: the exception handlers run first, then the stack
 * unwinds, then the thread-end hooks run. Many tests therefore park a thread in a wait, use
 * AwaitBlocked to be sure it got there, and then kill it. Results are collected in locals that are
 * read after the thread has been joined.
 */
#include "tests/platform/kernel/helpers.h"

#include "platform/kernel/condition.h"

using namespace platform;
using namespace std::chrono_literals;
using namespace test;
using testing::ElementsAre;

namespace {

TEST(Threads, HaveSmallIdsAndCanBeWaitedFor)
{
    EXPECT_EQ(CurrentThreadId(), kMainThreadId);
    HEV mayEnd = MakeEvent();
    TID seen = 0;
    LayerThread thread([&] {
        seen = CurrentThreadId();
        // Keeps the thread alive until both queries below have found it running.
        DosWaitEventSem(mayEnd, SEM_INDEFINITE_WAIT);
    });
    TID id = thread.Id();
    EXPECT_EQ(DosWaitThread(&id, DCWW_NOWAIT), ERROR_THREAD_NOT_TERMINATED);
    EXPECT_EQ(WaitForThreadEnd(id, DeadlineAfter(0)), ERROR_THREAD_NOT_TERMINATED);

    DosPostEventSem(mayEnd);
    thread.Join();
    EXPECT_EQ(seen, id);
    EXPECT_EQ(DosWaitThread(&id, DCWW_NOWAIT), ERROR_INVALID_THREADID);
    EXPECT_EQ(DosKillThread(id), ERROR_INVALID_THREADID);
}

TEST(Threads, AForeignThreadGetsAnIdAndHooksButCannotBeKilled)
{
    TID id = 0;
    bool hookRan = false;
    // Started outside the layer, so it gets its id when it asks for one. Its hook must have run by
    // the time join returns.
    std::thread([&] {
        id = CurrentThreadId();
        AtThreadEnd([&] { hookRan = true; });
        EXPECT_EQ(DosKillThread(id), ERROR_ACCESS_DENIED);
    }).join();
    EXPECT_GT(id, kMainThreadId);
    EXPECT_TRUE(hookRan);
    EXPECT_EQ(DosWaitThread(&id, DCWW_NOWAIT), ERROR_INVALID_THREADID);
}

TEST(Threads, EndWithHandlersThenUnwindingThenHooks)
{
    // The two ways of ending announce themselves to handlers with different numbers: the first for
    // a kill, the second for DosExit.
    for (ULONG expected : {XCPT_ASYNC_PROCESS_TERMINATE, XCPT_PROCESS_TERMINATE}) {
        std::vector<std::string> steps;
        LayerThread([&] {
            AtThreadEnd([&] { steps.push_back("hook"); });
            ScopedHandler handler([&](auto& report, auto&) {
                steps.push_back(report.ExceptionNum == expected ? "handler" : "wrong number");
                // A wait inside the handler must not start the ending a second time; that would
                // add steps to the list.
                DosSleep(0);
                return XCPT_CONTINUE_SEARCH;
            });
            AtScopeEnd local{[&] { steps.push_back("destructor"); }};
            if (expected == XCPT_PROCESS_TERMINATE)
                DosExit(EXIT_THREAD, 0);
            DosKillThread(CurrentThreadId());
            // The kill must have struck by the end of this wait, or "survived" would be recorded.
            DosSleep(0);
            steps.push_back("survived");
        }).Join();
        EXPECT_THAT(steps, ElementsAre("handler", "destructor", "hook"));
    }
}

TEST(Threads, AKillEndsEveryKindOfWait)
{
    HEV event = MakeEvent();
    HMTX mutex = MakeMutex();
    // Held by the main thread, so the request in the list below has to block.
    DosRequestMutexSem(mutex, 0);
    Pipe empty;
    Pipe full;
    // One mebibyte is more than the pipe takes, so the write to full blocks although that pipe
    // starts empty.
    std::vector<char> bytes(1 << 20);
    const std::function<void()> waits[] = {
        [] { DosSleep(SEM_INDEFINITE_WAIT); },
        [] { WaitForThreadEnd(kMainThreadId, kNever); },
        [&] { DosWaitEventSem(event, SEM_INDEFINITE_WAIT); },
        [&] { DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT); },
        [&] { DosRead(empty.readEnd, bytes.data(), 1, nullptr); },
        [&] { DosWrite(full.writeEnd, bytes.data(), bytes.size(), nullptr); },
    };
    for (const auto& wait : waits) {
        LayerThread thread([&] {
            wait();
            ADD_FAILURE() << "wait " << &wait - waits << " returned";
        });
        thread.AwaitBlocked();
        thread.KillAndJoin();
    }
}

TEST(Threads, AKillIsHeldOffInSectionsAndDestructors)
{
    using Body = const std::function<void()>&;
    // Two places where a kill has to wait: a MustComplete section, and a destructor, which here
    // runs the body as the scope ends.
    const std::function<void(Body)> shelters[] = {
        [](Body body) {
            MustComplete section;
            body();
        },
        [](Body body) { AtScopeEnd local{body}; },
    };
    for (const auto& shelter : shelters) {
        HEV event = MakeEvent();
        APIRET result = ERROR_GEN_FAILURE;
        LayerThread thread([&] {
            shelter([&] { result = DosWaitEventSem(event, SEM_INDEFINITE_WAIT); });
            DosSleep(SEM_INDEFINITE_WAIT);
        });
        thread.AwaitBlocked();
        DosKillThread(thread.Id());
        // Blocked again after the kill means that the sheltered wait has survived it. Posting the
        // event lets that wait finish normally, and the kill strikes in the sleep that follows.
        thread.AwaitBlocked();
        DosPostEventSem(event);
        thread.Join();
        EXPECT_EQ(result, NO_ERROR);
    }
}

TEST(Threads, AKillThatIsSwallowedStrikesAgainWithoutTheHandlers)
{
    int notifications = 0;
    LayerThread thread([&] {
        ScopedHandler handler([&](auto&, auto&) { return ++notifications, XCPT_CONTINUE_SEARCH; });
        try {
            DosSleep(SEM_INDEFINITE_WAIT);
        } catch (...) {
        }
        DosSleep(SEM_INDEFINITE_WAIT);
    });
    thread.KillAndJoin();
    EXPECT_EQ(notifications, 1);
}

// Inlining puts this clean-up into the frame of the noexcept caller, where an exception on its way
// out would normally terminate the whole process.
[[gnu::always_inline]] inline void WaitWithCleanUp()
{
    AtScopeEnd local{[] {}};
    DosSleep(0);
}

// In a child, because the abandoned stack may leak.
TEST(ThreadsDeathTest, AKillInCodeInlinedIntoANoexceptFunctionEndsOnlyTheThread)
{
    auto killInside = [] {
        LayerThread([] {
            DosKillThread(CurrentThreadId());
            []() noexcept { WaitWithCleanUp(); }();
            DosSleep(SEM_INDEFINITE_WAIT);
        }).Join();
        // Reached only if the kill ended just the thread; otherwise the child ends with another
        // code.
        AbortProcess(0);
    };
    EXPECT_EXIT(killInside(), testing::ExitedWithCode(0), "");
}

TEST(Condition, AKillRunsTheHandlersWithoutTheLockAndUnwindsWithIt)
{
    std::mutex mutex;
    Condition condition;
    std::vector<bool> held;
    LayerThread thread([&] {
        std::unique_lock lock(mutex);
        ScopedHandler handler([&](auto&, auto&) { return held.push_back(lock.owns_lock()), XCPT_CONTINUE_SEARCH; });
        // Declared after the lock, so it is destroyed before the lock is released. It must find
        // the lock held again, while the handler, which runs during the wait, must not.
        AtScopeEnd local{[&] { held.push_back(lock.owns_lock()); }};
        condition.Wait(lock, [] { return false; });
    });
    thread.KillAndJoin();
    EXPECT_THAT(held, ElementsAre(false, true));
    condition.NotifyAll(); // the dead thread's entry must be gone
}

TEST(Threads, ReportTheirStackAndPriority)
{
    LayerThread([] {
        ASSERT_EQ(DosSetPriority(PRTYS_THREAD, PRTYC_IDLETIME, 3, 0), NO_ERROR);
        TIB* info = nullptr;
        DosGetInfoBlocks(&info, nullptr);
        EXPECT_EQ(info->tib_ptib2->tib2_ultid, CurrentThreadId());
        // The class is in the high byte and the level in the low one: idle time is 1 and the level
        // 3, giving 0x103.
        EXPECT_EQ(info->tib_ptib2->tib2_ulpri, 0x103u);
        // An address in the current frame must lie between the two reported stack bounds.
        EXPECT_LT(info->tib_pstack, __builtin_frame_address(0));
        EXPECT_GT(info->tib_pstacklimit, __builtin_frame_address(0));
    }).Join();
}

TEST(Clock, WaitsEndWhenItIsMovedPastThem)
{
    StoppedClock stopped;
    ULONG start = MillisecondCount();
    LayerThread sleeper([] { DosSleep(60'000); });
    sleeper.AwaitBlocked();
    AdvanceClock(59'999ms);
    // One millisecond before its time the thread must still be asleep; the last step completes the
    // 60,000.
    sleeper.AwaitBlocked();
    AdvanceClock(1ms);
    sleeper.Join();
    EXPECT_EQ(MillisecondCount() - start, 60'000u);
}

TEST(Clock, TheDateCanBeSetAndRunsIntoTheNextMonth)
{
    StoppedClock stopped;
    Clock::time_point before = Clock::now();
    SetClockDate({.hours = 23, .minutes = 59, .seconds = 59, .hundredths = 50, .day = 29, .month = 2, .year = 2024});
    // Setting the date must not move the clock that waits are measured by, or sleeping threads
    // would wake early or late.
    EXPECT_EQ(Clock::now(), before);

    // 23:59:59.50 on 29 February plus 0.75 seconds is 00:00:00.25 on 1 March 2024, a Friday, which
    // is day 5 counted from Sunday as 0.
    AdvanceClock(750ms);
    DATETIME now{};
    DosGetDateTime(&now);
    EXPECT_EQ(std::tie(now.year, now.month, now.day, now.weekday), std::tuple(2024, 3, 1, 5));
    EXPECT_EQ(std::tie(now.hours, now.minutes, now.seconds, now.hundredths), std::tuple(0, 0, 0, 25));
}

} // namespace
