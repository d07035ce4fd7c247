/*
 * Checks how frames close: who is asked and in what order, who may refuse, and what becomes of
 * worker threads that are bound to a window. The CloseProtocol fixture opens one main dialog;
 * RunLoop runs the message loop with a list of steps, and the dialogs note what happens to them in
 * events, which the tests compare with the expected order. Worker supplies a thread that ends on
 * demand. BrokenPromise adds one that does not end, and measures on a simulated clock how long a
 * close puts up with it.
 */
#include "tests/winframe/framework_test.h"

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ULONG kStackSize = 0x10000;

// A window-bound thread that waits to be let go.
class Worker {
public:
    // The event has to exist before the thread starts, since the thread does nothing but wait for
    // it. The id is filled in by the creation and is 0 again once the thread has ended, which the
    // tests use to see that it is gone.
    explicit Worker(HWND window)
    {
        DosCreateEventSem(nullptr, &m_go, 0, false);
        m_thread = RyCreateWinThread(&id, window, DosWaitEventSem, kStackSize, m_go, SEM_INDEFINITE_WAIT);
    }
    // The thread is waited for before the event is closed, so that the handle is not taken away
    // from under its wait.
    ~Worker()
    {
        LetGo();
        RyWaitThread(m_thread, kWaitForever);
        DosCloseEventSem(m_go);
    }

    // Its notices are in the queue when this returns.
    void Finish()
    {
        LetGo();
        RyWaitThread(m_thread, kWaitForever);
    }
    // Unlike Finish this does not wait, so a message handler can call it and return its answer at
    // once.
    void LetGo() const { DosPostEventSem(m_go); }

    RyThreadId id = 0;

private:
    HEV m_go = NULLHANDLE;
    TID m_thread = 0;
};

// A value is the handler's answer to the message, while nullopt leaves the message to its usual
// treatment. True to RYM_ENDTHREAD is the promise that the window ends its threads itself, which
// spares them the immediate kill.
std::optional<MRESULT> PromiseToEndThreads(ULONG message, MPARAM, MPARAM)
{
    return message == RYM_ENDTHREAD ? std::optional<MRESULT>(true) : std::nullopt;
}

// Lets the worker go should a wait that the test measures never end, so that the test fails and does not hang.
class Safety {
public:
    // In milliseconds, thus 600 seconds: far beyond the longest expected wait of 65.05 seconds, so
    // a regular run does not reach it, and a run that does fails the comparison of times.
    static constexpr ULONG kLimit = 600'000;

    // The event to post belongs to the caller and must outlive this object. The thread works on
    // copies of both handles and does not touch the object itself.
    explicit Safety(HEV go)
    {
        DosCreateEventSem(nullptr, &m_done, 0, false);
        m_thread = RyCreateThread(
            nullptr,
            [done = m_done, go] {
                // A wait that ends because the destructor posted the event returns another code,
                // and the worker is left alone.
                if (DosWaitEventSem(done, kLimit) == ERROR_TIMEOUT)
                    DosPostEventSem(go);
            },
            kStackSize);
    }
    ~Safety()
    {
        DosPostEventSem(m_done);
        RyWaitThread(m_thread, kWaitForever);
        DosCloseEventSem(m_done);
    }

private:
    HEV m_done = NULLHANDLE;
    TID m_thread = 0;
};

// The promise's five seconds; for a worker that holds out, the minute that its kill is given as well. A deferred close
// then gives the worker that it gave up a last grace of 50 milliseconds.
constexpr auto kKilledAfter = std::chrono::seconds(5);
constexpr auto kGivenUpAfter = std::chrono::seconds(5 + 60);
constexpr auto kGraceAfterGivingUp = std::chrono::milliseconds(50);

class CloseProtocol : public FrameworkTest {
public:
    // The step posts the same command as the system menu's Close, and returns before it is
    // handled.
    std::function<void()> CloseMain() const
    {
        return [this] { WinPostMsg(frame, WM_SYSCOMMAND, SC_CLOSE, 0); };
    }

    CRyWinHolder<SampleDialog> main{NewMain()};
    HWND frame = Open(*main);
};

TEST_F(CloseProtocol, AWindowIsAskedOncePerRequestAndMayRefuse)
{
    constexpr ULONG kCloseMessage = WM_USER + 1;
    ULONG refusals = 1;
    MRESULT objection = true;
    // Each objection holds once: refusals yields 1 and then 0, objection yields true and then
    // false. Two of the three requests are thus turned down, by one of them each, and the third
    // goes through to save and destroy.
    main->onPreClose = [&] { return std::exchange(refusals, 0); };
    main->onMessage = [&](ULONG message, MPARAM, MPARAM) {
        // RySetCloseMsg has put kCloseMessage in the place of WM_CLOSE.
        EXPECT_NE(message, WM_CLOSE);
        return message == kCloseMessage ? std::optional(std::exchange(objection, false)) : std::nullopt;
    };
    EXPECT_TRUE(RySetCloseMsg(frame, kCloseMessage));

    RunLoop(frame, {CloseMain(), [&] { RequestClose(frame); }, [&] { RySendClose(main->Window()); }});
    EXPECT_THAT(events, ElementsAre("Main.asked", "Main.asked", "Main.asked", "Main.save", "Main.destroy"));
}

TEST_F(CloseProtocol, AnOwnedFrameCanDisableClosingForItsOwnerToo)
{
    const HWND child = OpenChild(*main, "Child")->Frame();
    RyEnableClose(child, CloseMode::Disable);
    RyEnableClose(child, CloseMode::Disable);
    EXPECT_FALSE(WinIsMenuItemEnabled(main->SystemSubmenu(), SC_CLOSE));
    // Disabling is counted: two calls for the child give 2 at its owner.
    EXPECT_EQ(WinSendMsg(frame, RYM_QUERYENABLECLOSE, 1, 0), 2U);

    RunLoop(frame,
        {[&] { WinPostMsg(frame, WM_QUIT, 0, 0); },
            [&] {
                // One Enable does not make up for two Disable, so the system's request fails like
                // the one before it, and the next step still finds no events. Reset then clears
                // what is left.
                RyEnableClose(child, CloseMode::Enable);
                WinPostMsg(NULLHANDLE, WM_QUIT, 0, 0);
            },
            [&] {
                EXPECT_THAT(events, IsEmpty());
                RyEnableClose(child, CloseMode::Reset);
                EXPECT_TRUE(WinIsMenuItemEnabled(main->SystemSubmenu(), SC_CLOSE));
            },
            CloseMain()});
}

TEST_F(CloseProtocol, ClosingAnOwnedFrameLeavesTheProgramRunning)
{
    const HWND child = OpenChild(*main, "Child")->Frame();
    RunLoop(frame,
        {[&] {
             // The child gets two requests here and one more in the next step. The exact list of
             // events shows that it went through a single round, and that a WM_QUIT to an owned
             // frame did not end the loop.
             WinPostMsg(child, WM_SYSCOMMAND, SC_CLOSE, 0);
             WinPostMsg(child, WM_QUIT, 0, 0);
         },
            [&] { RyQueueClose({child}); },
            [&] { EXPECT_THAT(events, ElementsAre("Child.asked", "Child.save", "Child.destroy", "Child.deleted")); },
            CloseMain()});
}

TEST_F(CloseProtocol, OwnedFramesCloseFirstAndOneThatRefusesKeepsItsOwnerOpen)
{
    OpenChild(*OpenChild(*main, "First"), "Inner");
    ULONG refusals = 1;
    OpenChild(*main, "Stubborn")->onPreClose = [&] { return std::exchange(refusals, 0); };
    OpenChild(*main, "Last");

    RunLoop(frame,
        {CloseMain(),
            [&] {
                // Compared before TakeEvents, which empties the list, so that the events checked
                // after the loop are those of the second close alone.
                EXPECT_THAT(events, testing::IsSupersetOf({"First.deleted", "Inner.deleted", "Last.deleted"}));
                EXPECT_THAT(TakeEvents(), testing::Contains("Stubborn.asked").Times(1));
            },
            CloseMain()});
    EXPECT_THAT(events,
        ElementsAre("Main.asked", "Stubborn.asked", "Stubborn.save", "Stubborn.destroy", "Stubborn.deleted",
            "Main.save", "Main.destroy"));
}

TEST_F(CloseProtocol, ACloseWaitsForAModalBoxAndForAHandlerThatPumps)
{
    main->onMessage = [&](ULONG message, MPARAM, MPARAM) {
        if (message == WM_USER) {
            WinMessageBox(HWND_DESKTOP, frame, "Question", "Title", 0, MB_OK);
            // The close was requested while the box was up. Pumping once more inside the handler
            // gives it another chance to come too early, yet "handled" has to be noted before
            // "asked".
            RyWorkMsg(Anchor());
            main->Note("handled");
        }
        return std::nullopt;
    };
    RunLoop(frame, {[&] { WinPostMsg(frame, WM_USER, 0, 0); }, [&] { RyCloseWin(frame); }, [] { Answer(MBID_OK); }});
    EXPECT_THAT(events, ElementsAre("Main.handled", "Main.asked", "Main.save", "Main.destroy"));
}

TEST_F(CloseProtocol, RequestsDuringTheQuestionAreDroppedUnlessTheSystemMakesThem)
{
    ULONG refusals = 1;
    // The frame's own WM_QUIT is dropped, as the question is already being asked. The one without
    // a window stands for the system's shutdown and is kept: after the refusal it asks a second
    // time, now noted as "asked by system", and that answer is 0. The loop has no other step that
    // could cause the second question.
    main->onPreClose = [&] {
        WinPostMsg(frame, WM_QUIT, 0, 0);
        WinPostMsg(NULLHANDLE, WM_QUIT, 0, 0);
        RyWorkMsg(Anchor());
        return std::exchange(refusals, 0);
    };
    RunLoop(frame, {CloseMain()});
    EXPECT_THAT(events, ElementsAre("Main.asked", "Main.asked by system", "Main.save", "Main.destroy"));
}

TEST_F(CloseProtocol, IsDeferredUntilAWorkerHasEnded)
{
    main->onMessage = PromiseToEndThreads;
    Worker worker(main->Window());
    RunLoop(frame, {CloseMain(), [&] {
                        // The close has been agreed to but waits for the worker. Meanwhile the
                        // frame shows this in its title, takes no input in its client and cannot
                        // be asked again.
                        EXPECT_EQ(TextOf(frame), "Fenster wird geschlossen - Sample");
                        EXPECT_FALSE(WinIsWindowEnabled(main->Client()));
                        EXPECT_FALSE(WinIsMenuItemEnabled(main->SystemSubmenu(), SC_CLOSE));
                        EXPECT_EQ(WinSendMsg(main->Client(), WM_CONTROLPOINTER, FID_CLIENT, 0),
                            WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, false));
                        worker.Finish();
                    }});
    EXPECT_THAT(events, ElementsAre("Main.asked", "Main.save", "Main.destroy"));
}

TEST_F(CloseProtocol, AnOwnerIsAskedAgainOnceTheWorkerOfItsOwnedFrameHasEnded)
{
    SampleDialog* child = OpenChild(*main, "Child");
    child->onMessage = PromiseToEndThreads;
    Worker worker(child->Window());
    RunLoop(frame, {CloseMain(), [&] { worker.Finish(); }});
    // The close began at the owner, but the worker kept the child open longer. Once the child is
    // deleted the owner starts over with a new question, whereas a frame that waits for a worker
    // of its own is asked once.
    EXPECT_THAT(events,
        ElementsAre("Main.asked", "Child.asked", "Child.save", "Child.destroy", "Child.deleted", "Main.asked",
            "Main.save", "Main.destroy"));
}

TEST_F(CloseProtocol, TheSystemsShutdownTakesAnOpenMenuAlong)
{
    RunLoop(frame,
        {[&] { Click(main->SystemMenu()); },
            [&] {
                EXPECT_TRUE(WinIsWindowVisible(main->SystemSubmenu()));
                WinPostMsg(NULLHANDLE, WM_QUIT, 0, 0);
            }});
    // The open menu holds the mouse capture; it has to be given up together with the menu window.
    EXPECT_FALSE(RyIsWindow(main->SystemSubmenu()));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE);
}

TEST_F(CloseProtocol, AWorkerThatNobodyAnswersForIsKilled)
{
    // The dialog makes no promise here, so the worker is killed although nobody posts its event.
    const Worker worker(main->Window());
    RunLoop(frame, {CloseMain()});
    EXPECT_EQ(worker.id, 0U);
    EXPECT_THAT(events, ElementsAre("Main.asked", "Main.save", "Main.destroy"));
}

TEST_F(CloseProtocol, AWorkersMessageBoxIsCancelled)
{
    main->onMessage = PromiseToEndThreads;
    std::atomic<ULONG> answer = 0;
    const TID worker = RyCreateWinThread(
        nullptr, main->Window(), [&] { answer = RyErrorBox(frame, "Text", "Title", 0, MB_OKCANCEL); }, kStackSize);
    // The close must meet an open box, so it is posted only when the box is up. The cancelled box
    // then lets the worker's function return, which keeps the promise made for it.
    ASSERT_TRUE(PumpUntil([] { return BoxText() == "Text"; }));
    WinPostMsg(frame, WM_QUIT, 0, 0);
    RunLoop(frame, {});
    RyWaitThread(worker, kWaitForever);
    EXPECT_EQ(answer, MBID_CANCEL);
}

TEST_F(CloseProtocol, AFrameThatIsDestroyedUnaskedStillEndsItsWorkersFirst)
{
    const Worker worker(main->Window());
    main->onMessage = [&](ULONG message, MPARAM mp1, MPARAM mp2) {
        // The worker is released only when the window is told to end its threads. That its id is 0
        // after WinDestroyWindow shows that the destruction asked and waited.
        if (message == RYM_ENDTHREAD)
            worker.LetGo();
        return PromiseToEndThreads(message, mp1, mp2);
    };
    WinDestroyWindow(frame);
    EXPECT_EQ(worker.id, 0U);
}

// With a worker whose window promises to end it, and which does not end. One that holds out is where a kill cannot
// reach it.
class BrokenPromise : public CloseProtocol, public testing::WithParamInterface<bool> {
public:
    BrokenPromise()
    {
        DosCreateEventSem(nullptr, &m_go, 0, false);
        m_thread = RyCreateWinThread(
            &id, main->Window(),
            [go = m_go, holdsOut = HoldsOut()] {
                // Declared outside the condition so that the section, once entered, lasts through
                // the wait below. While it lasts, a kill does not take effect.
                std::optional<platform::MustComplete> section;
                if (holdsOut)
                    section.emplace();
                DosWaitEventSem(go, SEM_INDEFINITE_WAIT);
            },
            kStackSize);
        main->onMessage = PromiseToEndThreads;
    }
    // Lets a worker that held out finally end, and waits for it while the dialog it is bound to
    // still exists; the base class destroys that only afterwards.
    ~BrokenPromise() override
    {
        DosPostEventSem(m_go);
        RyWaitThread(m_thread, kWaitForever);
        DosCloseEventSem(m_go);
    }

    static bool HoldsOut() { return GetParam(); }

    // Returns how far the clock moved on while the action ran. It moves only when all threads wait.
    platform::Clock::duration Timed(const std::function<void()>& action)
    {
        const platform::IdleClock clock;
        const platform::Clock::time_point start = platform::Clock::now();
        {
            // The inner block ends the safety thread before the clock is read for the result.
            const Safety safety(m_go);
            testing::internal::CaptureStdout();
            action();
            m_printed = testing::internal::GetCapturedStdout();
        }
        return platform::Clock::now() - start;
    }

    static platform::Clock::duration Expected(platform::Clock::duration grace = {})
    {
        // The grace is granted only to a worker that was given up. A deferred close thus takes 65
        // seconds and 50 milliseconds with one that holds out, and 5 seconds flat with one that
        // can be killed.
        return HoldsOut() ? kGivenUpAfter + grace : kKilledAfter;
    }

    // What a given-up worker leaves on standard output.
    void ExpectReport() const
    {
        // Compares what Timed captured, so Timed has to run first. A killed worker leaves no
        // output at all.
        EXPECT_EQ(
            m_printed, HoldsOut() ? "Thread " + std::to_string(m_thread) + " endet nicht und wird aufgegeben\n" : "");
    }

    RyThreadId id = 0;

private:
    HEV m_go = NULLHANDLE;
    TID m_thread = 0;
    std::string m_printed;
};
// False gives the worker that can be killed, true the one that holds out.
INSTANTIATE_TEST_SUITE_P(KillableOrNot, BrokenPromise, testing::Bool());

TEST_P(BrokenPromise, AFrameDestroyedUnaskedEndsOrGivesUpTheWorkerWithinTheBound)
{
    EXPECT_EQ(Timed([&] { WinDestroyWindow(frame); }), Expected());
    EXPECT_FALSE(RyIsWindow(frame));
    EXPECT_EQ(id != 0, HoldsOut());
    ExpectReport();
}

TEST_P(BrokenPromise, ADeferredCloseEndsOrGivesUpTheWorkerWithinTheBound)
{
    EXPECT_EQ(Timed([&] { RunLoop(frame, {CloseMain()}); }), Expected(kGraceAfterGivingUp));
    EXPECT_EQ(id != 0, HoldsOut());
    ExpectReport();
    EXPECT_THAT(events, ElementsAre("Main.asked", "Main.save", "Main.destroy"));
}

TEST_F(CloseProtocol, AWindowHearsOfTheEndOfItsWorker)
{
    std::vector<std::pair<ULONG, MPARAM>> notices;
    main->onMessage = [&notices](ULONG message, MPARAM mp1, MPARAM) {
        if (message == RYM_WINTHREADENDED || message == RYM_THREADENDED)
            notices.emplace_back(message, mp1);
        return std::nullopt;
    };
    const Worker worker(main->Window());
    // Kept apart, as the worker's id is reset when the thread ends.
    const TID thread = worker.id;
    RyKillThreadNoMsg(thread, kWaitForever);
    Pump();
    EXPECT_THAT(
        notices, ElementsAre(testing::Pair(RYM_WINTHREADENDED, thread), testing::Pair(RYM_THREADENDED, thread)));
    // The ended thread is no longer on the frame's list, so there is nothing left to remove.
    EXPECT_FALSE(RyDelThread(frame, thread));
}

TEST_F(CloseProtocol, AnotherThreadClosesAndWaits)
{
    TID closer = 0;
    std::atomic<bool> wasGone = false;
    RunLoop(frame, {[&] {
        closer = RyCreateThread(
            nullptr,
            [&] {
                // The closing thread needs a message queue of its own to deal with a window of
                // another thread. RyCloseWin returns there only when the frame is gone, which the
                // next line records.
                const CRyMsgQueue queue(Anchor());
                RyCloseWin(frame);
                wasGone = !RyIsWindow(frame);
            },
            kStackSize);
    }});
    RyWaitThread(closer, kWaitForever);
    EXPECT_TRUE(wasGone);
}

TEST_F(CloseProtocol, ACounterKeepsTheLoopGoingAfterItsFrame)
{
    ULONG counter = 1;
    WinPostMsg(frame, WM_QUIT, 0, 0);
    WhenIdle([&] {
        EXPECT_FALSE(RyIsWindow(frame));
        counter = 0;
        // The frame is gone and the loop runs on for the counter alone. With the counter at 0,
        // this message gives the waiting loop the occasion to end.
        WinPostMsg(NULLHANDLE, WM_QUIT, 0, 0);
    });
    EXPECT_TRUE(RyMsgLoop(frame, &counter, 0));
}

using MessageLoop = CloseProtocol;

TEST_F(MessageLoop, PumpsAHundredAtATimeAndPostsLater)
{
    int count = 0;
    main->onMessage = [&count](ULONG message, MPARAM, MPARAM) {
        count += message == WM_USER;
        return std::nullopt;
    };
    for (int i = 0; i < 150; ++i)
        WinPostMsg(frame, WM_USER, 0, 0);
    // 100 of the 150 messages are handled in one call. The 50 left over and the one that
    // RySleepMsg posts later make 151.
    EXPECT_EQ(RyWorkMsg(Anchor()), 100U);
    EXPECT_EQ(count, 100);

    EXPECT_TRUE(RySleepMsg(frame, WM_USER, 0, 0, 1));
    EXPECT_TRUE(PumpUntil([&] { return count == 151; }));
    // The handler refers to the local count, while the dialog lives on until the fixture is
    // destroyed.
    main->onMessage = nullptr;
}

TEST_F(MessageLoop, KeepsKeysFromADisabledDialogAndOffersContextMenusToTheClient)
{
    std::vector<USHORT> origins;
    main->onMessage = [&origins](ULONG message, MPARAM, MPARAM mp2) {
        if (message == RYM_CHILDCONTEXTMENU)
            origins.push_back(SHORT2FROMMP(mp2));
        return std::nullopt;
    };
    RunLoop(frame, {[&] {
        const HWND field = main->Item(kField);
        for (char key : {'a', 'b'}) {
            // Disabled for "a", enabled for "b". Pumping within the loop has each key handled
            // while its state still holds, so "b" alone arrives.
            WinEnableWindow(main->Client(), key == 'b');
            WinPostMsg(field, WM_CHAR, KC_CHAR, key);
            Pump();
        }
        EXPECT_EQ(TextOf(field), "b");
        Click(main->Item(kButton), {5, 5}, VK_BUTTON2);
        RyCloseWin(frame);
    }});
    EXPECT_THAT(origins, ElementsAre(kButton));
}

} // namespace
