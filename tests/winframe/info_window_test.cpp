/*
 * Tests the small notice window: how long it stays, where it lies, how it is dragged and closed,
 * and when its caller gets control back. Time is a stopped clock that the tests move by hand, so
 * limits are checked to the millisecond. Notices come either from the test's own thread or from a
 * worker without a message queue, whose call returns only after the notice has closed. While a
 * worker is involved, the test's thread has to keep pumping messages, or neither would get on.
 */
#include "tests/winframe/framework_test.h"

#include "tests/support/message_recorder.h"
#include "winframe/info/info_window.h"

using namespace test;

namespace {

class InfoWindow : public FrameworkTest {
public:
    InfoWindow() { Open(*main); }

    static std::string Notice(HWND info) { return TextOf(WinWindowFromID(info, kInfoTextId)); }

    // Shows a notice from a thread without a queue, and waits until it is up.
    HWND ShowFromWorker(LONG displayTime)
    {
        // The owner's handle is read here, on the test's thread, and passed to the worker by
        // value.
        worker = RyCreateThread(
            nullptr,
            [this, displayTime, owner = main->Window()] {
                // The notice has already closed when the call returns, so there is no handle left
                // to give.
                EXPECT_EQ(RyInfoWindow(owner, 0, displayTime, "from a worker"), NULLHANDLE);
                returned = true;
            },
            0);
        EXPECT_TRUE(
            PumpUntil([&] { return !main->ChildFrames().empty() && WinIsWindowVisible(main->ChildFrames()[0]); }));
        return main->ChildFrames().at(0);
    }
    bool WorkerEnds()
    {
        // Asks without blocking and pumps in between. A plain wait would stop the thread that has
        // to serve the notice, and the worker would never end.
        return PumpUntil([&] { return DosWaitThread(&worker, DCWW_NOWAIT) != ERROR_THREAD_NOT_TERMINATED; });
    }

    // Declared before main, so that time already stands still when the main object is made. It is
    // optional so that a test can let time run again.
    std::optional<platform::StoppedClock> clock{std::in_place};
    CRyWinHolder<SampleDialog> main{NewMain()};
    TID worker = 0;
    // Written by the worker and read by the test's thread.
    std::atomic<bool> returned = false;
};

TEST_F(InfoWindow, StaysLongEnoughToBeReadAndAgainForANewText)
{
    const HWND brief = RyInfoWindow(main->Window(), 0, kInfoDoNotWait, "%d files", 3);
    // The format gives 200 blanks, a long text and thus a longer stay. Without an owner, the
    // notice does not appear among the child frames.
    const HWND lengthy = RyInfoWindow(NULLHANDLE, 0, kInfoDoNotWait, "%200s", "");
    EXPECT_EQ(Notice(brief), "3 files");
    EXPECT_THAT(main->ChildFrames(), testing::ElementsAre(brief));
    AdvanceClock(4000);
    WinSetWindowText(brief, "4 files");
    EXPECT_EQ(Notice(brief), "4 files");
    // The new text at 4000 starts the 5000 afresh, so the notice goes at 9000. The lengthy one,
    // untouched since 0, is still there then and gone at 10000.
    AdvanceClock(4999);
    EXPECT_TRUE(RyIsWindow(brief));
    AdvanceClock(1);
    EXPECT_FALSE(RyIsWindow(brief));
    EXPECT_TRUE(main->ChildFrames().empty());
    EXPECT_TRUE(RyIsWindow(lengthy));
    AdvanceClock(1000);
    EXPECT_FALSE(RyIsWindow(lengthy));
}

TEST_F(InfoWindow, LiesOverItsControlAndNeverLeavesTheScreen)
{
    POINTL middle = RectOf(main->Item(kButton)).Center();
    WinMapWindowPoints(main->Window(), HWND_DESKTOP, &middle, 1);
    EXPECT_EQ(RectOf(RyInfoWindow(main->Window(), kButton, kInfoDoNotWait, "here")).Center(), middle);

    // One line of about 1000 characters forces the width and many short lines force the height.
    // The total also exceeds the longest text that a notice takes, so it is cut.
    std::string flood;
    while (flood.size() < 9000)
        flood += flood.size() < 1000 ? "word " : "line\n";
    const HWND large = RyInfoWindow(main->Window(), kButton, kInfoDoNotWait, "%s", flood.c_str());
    EXPECT_EQ(Notice(large).size(), kLongestInfoText);
    EXPECT_EQ(RectOf(large).Height(), RyScreenSize().cy);
    // A rectangle that equals its own intersection with the screen lies wholly inside it.
    EXPECT_EQ(RectOf(large).Intersected(RECTL::At({}, RyScreenSize())), RectOf(large));
}

TEST_F(InfoWindow, IsDraggedAndClosedWithTheMouse)
{
    MessageRecorder recorder({RYM_INFOCLOSED});
    const HWND parent = recorder.Create("", HWND_DESKTOP, {100, 100, 400, 400});
    // The notice is opened for the static child, while the recorder's window is the parent. The
    // closing message must arrive there, with the notice's handle in mp1.
    const HWND info = RyInfoWindow(CreateChild(parent, WC_STATIC, {0, 0, 200, 200}), 0, kInfoDoNotWait, "note");
    const RECTL before = RectOf(info);
    Drag(info, {50, 25}, {90, 45});
    EXPECT_EQ(RectOf(info), before.Moved({40, 20}));
    DoubleClick(info, {50, 25});
    EXPECT_FALSE(RyIsWindow(info));
    EXPECT_THAT(recorder.Take(), testing::ElementsAre(testing::Field(&RecordedMessage::mp1, info)));
}

TEST_F(InfoWindow, WithADisplayTimeTheCallerWaits)
{
    // Arranged first, because the call below returns only when the 700 are over: 699 leave the
    // notice up, and 1 more closes it.
    WhenIdle([&] {
        const HWND info = Box();
        AdvanceClock(699);
        EXPECT_EQ(Notice(info), "wait");
        AdvanceClock(1);
    });
    EXPECT_EQ(RyInfoWindow(main->Window(), 0, 700, "wait"), NULLHANDLE);
}

TEST_F(InfoWindow, AThreadWithoutAQueueWaitsUntilItHasClosed)
{
    // Even with kInfoDoNotWait such a thread is held until the notice closes. A short text stays
    // 5000 by its length, so both cases end at the same moment.
    for (LONG displayTime : {kInfoDoNotWait, 5000}) {
        returned = false;
        const HWND info = ShowFromWorker(displayTime);
        EXPECT_EQ(Notice(info), "from a worker");
        EXPECT_FALSE(returned);
        AdvanceClock(5000);
        ASSERT_TRUE(WorkerEnds());
        EXPECT_TRUE(returned);
        EXPECT_FALSE(RyIsWindow(info));
    }
}

TEST_F(InfoWindow, GoesWithItsOwnerAndLetsTheCallerGoOn)
{
    // Must come before the test's own notice, since ShowFromWorker takes the first child frame to
    // be the worker's.
    const HWND foreign = ShowFromWorker(kInfoDoNotWait);
    clock.reset(); // the close protocol gives a worker a moment to end
    const HWND own = RyInfoWindow(main->Window(), 0, kInfoDoNotWait, "note");
    WinPostMsg(main->Frame(), WM_QUIT, 0, 0);
    RyMsgLoop(main->Frame());
    ASSERT_TRUE(WorkerEnds());
    EXPECT_TRUE(returned);
    EXPECT_FALSE(RyIsWindow(foreign));
    EXPECT_FALSE(RyIsWindow(own));
}

TEST_F(InfoWindow, GoesWithACallerThatIsKilled)
{
    for (LONG displayTime : {kInfoDoNotWait, kInfoWaitByLength}) {
        const HWND info = ShowFromWorker(displayTime);
        DosKillThread(worker);
        ASSERT_TRUE(WorkerEnds());
        // The kill ends the worker inside the call, so the line after it is never reached.
        EXPECT_FALSE(returned);
        EXPECT_FALSE(RyIsWindow(info));
        // The next round takes the first child frame as its notice, so the list has to be empty
        // before it starts.
        ASSERT_TRUE(PumpUntil([&] { return main->ChildFrames().empty(); }));
    }
}

} // namespace
