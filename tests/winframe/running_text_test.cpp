/*
 * Drives a window that moves queued texts from right to left, using a stopped clock that advances
 * one timer step at a time. The fixture turns each notification to the parent into a letter, so a
 * whole run can be compared as a short string. An optional callback runs inside the notification,
 * which lets tests change the queue or destroy the window at that moment.
 */
#include "tests/winframe/framework_test.h"

#include "tests/support/message_recorder.h"
#include "winframe/drawing/text.h"
#include "winframe/running_text/running_text.h"

using namespace test;

namespace {

constexpr RECTL kInside{0, 0, 100, 20};
constexpr LONG kPaper = 0xFFFF00;

class RunningText : public FrameworkTest {
public:
    RunningText()
    {
        RyRegisterRunText(Anchor());
        ticker = CreateChild(parent, kRunTextClass, kInside.Moved({30, 40}));
        SetColor(ticker, PP_BACKGROUNDCOLOR, kPaper);
        Send(RTM_SETSTEP, 3);
        m_recorder.Watch(parent);
        m_recorder.SetHandler([this](const RecordedMessage& it) {
            if (it.message == WM_CONTROL)
                Hear(SHORT2FROMMP(it.mp1), static_cast<ULONG>(it.mp2));
            return std::optional<MRESULT>();
        });
    }

    ULONG Send(ULONG message, MPARAM mp1 = 0, MPARAM mp2 = 0) const
    {
        return static_cast<ULONG>(WinSendMsg(ticker, message, mp1, mp2));
    }
    ULONG Add(const char* text, ULONG flags = kRunTextOnce, int runs = 1) const
    {
        return Send(RTM_ADDTEXT, MPFROMP(text), MAKEULONG(flags, runs));
    }
    LONG Width(const char* text) const { return RyTextSize(CRyWindowSpace(ticker), text).cx; }

    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
            AdvanceClock(30);
    }
    std::string RunOut()
    {
        // The limit ends the loop even if a text never leaves the queue.
        for (int i = 0; i < 300 && Send(RTM_QUERYCOUNT) > 0; ++i)
            Tick(1);
        return std::exchange(heard, {});
    }

    platform::StoppedClock clock;
    HWND parent = CreateTopLevel();
    HWND ticker;
    std::string heard; // Started, Entered, at the Left, Dropped, Repeated
    std::function<void(USHORT code, ULONG id)> onNotice;

private:
    void Hear(USHORT code, ULONG id)
    {
        // Relies on the five codes being consecutive from RTN_ATLEFT, in the order of these
        // letters. The letter is added before the callback runs, so notices caused by the callback
        // follow it.
        heard += "LESDR"[code - RTN_ATLEFT];
        if (onNotice)
            onNotice(code, id);
    }

    MessageRecorder m_recorder{WM_CONTROL};
};

TEST_F(RunningText, NotifiesInOrderInEachRepeatMode)
{
    // The count of 2 has no effect on a text that runs once. A repeat may start once the first
    // copy has fully entered or has reached the left edge, so both copies are on the move and each
    // ends with D. If it waits until the first copy is gone, R replaces the first D.
    const std::pair<ULONG, const char*> cases[] = {{kRunTextOnce, "SELD"}, {kRunTextRepeatEntered, "SESELLDD"},
        {kRunTextRepeatAtLeft, "SELSEDLD"}, {kRunTextRepeatGone, "SELRSELD"}};
    for (const auto& [mode, expected] : cases) {
        const ULONG added = Add("news", mode, 2);
        onNotice = [added](USHORT, ULONG id) { EXPECT_EQ(id, added); };
        EXPECT_EQ(RunOut(), expected) << mode;
    }
}

TEST_F(RunningText, AnEndlessTextRepeatsUntilItIsRemoved)
{
    for (ULONG mode : {kRunTextRepeatEntered, kRunTextRepeatAtLeft, kRunTextRepeatGone}) {
        int starts = 0;
        onNotice = [&](USHORT code, ULONG id) {
            if (code == RTN_STARTED && ++starts == 3)
                Send(RTM_REMOVETEXT, id);
        };
        // A count of 0 repeats without end, so only the removal at the third start lets the queue
        // run empty.
        Add("news", mode, 0);
        RunOut();
        EXPECT_EQ(starts, 3) << mode;
        EXPECT_EQ(Send(RTM_QUERYCOUNT), 0U) << mode;
    }
}

TEST_F(RunningText, TextsQueueUpBehindEachOthersPause)
{
    const ULONG first = Add("one");
    Send(RTM_SETPAUSE, 0, 30);
    const ULONG second = Add("two");
    WinSetWindowText(ticker, "three");
    // An id is also the text's distance in the queue: the one before it, plus that text's width
    // and the pause.
    EXPECT_EQ(second, first + Width("one") + 30);
    EXPECT_EQ(Add(nullptr), 0U);
    EXPECT_EQ(Send(RTM_QUERYNEXTID, 0), first);
    const ULONG third = Send(RTM_QUERYNEXTID, second);
    EXPECT_EQ(Send(RTM_QUERYNEXTID, third), 0U);
    char text[8] = "";
    EXPECT_EQ(Send(RTM_QUERYTEXT, third, MPFROMP(text)), 6U);
    EXPECT_STREQ(text, "three");

    // The removed text neither starts nor holds up the one behind it.
    Send(RTM_REMOVETEXT, second);
    EXPECT_EQ(TextOf(ticker), "onethree");
    WinQueryWindowText(ticker, 5, text);
    EXPECT_STREQ(text, "onet");
    // The third text keeps its distance although the second is gone. With an id of 100 it is still
    // waiting after 100 / 3 + 1 = 34 ticks and starts on the next.
    Tick(static_cast<int>(third / 3) + 1);
    EXPECT_EQ(Send(RTM_QUERYSTARTED), 1U);
    Tick(1);
    EXPECT_EQ(Send(RTM_QUERYSTARTED), 2U);
}

TEST_F(RunningText, TextsRemovedTogetherMakeRoomForTheNext)
{
    Add("one");
    Add("a long text that never shows");
    Tick(2);
    // An id of 0 drops the waiting texts, but the one already started runs on. "new" therefore
    // queues right behind "one".
    Send(RTM_REMOVETEXT, 0);
    Add("new");
    Tick(Width("one") / 3 + 2);
    EXPECT_EQ(heard, "SES");
    EXPECT_EQ(Send(RTM_QUERYCOUNT), 2U);
}

TEST_F(RunningText, MovesOverTheParentsBackground)
{
    Add("    ");
    Send(RTM_SETPAUSE, 0, 10);
    Add("    ", kRunTextTransparent);
    // Twenty steps of 3 pixels bring the left edge of the first text to 41.
    Tick(20);
    const RECTL opaque = RECTL::At({41, 0}, {Width("    "), 20});
    EXPECT_EQ(CountPixels(ticker, opaque, kPaper), opaque.Width() * 20);
    // The transparent text is in view too, but counts as the parent's white.
    EXPECT_EQ(CountPixels(ticker, kInside, 0xFFFFFF), (100 - opaque.Width()) * 20);

    WinSetPresParam(ticker, PP_FONTNAMESIZE, sizeof "18.Helv", "18.Helv");
    EXPECT_EQ(CountPixels(ticker, kInside, kPaper), Width("    ") * 20);
}

TEST_F(RunningText, TheParentMayServeTheQueueOrDestroyItWhileNotified)
{
    onNotice = [this](USHORT code, ULONG) {
        // Ticks from inside a notification must not lead to notices that are doubled or out of
        // order.
        Tick(50);
        if (code == RTN_REPEATED)
            WinDestroyWindow(ticker);
    };
    Add("news", kRunTextRepeatGone, 0);
    EXPECT_EQ(RunOut(), "SELR");
}

} // namespace
