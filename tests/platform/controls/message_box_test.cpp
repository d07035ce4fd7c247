/*
 * Answers message boxes by keys and mouse and checks the result, the owner's messages and the
 * box's place and language. Show does not return until its box is closed, so a test hands the
 * input to WhenIdle beforehand, and it runs while the box is waiting. One test shows the box on a
 * second thread and answers it from the first.
 */
#include "platform/controls/controls.h"
#include "platform/kernel/code_page.h"
#include "tests/support/environment.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"

#include <atomic>
#include <thread>

namespace {

constexpr USHORT kBoxId = 55;

class MessageBoxTest : public test::WindowTest {
protected:
    ULONG Show(ULONG style, const std::string& text = "Really quit?")
    {
        return WinMessageBox(HWND_DESKTOP, owner, text.c_str(), "Question", kBoxId, style | MB_MOVEABLE);
    }

    // The box is a child of the desktop, found by the id that Show gave it; NULLHANDLE means that
    // it is closed.
    static HWND Box() { return WinWindowFromID(HWND_DESKTOP, kBoxId); }

    HWND owner = CreateTopLevel();
};

TEST_F(MessageBoxTest, KeysGiveTheAnswers)
{
    struct Case {
        ULONG style;
        std::vector<USHORT> keys;
        ULONG answer;
    };
    // A default button beyond the last one still leaves Enter working, as with the third of one
    // button. Left goes from No to Yes. Escape does nothing in a box without Cancel, so there Tab
    // and Enter give No.
    const Case cases[] = {
        {MB_OK, {VK_ESC}, MBID_OK},
        {MB_CANCEL | MB_ERROR | MB_DEFBUTTON3, {VK_NEWLINE}, MBID_CANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, {VK_NEWLINE}, MBID_NO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, {VK_LEFT, VK_SPACE}, MBID_YES},
        {MB_YESNOCANCEL, {VK_ESC}, MBID_CANCEL},
        {MB_YESNO, {VK_ESC, VK_TAB, VK_NEWLINE}, MBID_NO},
    };
    for (const Case& test : cases) {
        WhenIdle([&] {
            for (USHORT key : test.keys)
                PressKey(key);
        });
        EXPECT_EQ(Show(test.style), test.answer) << test.style;
        EXPECT_EQ(Box(), NULLHANDLE);
    }
}

TEST_F(MessageBoxTest, HelpAsksTheOwnerAndLeavesTheBoxOpen)
{
    test::MessageRecorder recorder{WM_HELP};
    recorder.Watch(owner);
    // The two callbacks run one after the other. The second finds its button only if Help left the
    // box open.
    WhenIdle([&] { Click(WinWindowFromID(Box(), MBID_HELP)); });
    WhenIdle([&] { Click(WinWindowFromID(Box(), MBID_OK)); });
    EXPECT_EQ(Show(MB_OK | MB_HELP), MBID_OK);
    EXPECT_EQ(recorder.Take().at(0).mp1, kBoxId);
}

TEST_F(MessageBoxTest, AnyTextLeavesTheBoxOnTheScreen)
{
    constexpr RECTL kScreen{0, 0, 1024, 768};
    std::string words;
    for (int i = 0; i < 3000; ++i)
        words += "word ";
    // No text, 15000 characters in short words, one word too long for a line, and more lines than
    // the screen has room for.
    for (const std::string& text : {std::string(), words, std::string(2000, 'x'), std::string(200, '\n')}) {
        WhenIdle([&] {
            EXPECT_EQ(kScreen.United(RectOf(Box())), kScreen);
            PressKey(VK_NEWLINE);
        });
        EXPECT_EQ(Show(MB_OK | MB_INFORMATION, text), MBID_OK);
    }
}

TEST_F(MessageBoxTest, ItEndsWhatTheMouseWasDoing)
{
    test::MessageRecorder recorder{WM_VSCROLL, WM_COMMAND};
    recorder.Watch(owner);
    HWND bar = CreateChild(owner, WC_SCROLLBAR, {0, 0, 16, 200}, SBS_VERT);
    WinSendMsg(bar, SBM_SETSCROLLBAR, 50, MPFROM2SHORT(0, 100));
    for (HWND control : {bar, CreateChild(owner, WC_BUTTON, {20, 0, 80, 30}, BS_NOPOINTERFOCUS)}) {
        // The button is still down when the box appears and comes up while it is open.
        PressButton(control, {5, 5});
        WhenIdle([&] {
            ReleaseButton(control, {5, 5});
            PressKey(VK_NEWLINE);
        });
        Show(MB_OK);
        // Gives a scroll repeat that was not stopped the time to fire. That, or a late WM_COMMAND
        // from the push button, would then stand last instead of SB_ENDSCROLL.
        AdvanceClock(1000);
    }
    std::vector<test::RecordedMessage> messages = recorder.Take();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(SHORT2FROMMP(messages.back().mp2), SB_ENDSCROLL);
}

TEST_F(MessageBoxTest, AGermanLocaleGivesGermanButtonsAndAGermanSystemMenu)
{
    const test::ScopedEnvironment locale("LC_ALL", "de_AT.UTF-8");
    WhenIdle([&] {
        char close[32] = "";
        WinSendDlgItemMsg(Box(), FID_SYSMENU, MM_QUERYITEMTEXT, MPFROM2SHORT(SC_CLOSE, sizeof close), MPFROMP(close));
        EXPECT_EQ(platform::ToUtf8(close), "S~chließen\tAlt+F4");
        EXPECT_EQ(TextOf(WinWindowFromID(Box(), MBID_CANCEL)), "Abbruch");
        // The default is No, so Yes can only come from the letter of the German label.
        PressCharacter('j');
    });
    EXPECT_EQ(Show(MB_YESNOCANCEL | MB_DEFBUTTON2), MBID_YES);
}

TEST_F(MessageBoxTest, RunsOnAnotherThread)
{
    std::atomic<ULONG> answer = 0;
    std::thread worker([&] {
        // A thread needs a message queue of its own before it can show a window.
        HMQ queue = WinCreateMsgQueue(Anchor(), 0);
        answer = Show(MB_YESNO);
        WinDestroyMsgQueue(queue);
        // Wakes the main thread's pump, so that it looks at the answer again.
        WinPostMsg(owner, WM_NULL, 0, 0);
    });
    EXPECT_TRUE(PumpUntil([] { return Box() && WinQueryActiveWindow(HWND_DESKTOP) == Box(); }));
    // Sent only once the box is active, or the key would go to another window. The main thread
    // keeps pumping until the answer is there and joins the worker only then.
    PressCharacter('y');
    EXPECT_TRUE(PumpUntil([&] { return answer != 0; }));
    worker.join();
    EXPECT_EQ(answer, MBID_YES);
    EXPECT_TRUE(WinIsWindowEnabled(owner));
}

} // namespace
