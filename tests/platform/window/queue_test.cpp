/*
 * Checks the order in which a queue hands out messages and how threads that send to each other
 * wait, get served and are let go. The Queue fixture peeks at the queue of the test's thread,
 * while a Worker runs a body on a second thread with its own queue. The cross-thread tests first
 * make sure that the worker is blocked and then act, so they do not depend on timing. The last
 * tests cover modal loops and the ways in which they and the program come to an end.
 */
#include "platform/display/memory_display.h"
#include "platform/kernel/dos.h"
#include "platform/window/system_classes.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <thread>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Answer = std::optional<MRESULT>;

// A thread of the layer with a queue that it leaves to its end to clean up.
class Worker {
public:
    explicit Worker(std::function<void()> body)
        : m_body(std::move(body))
    {
        DosCreateThread(&m_id, Run, MPFROMP(this), CREATE_READY, 0);
    }
    // Waits for the body to end, so a body that stays blocked hangs the test here. Variables that
    // the body captures by reference have to be declared before the Worker.
    ~Worker() { DosWaitThread(&m_id, DCWW_WAIT); }

    TID Id() const { return m_id; }
    // Any other result counts as ended, so an id that is no longer known does too.
    bool HasEnded() const { return DosWaitThread(&m_id, DCWW_NOWAIT) != ERROR_THREAD_NOT_TERMINATED; }

    // Without serving the caller's queue.
    void AwaitBlocked() const
    {
        // Returns only once the thread waits, so it is meant for bodies that are sure to block. It
        // says nothing about what they wait for.
        while (!platform::IsThreadWaiting(m_id))
            std::this_thread::yield();
    }

private:
    static void Run(UWORD self)
    {
        // Sending needs a queue on the calling thread, so this has to come before the body.
        WinCreateMsgQueue(NULLHANDLE, 0);
        PointerFromMp<Worker>(self)->m_body();
    }

    std::function<void()> m_body;
    TID m_id = 0;
};

// Answers WM_USER with how often it could be bounced: mp1 is the count and mp2 the other window.
MRESULT Bounce(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message != WM_USER)
        return 0;
    // A count of 3 gives four nested calls, for 3, 2, 1 and 0, and so the answer 4. With the
    // windows on two threads, each thread must serve incoming sends while it waits for its own, or
    // both would stand still.
    return mp1 == 0 ? 1 : 1 + WinSendMsg(HWNDFROMMP(mp2), WM_USER, mp1 - 1, window);
}

HWND CreateBouncer()
{
    WinRegisterClass(NULLHANDLE, "Bounce", Bounce, 0, 0);
    return WinCreateWindow(HWND_OBJECT, "Bounce", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
}

class Queue : public WindowTest {
protected:
    bool Peek(HWND filter = NULLHANDLE, ULONG only = 0, ULONG options = PM_REMOVE)
    {
        // The same value is the first and last message of the range; 0 for both lets any message
        // through.
        return WinPeekMsg(Anchor(), &message, filter, only, only, options);
    }

    HWND top = CreateTopLevel();
    QMSG message;
};

TEST_F(Queue, PostedMessagesComeBeforeInputPaintsAndTimersAndTheLastTwoMerge)
{
    // Time moves only through the calls below, so the 99 and 1 ms steps are exact. The full second
    // covers ten intervals of the timer, yet yields a single WM_TIMER, just as two invalidations
    // yield a single WM_PAINT.
    platform::StoppedClock clock;
    MessageRecorder recorder({WM_COMMAND, WM_MOUSEMOVE, WM_PAINT, WM_TIMER});
    recorder.Watch(top);
    WinStartTimer(Anchor(), top, 1, 100);
    platform::AdvanceClock(std::chrono::seconds(1));
    WinInvalidateRect(top, nullptr, false);
    WinInvalidateRect(top, nullptr, false);
    Display().MovePointer({200, 200});
    WinPostMsg(top, WM_COMMAND, 0, 0);
    while (Peek())
        WinDispatchMsg(Anchor(), &message);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("WM_COMMAND", "WM_MOUSEMOVE", "WM_PAINT", "WM_TIMER"));

    AdvanceClock(99);
    EXPECT_THAT(recorder.Take(), IsEmpty());
    AdvanceClock(1);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("WM_TIMER"));
    EXPECT_TRUE(WinStopTimer(Anchor(), top, 1));
    AdvanceClock(100);
    EXPECT_THAT(recorder.Take(), IsEmpty());
}

TEST_F(Queue, FiltersPickAMessageAndLeaveTheOthersInOrder)
{
    HWND other = CreateBouncer();
    // Message 7 goes to the other window, and 200 messages make sure that the filters have a long
    // queue to search. The last peek has no filter and must still find the very first message.
    for (ULONG i = 0; i < 200; ++i)
        ASSERT_TRUE(WinPostMsg(i == 7 ? other : top, WM_USER + i, 0, 0));
    EXPECT_TRUE(Peek(top, WM_USER + 5, PM_NOREMOVE));
    EXPECT_TRUE(Peek(top, WM_USER + 5));
    EXPECT_FALSE(Peek(top, WM_USER + 5));
    EXPECT_TRUE(Peek(other) && message.msg == WM_USER + 7);
    EXPECT_TRUE(Peek() && message.msg == WM_USER);
}

TEST_F(Queue, HooksChangeSentMessagesAndDiscardQueuedOnes)
{
    PFNSENDMSGHOOK sendHook = [](HAB, SMHSTRUCT* sent, bool) {
        sent->msg = sent->msg == WM_CLOSE ? WM_NULL : sent->msg;
    };
    PFNINPUTHOOK inputHook = [](HAB, QMSG* queued, ULONG) { return queued->msg == WM_QUIT; };
    // WM_CLOSE normally leads to a WM_QUIT in the queue. The hook turns it into WM_NULL, so none
    // may appear, whether the send comes from this thread or from the worker.
    WinSetHook(Anchor(), HMQ_CURRENT, HK_SENDMSG, sendHook, NULLHANDLE);
    WinSendMsg(top, WM_CLOSE, 0, 0);
    Worker worker([&] { WinSendMsg(top, WM_CLOSE, 0, 0); });
    // Without this wait the peek could run before the worker has sent, and finding no message
    // would prove nothing.
    worker.AwaitBlocked();
    EXPECT_FALSE(Peek());

    EXPECT_TRUE(WinReleaseHook(Anchor(), HMQ_CURRENT, HK_SENDMSG, sendHook, NULLHANDLE));
    WinSetHook(Anchor(), HMQ_CURRENT, HK_INPUT, inputHook, NULLHANDLE);
    WinSendMsg(top, WM_CLOSE, 0, 0);
    // A look that leaves the message in place still finds WM_QUIT despite the hook. The removing
    // call then discards it and reports an empty queue.
    EXPECT_TRUE(Peek(top, WM_QUIT, PM_NOREMOVE));
    EXPECT_FALSE(Peek());
}

TEST_F(Queue, TwoThreadsSendToEachOtherAtOnce)
{
    HWND mine = CreateBouncer();
    std::atomic<HWND> theirs = NULLHANDLE;
    Worker worker([&] {
        theirs = CreateBouncer();
        for (int round = 0; round < 200; ++round)
            EXPECT_EQ(WinSendMsg(mine, WM_USER, 3, theirs), 4U);
        // Keeps serving the other thread after the worker's own rounds, until the WM_QUIT posted
        // below ends the loop. The worker's window goes with its thread.
        for (QMSG next; WinGetMsg(NULLHANDLE, &next, NULLHANDLE, 0, 0);) { }
    });
    ASSERT_TRUE(PumpUntil([&] { return theirs != NULLHANDLE; }));
    for (int round = 0; round < 200; ++round)
        EXPECT_EQ(WinSendMsg(theirs, WM_USER, 3, mine), 4U);
    WinPostMsg(theirs, WM_QUIT, 0, 0);
    // Pumping matters here: the worker may still have sends to this thread to finish before it
    // gets to its WM_QUIT.
    EXPECT_TRUE(PumpUntil([&] { return worker.HasEnded(); }));
    EXPECT_FALSE(WinIsWindow(Anchor(), theirs));
}

TEST_F(Queue, ASenderIsReleasedWhenTheWindowOrItsThreadGoes)
{
    HWND doomed = CreateBouncer();
    {
        // The bouncer would answer 1 to a count of 0, so the result 0 shows that the send was
        // given up. The inner block ends with a wait for this thread.
        Worker sender([&] { EXPECT_EQ(WinSendMsg(doomed, WM_USER, 0, 0), 0U); });
        sender.AwaitBlocked();
        WinDestroyWindow(doomed);
    }

    Worker deaf([&] {
        doomed = CreateBouncer();
        // Serves as a signal: once it arrives, doomed holds the new window. The thread then sleeps
        // without ever serving its queue, so that killing it is the one way out for the sender.
        WinPostMsg(top, WM_USER, 0, 0);
        DosSleep(SEM_INDEFINITE_WAIT);
    });
    WinGetMsg(Anchor(), &message, top, WM_USER, WM_USER);
    Worker sender([&] { EXPECT_EQ(WinSendMsg(doomed, WM_USER, 0, 0), 0U); });
    sender.AwaitBlocked();
    DosKillThread(deaf.Id());
}

TEST_F(Queue, AKilledSenderTakesItsMessageBack)
{
    MessageRecorder recorder({WM_USER});
    recorder.Watch(top);
    {
        // The inner block ends the thread before Pump runs, so a message left behind would be
        // delivered there and recorded.
        Worker sender([&] { WinSendMsg(top, WM_USER, 0, 0); });
        sender.AwaitBlocked();
        DosKillThread(sender.Id());
    }
    Pump();
    EXPECT_THAT(recorder.Take(), IsEmpty());
}

TEST_F(Queue, WaitingForAMutexServesItsOwner)
{
    HMTX mutex = NULLHANDLE;
    DosCreateMutexSem(nullptr, &mutex, 0, false);
    Worker owner([&] {
        DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT);
        WinSendMsg(top, WM_USER, 0, 0);
        DosReleaseMutexSem(mutex);
    });
    // By now the owner holds the mutex and is blocked in its send. It can release the mutex only
    // after this thread has served that send, so a wait that served nothing would never end.
    owner.AwaitBlocked();
    EXPECT_EQ(WinRequestMutexSem(mutex, SEM_INDEFINITE_WAIT), NO_ERROR);
    DosReleaseMutexSem(mutex);
}

TEST_F(Queue, FloodsOfPostedAndSentMessagesDoNotStopThePainting)
{
    std::atomic<bool> stop = false;
    std::unique_ptr<Worker> sender;
    MessageRecorder recorder({WM_NULL});
    recorder.Watch(top);
    // Each WM_USER invalidates the window again, and the one with mp1 set posts its own successor,
    // so posted messages never run out. During WM_PAINT the handler waits until the sender is
    // blocked again, so the paint must get through with a sent message pending.
    recorder.SetHandler([&](const RecordedMessage& got) {
        if (got.message == WM_USER)
            WinInvalidateRect(top, nullptr, false);
        if (got.message == WM_USER && got.mp1 && !stop)
            WinPostMsg(top, WM_USER, true, 0);
        if (got.message == WM_PAINT && !stop)
            sender->AwaitBlocked();
        return Answer();
    });
    Display().TakePresentedAreas();
    sender = std::make_unique<Worker>([&] {
        while (!stop)
            WinSendMsg(top, WM_USER, false, 0);
    });
    WinPostMsg(top, WM_USER, true, 0);
    // The limit turns a starved paint into a failure instead of an endless loop; the first
    // presented area ends it early.
    for (int round = 0; round < 5000 && !stop && Peek(); ++round) {
        WinDispatchMsg(Anchor(), &message);
        stop = !Display().TakePresentedAreas().empty();
    }
    // Sets the flag even when no paint came through, since the sender would otherwise go on for
    // ever. Its last send is served by the pumping that follows.
    EXPECT_TRUE(stop.exchange(true));
    EXPECT_TRUE(PumpUntil([&] { return sender->HasEnded(); }));
}

TEST_F(Queue, ABroadcastCanBeForFramesOnly)
{
    MessageRecorder recorder({WM_SYSCOMMAND});
    recorder.Watch(top, "plain");
    recorder.Create("frame", HWND_DESKTOP, {}, 0, CS_FRAME);
    WinBroadcastMsg(HWND_DESKTOP, WM_SYSCOMMAND, 0, 0, BMSG_SEND | BMSG_FRAMEONLY);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("frame WM_SYSCOMMAND"));
}

TEST_F(Queue, AQuitWaitsUntilTheModalLoopHasBeenLeft)
{
    // A WM_QUIT posted to a window is held back while the modal loop runs, so the peek inside
    // finds nothing. Once the loop has been left, WinGetMsg returns false for it.
    WinPostMsg(top, WM_QUIT, 0, 0);
    WhenIdle([&] {
        EXPECT_EQ(platform::ModalLoop::Depth(), 1);
        EXPECT_FALSE(Peek());
        platform::ModalLoop::End(top);
    });
    platform::ModalLoop(top).Run();
    EXPECT_FALSE(WinGetMsg(Anchor(), &message, NULLHANDLE, 0, 0));

    // Destroying the window of the loop ends it as well, without a call to End.
    WhenIdle([&] { WinDestroyWindow(top); });
    platform::ModalLoop(top).Run();
}

// A WM_QUIT that the program posts without a window shuts its queue down as well.
TEST_F(Queue, TheSystemsShutdownEndsModalLoopsAndQuits)
{
    // The lost display comes last, as it ends every later loop too.
    const std::function<void()> shutdowns[] = {[] { std::raise(SIGTERM); },
        [] { WinPostMsg(NULLHANDLE, WM_QUIT, 0, 0); }, [] { WinPostQueueMsg(HMQ_CURRENT, WM_QUIT, 0, 0); },
        [&] { Display().Inject(platform::DisplayLost{}); }};
    for (const auto& shutdown : shutdowns) {
        // Has to be arranged before Run, which returns only when the loop ends. Unlike a WM_QUIT
        // posted to a window, these shutdowns end the loop themselves and then still reach
        // WinGetMsg, as a quit without a window.
        WhenIdle(shutdown);
        platform::ModalLoop(top).Run();
        EXPECT_FALSE(WinGetMsg(Anchor(), &message, NULLHANDLE, 0, 0));
        EXPECT_EQ(message.hwnd, NULLHANDLE);
    }
}

} // namespace
