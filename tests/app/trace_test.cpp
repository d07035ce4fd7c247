#include "tests/app/main_window_fixture.h"

#include "platform/window/clipboard.h"

using namespace testing;
using namespace ids;

namespace {

TEST(TraceLines, SplitsAtLineBreaks)
{
    const std::string longLine(100000, 'x');
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"A\r\nB\n", {"A", "B"}},
        {"\n\nX", {"", "X"}},
        {"\n\n\nX", {"", "", "X"}},
        {"a\r" + longLine + "\rb", {"a", longLine, "b"}},
    };
    for (const auto& [text, expected] : cases) {
        CTraceLines lines;
        lines.AddText(text);
        std::vector<std::string> stored;
        for (std::size_t index = 0; index < lines.Count(); ++index)
            stored.emplace_back(lines.At(index));
        EXPECT_EQ(stored, expected);
    }
}

using TraceWindowFocus = test::MainWindowTest;

TEST_F(TraceWindowFocus, StartsOnAutoScrollAndTabsAlongTheRow)
{
    Start();
    Choose(kTraceItem);
    HWND trace = Main().TraceWindow()->Window();
    WinSetActiveWindow(HWND_DESKTOP, Main().TraceWindow()->Frame());
    Pump();
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(trace, kAutoScrollBox));
    for (USHORT next : {kJumpToEndBox, kExtendedSelectionBox, kClearTraceButton, kCopyTraceButton, kTraceList}) {
        PressKey(VK_TAB);
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(trace, next)) << next;
    }
}

class TraceWindow : public test::MainWindowTest {
protected:
    TraceWindow()
    {
        Start();
        Click(Control(kTraceBox));
        Click(Button(kClearTraceButton));
    }

    CTrace& Trace() const { return *Main().TraceWindow(); }
    HWND Button(USHORT id) const { return WinWindowFromID(Trace().Window(), id); }
    CListView Rows() const { return {Trace().Window(), kTraceList}; }

    void Print(int lines, const std::string& text = "line")
    {
        for (int line = 0; line < lines; ++line)
            Trace().Print(text + std::to_string(line));
        Pump();
    }
};

TEST_F(TraceWindow, HidingItClearsTheMainWindowsMarks)
{
    EXPECT_TRUE(WinIsWindowVisible(Trace().Frame()));
    WinPostMsg(Trace().Frame(), WM_SYSCOMMAND, SC_CLOSE, CMDSRC_MENU);
    WinPostMsg(Trace().Frame(), WM_SYSCOMMAND, SC_HIDE, CMDSRC_MENU);
    Pump();
    EXPECT_FALSE(Main().Settings().trace.shown);
    EXPECT_FALSE(WinQueryButtonCheckstate(Main().Window(), kTraceBox));
    EXPECT_FALSE(WinIsMenuItemChecked(Main().ExchangedMenu(), kTraceItem));
}

TEST_F(TraceWindow, FollowsNewLinesAsAsked)
{
    Print(100);
    EXPECT_EQ(Rows().TopRow(), 0);
    Click(Button(kAutoScrollBox));
    Print(7);
    EXPECT_EQ(Rows().TopRow(), 7);
    Click(Button(kJumpToEndBox));
    Print(50, std::string(200, 'w'));
    // The last line is in view, so the list cannot go further down.
    LONG top = Rows().TopRow();
    EXPECT_GT(top, 7);
    Rows().ScrollToRow(top + 1);
    EXPECT_EQ(Rows().TopRow(), top);

    USHORT width = Rows().Columns(1).at(0).width;
    EXPECT_GT(width, 1000);
    Trace().Print("on its way");
    Trace().Command(kClearTraceButton, CMDSRC_PUSHBUTTON, false);
    Pump();
    EXPECT_EQ(Rows().Send(OVLM_QUERYBODYROWS), Trace().Lines().Count());
    EXPECT_EQ(Rows().Columns(1).at(0).width, width);
}

TEST_F(TraceWindow, CopiesTheSelectedLinesUpToTheLimit)
{
    Print(1000, "!T" + std::string(98, 'x'));
    platform::SetClipboardText("before");
    Click(Button(kCopyTraceButton));
    EXPECT_EQ(platform::ClipboardText(), "before");

    for (LONG row : {7, 2, 3})
        Rows().SetEmphasis(row, OVLK_SELECTION);
    PressKey(VK_INSERT, KC_CTRL);
    EXPECT_THAT(platform::ClipboardText(), MatchesRegex("!Tx+2\r\n!Tx+3\r\n!Tx+7\r\n"));

    Rows().Send(OVLM_SETEMPHASIS, 0, MPFROM2SHORT(OVLK_SELECTION, OVLK_SELECTION));
    Click(Button(kCopyTraceButton));
    EXPECT_EQ(platform::ClipboardText().size(), CTraceExcerpt::kLimit);
}

TEST_F(TraceWindow, TakesAnyAmountOfOutputFromTheWindowThread)
{
    constexpr std::size_t kLines = 5000;
    std::fflush(stdout);
    ASSERT_TRUE(Trace().StartRedirection());
    for (std::size_t line = 0; line < kLines; ++line)
        std::fprintf(line % 2 ? stdout : stderr, "%100zu\n", line);
    Trace().StopRedirection();
    Pump();
    EXPECT_EQ(Rows().Send(OVLM_QUERYBODYROWS), kLines);
}

} // namespace
