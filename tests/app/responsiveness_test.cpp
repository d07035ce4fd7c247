/*
 * Checks that the window stays quick under load: a status line may repaint no more than about a
 * row, and a click must be answered while a second thread keeps sending lines.
 */
#include "tests/app/main_window_fixture.h"

#include "platform/display/memory_display.h"

#include <thread>

using namespace ids;

namespace {

using Responsiveness = test::MainWindowTest;

TEST_F(Responsiveness, OneStatusLineRepaintsOneRow)
{
    Start();
    // The cursor of a focused list would be presented along with anything else.
    WinSetFocus(HWND_DESKTOP, Control(kTraceBox));
    Feed({"HO 1 CN=a", "HO 2 CN=b"});
    // Discards what was presented so far, so that only the next line is measured.
    Display().TakePresentedAreas();
    Feed({"HS 2 TT=1 RX=5 RR=100"});

    RECTL repainted;
    for (const RECTL& area : Display().TakePresentedAreas())
        repainted = repainted.United(area);
    EXPECT_GT(repainted.Height(), 0);
    EXPECT_LE(repainted.Height(), RectOf(Control(kChannelList)).Height() / 5);
}

TEST_F(Responsiveness, ClickIsAnsweredDuringAFloodThatNeverLetsUp)
{
    Start();
    POINTL box = RECTL::At({}, RectOf(Control(kTraceBox)).Size()).Center();
    WinMapWindowPoints(Control(kTraceBox), HWND_DESKTOP, &box, 1);

    CMain& main = Main();
    std::atomic<bool> over = false;
    std::jthread driver([&](const std::stop_token& stop) {
        for (ULONG line = 0; !stop.stop_requested(); ++line) {
            main.ParseStatusLine("HS 1 CN=a RX=" + std::to_string(line));
            if (line == 5000)
                Display().Click(box);
        }
        over = true;
    });
    for (QMSG message; !main.Settings().trace.shown && WinGetMsg(Anchor(), &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(Anchor(), &message);
    EXPECT_TRUE(main.Settings().trace.shown);
    driver.request_stop();
    // Keeps serving messages until the thread has left its loop, so that a ParseStatusLine waiting
    // for the window can finish before the jthread joins.
    while (!over)
        RyWorkMsg(Anchor());
}

} // namespace
