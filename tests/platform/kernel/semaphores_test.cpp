/*
 * Checks ownership, waiting and closing of mutex and event semaphores. Since ownership belongs to
 * a thread, the tests play the other party on a LayerThread. AwaitBlocked fixes the order: it
 * makes sure that a thread is really waiting before the main thread kills another, posts or
 * closes.
 */
#include "tests/platform/kernel/helpers.h"

#include <deque>
#include <unistd.h>

using namespace platform;
using namespace test;

namespace {

TEST(MutexSemaphore, NestsAndBelongsToItsOwner)
{
    HMTX mutex = NULLHANDLE;
    // Created as owned, the mutex starts with a count of 1 and the request below raises it to 2.
    // So two releases succeed and the third finds no owner.
    ASSERT_EQ(DosCreateMutexSem(nullptr, &mutex, 0, true), NO_ERROR);
    EXPECT_EQ(DosRequestMutexSem(mutex, 0), NO_ERROR);
    LayerThread([mutex] {
        EXPECT_EQ(DosRequestMutexSem(mutex, 1), ERROR_TIMEOUT);
        EXPECT_EQ(DosReleaseMutexSem(mutex), ERROR_NOT_OWNER);
        EXPECT_EQ(DosCloseMutexSem(mutex), ERROR_SEM_BUSY);
        PID process = 0;
        TID owner = 0;
        ULONG count = 0;
        DosQueryMutexSem(mutex, &process, &owner, &count);
        EXPECT_EQ(std::tie(process, owner, count), std::tuple(PID(getpid()), kMainThreadId, 2u));
    }).Join();
    EXPECT_EQ(DosReleaseMutexSem(mutex), NO_ERROR);
    EXPECT_EQ(DosReleaseMutexSem(mutex), NO_ERROR);
    EXPECT_EQ(DosReleaseMutexSem(mutex), ERROR_NOT_OWNER);
}

TEST(MutexSemaphore, ExcludesUnderContention)
{
    HMTX mutex = MakeMutex();
    // Deliberately a plain int: if two threads were inside at once, increments could be lost and
    // the sum would miss 4 × 5000.
    int counter = 0;
    std::deque<LayerThread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (int round = 0; round < 5000; ++round) {
                DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT);
                ++counter;
                DosReleaseMutexSem(mutex);
            }
        });
    }
    // Destroying the threads waits for them, which must happen before the counter is read.
    threads.clear();
    EXPECT_EQ(counter, 20'000);
}

TEST(MutexSemaphore, TellsAWaiterOnceThatTheOwnerDiedAndWorksOn)
{
    HMTX mutex = MakeMutex();
    LayerThread owner([mutex] {
        DosRequestMutexSem(mutex, 0);
        DosSleep(SEM_INDEFINITE_WAIT);
    });
    // Without this the waiter could get the mutex first, and nobody would die owning it.
    owner.AwaitBlocked();
    LayerThread waiter([mutex] {
        // Despite the error code the waiter now owns the mutex, as its successful release shows.
        // The next request succeeds normally.
        EXPECT_EQ(DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT), ERROR_SEM_OWNER_DIED);
        EXPECT_EQ(DosReleaseMutexSem(mutex), NO_ERROR);
    });
    waiter.AwaitBlocked();
    owner.KillAndJoin();
    waiter.Join();
    EXPECT_EQ(DosRequestMutexSem(mutex, 0), NO_ERROR);
}

TEST(Semaphores, TheLastCloseEndsWaitsAndTheHandle)
{
    HMTX mutex = MakeMutex();
    HEV event = MakeEvent();
    EXPECT_EQ(DosPostEventSem(mutex), ERROR_INVALID_HANDLE);
    // Adds a second reference, so the first close leaves the mutex usable.
    DosOpenMutexSem(nullptr, &mutex);
    DosCloseMutexSem(mutex);
    EXPECT_EQ(DosRequestMutexSem(mutex, 0), NO_ERROR);

    LayerThread onMutex([mutex] { EXPECT_EQ(DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT), ERROR_INVALID_HANDLE); });
    LayerThread onEvent([event] { EXPECT_EQ(DosWaitEventSem(event, SEM_INDEFINITE_WAIT), ERROR_INVALID_HANDLE); });
    onMutex.AwaitBlocked();
    onEvent.AwaitBlocked();
    EXPECT_EQ(DosCloseMutexSem(mutex), NO_ERROR);
    EXPECT_EQ(DosCloseEventSem(event), NO_ERROR);
    // A handle just closed must not be given out again at once, or a stale copy would reach the
    // new semaphore.
    EXPECT_NE(MakeMutex(), mutex);
    EXPECT_EQ(DosOpenMutexSem(nullptr, &mutex), ERROR_INVALID_HANDLE);
}

TEST(EventSemaphore, CountsPostsAndReleasesAWaiterDespiteAReset)
{
    HEV event = MakeEvent();
    LayerThread waiter([event] { EXPECT_EQ(DosWaitEventSem(event, SEM_INDEFINITE_WAIT), NO_ERROR); });
    waiter.AwaitBlocked();
    EXPECT_EQ(DosPostEventSem(event), NO_ERROR);
    EXPECT_EQ(DosPostEventSem(event), ERROR_ALREADY_POSTED);
    ULONG posts = 0;
    // The reset may come before the waiter has run again. The waiter must still return NO_ERROR,
    // while a wait begun afterwards times out.
    EXPECT_EQ(DosResetEventSem(event, &posts), NO_ERROR);
    EXPECT_EQ(posts, 2u);
    EXPECT_EQ(DosResetEventSem(event), ERROR_ALREADY_RESET);
    EXPECT_EQ(DosWaitEventSem(event, 0), ERROR_TIMEOUT);
}

} // namespace
