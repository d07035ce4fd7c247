/*
 * Runs threads to their end in different ways, by return, kill, trap or process exit, and checks
 * that what they held is let go. Clean-up routines sit in a list that belongs to one thread;
 * Record logs their calls as text, so order, flag and context can be compared at once. Guards,
 * strings, buffers and semaphore locks link themselves into the same list, which is why several
 * tests look at one after its thread is gone. Waiting for the thread comes before each such look,
 * as the clean-up runs on the ending thread.
 */
#include "base/containers/word.h"
#include "base/memory/allocator.h"
#include "base/text/string.h"
#include "base/thread/sem.h"
#include "base/thread/thread.h"
#include "base/trap/guarded_call.h"
#include "tests/base/base_test_helpers.h"
#include "tests/support/scratch_directory.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <mutex>

namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Writes "user:flag", with a suffix while the thread is in its clean-up, as in "4:1 in clean-up".
void Record(ULONG flag, void* calls, UWORD user)
{
    static_cast<Calls*>(calls)->push_back(
        RyFormat("%zu:%u%s", user, flag, RyIsThreadInCleanup() ? " in clean-up" : ""));
}

void RunOnThread(const std::function<void()>& function)
{
    // Waits without limit, so the function may capture the caller's locals by reference.
    ASSERT_EQ(RyWaitThread(RyCreateThread(nullptr, function, 0), kWaitForever), NO_ERROR);
}

void WaitUntilBlocked(TID thread)
{
    test::SpinUntil([=] { return platform::IsThreadWaiting(thread); });
}

class Locks : public testing::Test {
protected:
    Locks() { DosCreateMutexSem(nullptr, &m_mutex, 0, false); }
    ~Locks() override { EXPECT_EQ(DosCloseMutexSem(m_mutex), NO_ERROR); }

    // The mutex is free, and the debug allocator finds nothing left to report.
    void ExpectNothingHeld(const test::ScratchDirectory& scratch)
    {
        // An immediate request fails if another thread still owns the mutex, rather than blocking
        // the test. The debug allocator is cleared before it is switched off, and the directory is
        // looked at last, when a report would already be there.
        EXPECT_EQ(DosRequestMutexSem(m_mutex, SEM_IMMEDIATE_RETURN), NO_ERROR);
        DosReleaseMutexSem(m_mutex);
        RyClearDebugMem();
        RySetMemDebug(false);
        EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
    }

    HMTX m_mutex = NULLHANDLE;
};

TEST(Threads, TheFunctionGetsItsArgumentsAndTheVariableHoldsItsIdMeanwhile)
{
    RyThreadId id = 0;
    std::string seen;
    auto function = [&](int number, const std::string& text) {
        EXPECT_EQ(id, RyGetThreadID());
        seen = text + std::to_string(number);
    };
    TID thread = RyCreateThread(&id, function, 16384, 7, std::string("text"));
    EXPECT_EQ(RyWaitThread(thread, kWaitForever), NO_ERROR);
    EXPECT_EQ(seen, "text7");
    // The variable is set back to 0 when the thread ends, so a stale id cannot be mistaken for a
    // running thread.
    EXPECT_EQ(id, 0u);
}

TEST(Threads, TheHooksFrameTheFunctionAndATrapInTheLastIsIgnored)
{
    Calls calls;
    TID thread = RyStartThread({
        .function = [&] { calls.push_back("function"); },
        .started = [&](TID) { calls.push_back("started"); },
        .ended =
            [&](TID, ULONG flag) {
                // Recorded before the null write, so the call is in the log although the hook
                // traps right after. The flag is 1 even though the function returned normally.
                Record(flag, &calls, 9);
                test::WriteToNull();
            },
    });
    RyWaitThread(thread, kWaitForever);
    EXPECT_THAT(calls, ElementsAre("started", "function", "9:1 in clean-up"));
}

TEST(Threads, AKillThatCannotTakeEffectTimesOut)
{
    HEV release = NULLHANDLE;
    DosCreateEventSem(nullptr, &release, 0, false);
    // The handle is captured by value, so the semaphore has to exist before this lambda is made.
    auto resist = [=] {
        platform::MustComplete section;
        DosWaitEventSem(release, SEM_INDEFINITE_WAIT);
    };
    TID thread = RyCreateThread(nullptr, resist, 0);
    // The must-complete section holds the kill off, so both a zero and a short timeout run out.
    // Once released, the thread still ends with NO_ERROR, and its id is then no longer valid.
    EXPECT_EQ(RyKillThreadNoMsg(thread, 0), ERROR_THREAD_NOT_TERMINATED);
    EXPECT_EQ(RyKillThreadNoMsg(thread, 1), ERROR_THREAD_NOT_TERMINATED);
    RySignalIdle(release);
    EXPECT_EQ(RyWaitThread(thread, kWaitForever), NO_ERROR);
    EXPECT_EQ(RyKillThreadNoMsg(thread, kWaitForever), ERROR_INVALID_THREADID);
    DosCloseEventSem(release);
}

TEST(Cleanup, TheListRunsNewestFirstWithoutWhatWasRemoved)
{
    Calls calls;
    Calls other;
    RunOnThread([&] {
        for (UWORD user : {1, 2, 3, 4})
            RyAddThreadCleanup(Record, &calls, user);
        // Routine, data and user value are compared together: other data or a null pointer with
        // user 2 finds nothing. Null with 0 takes out entry 1, the oldest, and the last call takes
        // out 3, which leaves 4 and then 2 to run.
        EXPECT_FALSE(RyRemoveThreadCleanup(Record, &other, 0));
        EXPECT_FALSE(RyRemoveThreadCleanup(Record, nullptr, 2));
        EXPECT_TRUE(RyRemoveThreadCleanup(Record, nullptr, 0));
        EXPECT_TRUE(RyRemoveThreadCleanup(Record, &calls, 3));
        // The list belongs to the calling thread, so a second thread does not find the entries of
        // the first.
        RunOnThread([&] { EXPECT_FALSE(RyRemoveThreadCleanup(Record, &calls, 0)); });
    });
    EXPECT_THAT(calls, ElementsAre("4:1 in clean-up", "2:1 in clean-up"));
}

TEST(Cleanup, AGuardCallsItsRoutineOnceEitherWay)
{
    Calls calls;
    auto function = [&] {
        {
            // Leaving the scope runs the routine at once with flag 0, outside clean-up. The second
            // guard is cut off by the kill and runs from the list with flag 1. Neither appears
            // twice.
            CThreadCleanup scoped(Record, &calls, 1);
        }
        CThreadCleanup interrupted(Record, &calls, 2);
        test::WaitForKill();
    };
    EXPECT_EQ(RyKillThreadNoMsg(RyCreateThread(nullptr, function, 0), kWaitForever), NO_ERROR);
    EXPECT_THAT(calls, ElementsAre("1:0", "2:1 in clean-up"));
}

TEST(Cleanup, VariablesAreFreedAndClosed)
{
    void* memory = RyMalloc(nullptr, 1);
    void* kept = RyMalloc(nullptr, 1);
    std::FILE* stream = std::tmpfile();
    HFILE readEnd = NULLHANDLE;
    HFILE writeEnd = NULLHANDLE;
    DosCreatePipe(&readEnd, &writeEnd, 1);
    // The clean-up zeroes readEnd, so a copy of the handle is needed to show that the pipe end was
    // really closed.
    HFILE closed = readEnd;
    RunOnThread([&] {
        // The entries hold the variables' addresses, not their values, which lets the clean-up
        // reset each variable after freeing it. This one is taken out again below, so its memory
        // outlives the thread.
        RyAddCleanupFree(&kept);
        RyAddCleanupFree(&memory);
        RyAddCleanupFClose(&stream);
        RyAddCleanupClose(&readEnd);
        RyAddCleanupClose(&writeEnd);
        RyRemoveCleanupFree(&kept);
    });
    EXPECT_FALSE(memory || stream || readEnd || writeEnd);
    EXPECT_EQ(DosClose(closed), ERROR_INVALID_HANDLE);
    EXPECT_NE(kept, nullptr);
    RyFree(&kept);
}

TEST(Cleanup, BuffersAreEmptiedWithTheirThreadUnlessDetachedOrGone)
{
    std::unique_ptr<CString> plain, detached, destroyedElsewhere;
    std::unique_ptr<CWord> table;
    // The pointers live outside the thread, so the objects survive it and can be examined. Each
    // object is tied to the thread that constructed it.
    RunOnThread([&] {
        plain = std::make_unique<CString>("text");
        detached = std::make_unique<CString>("text");
        detached->Detach();
        table = std::make_unique<CWord>();
        table->Add("key", 3, 0);
        destroyedElsewhere = std::make_unique<CString>("text");
        // Destroyed on a different thread, the string must leave the list of its creator, or that
        // thread's clean-up would touch freed memory.
        RunOnThread([&] { destroyedElsewhere.reset(); });
    });
    EXPECT_EQ(plain->Capacity(), 0u);
    EXPECT_EQ(table->Count(), 0u);
    EXPECT_STREQ(detached->Text(), "text");
}

TEST(Cleanup, AnObjectDestroyedWhileItsThreadRunsItsEntryWaitsForTheRoutine)
{
    struct Slow {
        std::atomic<bool> running = false;
        // Both threads append to calls, so the log needs its own lock.
        std::mutex mutex;
        Calls calls;
        void Note(const char* what)
        {
            std::lock_guard lock(mutex);
            calls.push_back(what);
        }
    } slow;
    auto routine = [](ULONG, void* object, UWORD) {
        auto& self = *static_cast<Slow*>(object);
        self.running = true;
        // Long enough for a destruction that does not wait to overtake the routine.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        self.Note("routine ended");
    };
    auto link = std::make_unique<CCleanupLink>(RyCleanupEntry{routine, &slow});
    TID thread = RyCreateThread(
        nullptr, [&] { link->Link(); }, 0);
    // Once running is set, the thread is past Link and inside the routine, so link can be reset
    // here without racing the lambda that uses it. The reset must then block until the routine has
    // finished, which puts "routine ended" first in the log.
    test::SpinUntil([&] { return slow.running.load(); });
    link.reset();
    slow.Note("destroyed");
    EXPECT_EQ(RyWaitThread(thread, kWaitForever), NO_ERROR);
    EXPECT_THAT(slow.calls, ElementsAre("routine ended", "destroyed"));
}

TEST(CleanupDeathTest, TheThreadThatEndsTheProcessRunsItsList)
{
    auto endProcess = [] {
        RyAddCleanup([](ULONG flag, void*, UWORD) { std::fprintf(stderr, "cleaned with %u", flag); });
        DosExit(EXIT_PROCESS, 5);
    };
    // The process exit happens in a child process, and the routine's output on stderr is matched
    // there together with exit code 5.
    EXPECT_EXIT(endProcess(), testing::ExitedWithCode(5), "cleaned with 1");
}

TEST_F(Locks, AKilledThreadLeavesTheMutexFreeAndNothingAllocated)
{
    test::ScratchDirectory scratch;
    RySetMemDebug(true);
    RyThreadId id = 0;
    auto holdAndWait = [this] {
        CSem lock(&m_mutex);
        CMem buffer;
        buffer.AddSize(100);
        // The kill arrives while the lock and the 100 bytes are held. The lock has to be released
        // and the memory freed for the checks below to pass.
        test::WaitForKill();
    };
    EXPECT_EQ(RyKillThreadNoMsg(RyCreateThread(&id, holdAndWait, 0), kWaitForever), NO_ERROR);

    EXPECT_EQ(id, 0u);
    ExpectNothingHeld(scratch);
}

// The objects of the abandoned frames are never destroyed; their entries must not stay behind on a dead stack.
TEST_F(Locks, ATrapInAGuardedCallLetsGoOfWhatTheCallHeldAndTheThreadEndsCleanly)
{
    test::ScratchDirectory scratch;
    RySetMemDebug(true);
    bool trappedInTurn = false;
    void (*trapInTheCall)() = nullptr;
    auto trapWhileHolding = [&] {
        // Jumps out of the guarded call that the word identifies, and RyCallGuarded then returns
        // false. Destructors of the frames in between do not run, so the entries in the list have
        // to do their work.
        auto leave = [](const EXCEPTIONREPORTRECORD*, UWORD call, UWORD) -> ULONG { RyLeaveGuardedCall(call); };
        CString outside("kept");
        EXPECT_FALSE(RyCallGuarded(leave, [&] {
            CString text("held %d", 1);
            CMem buffer;
            buffer.AddSize(100);
            // A routine that traps in turn is passed over; the older entries still run.
            auto trapAgain = [](ULONG, void* trapped, UWORD) {
                *static_cast<bool*>(trapped) = true;
                test::WriteToNull();
            };
            // Placed between the buffer and the lock in the list. Newest first, the mutex is
            // released, this routine traps, and the buffer and text still have to be freed after
            // it.
            CThreadCleanup trapsToo(trapAgain, &trappedInTurn);
            CSem lock(&m_mutex);
            trapInTheCall();
        }));
        // An owner may request its own mutex again, so only another thread can show that it is
        // free.
        RunOnThread([this] {
            EXPECT_EQ(DosRequestMutexSem(m_mutex, SEM_IMMEDIATE_RETURN), NO_ERROR);
            DosReleaseMutexSem(m_mutex);
        });
        EXPECT_STREQ(outside.Text(), "kept");
        // Linking a new object touches the list's newest entry, which would fail if an abandoned
        // one were still there.
        CString after("linked after the jump");
    };
    // A fault is handled on the signal stack, a raised exception on the thread's own below the call.
    for (void (*trap)() : {test::WriteToNull, +[] { RyRaiseFatal({}); }}) {
        trappedInTurn = false;
        trapInTheCall = trap;
        RunOnThread(trapWhileHolding);
        EXPECT_TRUE(trappedInTurn);
    }

    ExpectNothingHeld(scratch);
}

// Nothing can run below frames that fill the stack, so what they held stays lost; but it must leave the list before the
// jump, as routines that run over those frames would read and unlink what they overwrite.
TEST(Cleanup, AStackOverflowInAGuardedCallLeavesNoEntryOnTheDeadStack)
{
    auto hold = [] {
        // Uses the stack as a routine that calls deeper does, over the frames of the abandoned call.
        auto deep = [](ULONG, void*, UWORD) {
            volatile char used[64 * 1024];
            std::fill(std::begin(used), std::end(used), 0);
        };
        CThreadCleanup held([](ULONG, void*, UWORD) {}, nullptr);
        CThreadCleanup usesStack(deep, nullptr);
        test::OverflowStack();
    };
    RunOnThread([&] {
        auto leave = [](const EXCEPTIONREPORTRECORD*, UWORD call, UWORD) -> ULONG { RyLeaveGuardedCall(call); };
        Calls calls;
        RyAddThreadCleanup(Record, &calls, 1);
        EXPECT_FALSE(RyCallGuarded(leave, [&] {
            // The objects lie deep enough below the call for the routines to overwrite them.
            volatile char above[16 * 1024];
            std::fill(std::begin(above), std::end(above), 0);
            hold();
        }));
        // The entry made before the call must have survived it. It also has to go before calls is
        // destroyed, as the thread's clean-up would otherwise write to a dead object.
        EXPECT_TRUE(RyRemoveThreadCleanup(Record, &calls, 1));
        CString after("linked after the jump");
    });
}

TEST_F(Locks, ATimeoutIsThrownAfterWholeSlices)
{
    platform::StoppedClock clock;
    CSem held(&m_mutex);
    std::atomic<APIRET> thrown = NO_ERROR;
    std::atomic<bool> requesting = false;
    auto request = [&] {
        try {
            // Set just before the request, so the wait observed next is the one for the mutex and
            // not something from the thread's start.
            requesting = true;
            CSem lock(&m_mutex, 6000);
        } catch (APIRET error) {
            thrown = error;
        }
    };
    TID thread = RyCreateThread(nullptr, request, 0);
    test::SpinUntil([&] { return requesting.load(); });
    WaitUntilBlocked(thread);
    // A timeout of 6000 ms is rounded up: at 9999 ms the thread is still blocked, and one more
    // millisecond makes the constructor throw ERROR_TIMEOUT.
    platform::AdvanceClock(std::chrono::milliseconds(9999));
    WaitUntilBlocked(thread);
    EXPECT_EQ(thrown, NO_ERROR);
    platform::AdvanceClock(std::chrono::milliseconds(1));
    RyWaitThread(thread, kWaitForever);
    EXPECT_EQ(thrown, ERROR_TIMEOUT);

    HMTX invalid = NULLHANDLE;
    EXPECT_THROW(CSem lock(&invalid), APIRET);
}

TEST_F(Locks, AfterItsOwnerDiedTheMutexStillExcludes)
{
    // The thread ends while it owns the mutex, so the next request meets an owner that has died.
    RunOnThread([this] { DosRequestMutexSem(m_mutex, SEM_INDEFINITE_WAIT); });
    int counter = 0;
    auto count = [&] {
        for (int round = 0; round < 1000; ++round) {
            CSem lock(&m_mutex);
            // A plain int, so two threads inside the lock together could lose an increment and end
            // below 2 * 1000.
            ++counter;
        }
    };
    TID thread = RyCreateThread(nullptr, count, 0);
    count();
    RyWaitThread(thread, kWaitForever);
    EXPECT_EQ(counter, 2000);
}

} // namespace
