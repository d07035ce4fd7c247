/*
 * Runs the real main window in a test, with nobody at the screen. Open creates the window on a
 * test profile, and Start also waits until the driver has come up. Feed sends status lines and
 * returns when they have been handled, which TakeTrace uses to read a complete trace. ExpectBox
 * must be called before the step that opens the box, since it leaves an answer for the next idle
 * wait.
 */
#include "tests/app/main_window_fixture.h"

#include "app/entry/program.h"
#include "app/support/controls.h"

namespace test {

MainWindowTest::MainWindowTest()
{
    RegisterProgramWindows(Anchor());
    // Has to be in the profile before Open loads the settings.
    Store(CMain::kProfileApplication, CMain::kLibraryKey, "test_driver");
}

MainWindowTest::~MainWindowTest()
{
    // Ends a window that the test left open, but not one that the test has already closed.
    if (m_main && WinIsWindow(Anchor(), Main().Frame()))
        Quit();
}

void MainWindowTest::Store(const char* application, const std::string& key, std::string_view value)
{
    CRyPrf profile;
    ASSERT_EQ(profile.Open(NULLHANDLE, kProfile), NO_ERROR);
    CProfileApplication(&profile, application).WriteText(key, value);
}

// Returns the argument itself by reference. Called without one, as the tests do, the list is gone
// at the end of the full expression, so read the value in the same statement.
CTransferList& MainWindowTest::LoadStoredStatistics(CTransferList&& list)
{
    CRyPrf profile;
    profile.Open(NULLHANDLE, kProfile);
    list.Load(&profile);
    return list;
}

void MainWindowTest::Start(SCommandLine commandLine)
{
    Open(std::move(commandLine));
    ASSERT_TRUE(PumpUntil([&] { return !Main().IsDriverStarting(); }));
    // Discards the trace of the start, so that a test sees only lines of its own.
    TakeTrace();
}

void MainWindowTest::Open(SCommandLine commandLine)
{
    commandLine.profilePath = kProfile;
    m_traceLinesSeen = 0;
    m_main.emplace(new (CRyWin::NewTop(nullptr, Anchor(), NULLHANDLE, CMain::kProfileApplication, "Main"))
            CMain("\"" TARVOLIN_BIN_DIR "/Tarvolin.hlp\"", commandLine));
    Main().OpenStore();
    Main().LoadSettings();
    // Set after loading, which could replace it, and before the window is created.
    Main().Settings().neverShowLogo = true;
    Main().LoadStatistics();
    Main().CreateMain();
    // The test's own output is not for the trace window.
    Main().TraceWindow()->StopRedirection();
}

void MainWindowTest::Quit(HWND frame)
{
    WinPostMsg(frame, WM_QUIT, 0, 0);
    RyMsgLoop(Main().Frame());
    Forget();
}

void MainWindowTest::Feed(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        Main().ParseStatusLine(line);
    // Written behind the lines, so they have been handled once the mark shows up in the trace. The
    // number keeps an earlier mark from being mistaken for this one.
    std::string mark = "mark " + std::to_string(++m_marks);
    Main().Write(PIPE_TRACE1, 0, mark.c_str());

    const CTraceLines& trace = Main().TraceWindow()->Lines();
    std::size_t next = trace.Count();
    ASSERT_TRUE(PumpUntil([&] {
        while (next < trace.Count() && trace.At(next) != mark)
            ++next;
        return next < trace.Count();
    }));
    Pump();
}

std::vector<std::string> MainWindowTest::TakeTrace()
{
    // Without lines this just waits for everything written so far.
    Feed();
    const CTraceLines& trace = Main().TraceWindow()->Lines();
    std::vector<std::string> lines;
    for (; m_traceLinesSeen < trace.Count(); ++m_traceLinesSeen) {
        if (!trace.At(m_traceLinesSeen).starts_with("mark "))
            lines.emplace_back(trace.At(m_traceLinesSeen));
    }
    return lines;
}

void MainWindowTest::Choose(USHORT command)
{
    WinPostMsg(Main().Frame(), WM_COMMAND, command, CMDSRC_MENU);
    Pump();
}

std::vector<std::string> MainWindowTest::MenuTexts(USHORT submenu) const
{
    MENUITEM item;
    WinSendMsg(Main().ExchangedMenu(), MM_QUERYITEM, MPFROM2SHORT(submenu, true), MPFROMP(&item));
    std::vector<std::string> texts(WinSendMsg(item.hwndSubMenu, MM_QUERYITEMCOUNT, 0, 0));
    for (std::size_t position = 0; position < texts.size(); ++position) {
        char text[100] = "";
        // Texts are queried by id, so the position is translated first. An item without text
        // leaves the empty string.
        USHORT id = SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_ITEMIDFROMPOSITION, position, 0));
        WinSendMsg(item.hwndSubMenu, MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof text), MPFROMP(text));
        texts[position] = text;
    }
    return texts;
}

void MainWindowTest::ExpectBox(
    const testing::Matcher<std::string>& text, USHORT answer, std::function<void()> meanwhile)
{
    // Runs after this function has returned, so the arguments are captured by copy. The callback
    // acts while the box is still open, which lets a test change data under the question.
    WhenIdle([=, this] {
        HWND box = WinQueryActiveWindow(HWND_DESKTOP);
        EXPECT_THAT(ControlText(box, kMessageBoxTextId), text);
        if (meanwhile)
            meanwhile();
        Click(WinWindowFromID(box, answer));
    });
}

} // namespace test
