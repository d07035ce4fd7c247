/*
 * Works the settings window on an X display with clicks at fixed places and with keys, and judges
 * the outcome from outside: colours on the screen, the height of the main window, a log file and
 * the stored profile. The program is a process of its own, so a change that later steps build on
 * is mostly polled for before they go on. Both tests quit the program before they check what
 * outlasts it.
 */
#include "tests/desktop/harness/program_test.h"

#include <fstream>

using namespace testing;

namespace {

constexpr const char* kTitle = "Morvex Settings";
constexpr test::Rgb kSumRowColor = 0xFFD2BE;
constexpr test::Rgb kMonthlyRowColor = 0xFEEEBB;

class SettingsNotebook : public test::ProgramTest {
protected:
    enum Tab { kTraceTab, kInitTab, kViewTab, kUserTab, kStatisticsTab };

    // In pixels of the window at its default size.
    test::Point At(int x, int y) const { return ActiveWindow(kTitle).area.At(x, y); }
    // The tabs lie 78 pixels apart, so the enum has to keep their order on the screen:
    // kStatisticsTab is 4 and is clicked at x = 48 + 78 * 4 = 360.
    void ClickTab(Tab tab) const { Click(At(48 + 78 * tab, 41)); }

    bool PageHas(test::Rgb color, bool wanted = true) const
    {
        return test::Eventually(
            [&] { return (Desktop().CountPixels(ActiveWindow(kTitle).area, color) > 0) == wanted; });
    }

    void Close() const
    {
        Desktop().RequestClose(ActiveWindow(kTitle));
        // A failure here returns from Close alone; the calling test goes on.
        ASSERT_TRUE(Disappears(kTitle));
    }
};

std::string FirstLineOf(const char* path)
{
    std::string line;
    // A file that does not exist leaves the line empty, so a caller can poll for a log that is yet
    // to be written.
    std::getline(std::ifstream(path), line);
    return line;
}

TEST_F(SettingsNotebook, LayoutAndLimitAreSetAndOutlastARestart)
{
    test::Process& first = StartProgram();
    int defaultHeight = MainWindow().area.height;
    ChooseFromMainMenu(MenuItem::Settings);

    ClickTab(kUserTab);
    Click(At(200, 93));
    ASSERT_TRUE(test::Eventually([&] { return !Desktop().Popups().empty(); }));
    PressKeys({"Home", "Return", "alt+a"});
    Click(At(200, 145));
    PressKeys({"alt+r", "Home", "shift+End", "6", "4", "alt+s"});
    // Two 32-bit numbers, low byte first: 0xFA00 is 64000 and 0x1F40 is 8000. The length is given
    // because the first byte is zero, where a plain C string would end.
    ASSERT_TRUE(
        test::Eventually([] { return Stored("Isdn::User", "Office") == std::string("\0\xFA\0\0\x40\x1F\0\0", 8); }));

    // "channels only".
    PressKeys({"alt+Prior"});
    Click(At(160, 137));
    ASSERT_TRUE(test::Eventually([&] { return !Desktop().Popups().empty(); }));
    PressKeys({"Down", "Down", "Return"});
    auto isLow = [&] { return MainWindow().area.height < defaultHeight - 50; };
    ASSERT_TRUE(test::Eventually(isLow));
    Close();
    ActiveWindow("Morvex");
    ASSERT_EQ(Quit(first), 0);

    LaunchProgram();
    EXPECT_TRUE(test::Eventually(isLow));
}

TEST_F(SettingsNotebook, CounterIsGivenADayAndALogAndIsReset)
{
    test::Process& program = StartProgram();
    Dial();
    ASSERT_TRUE(HangUpAll());
    ChooseFromMainMenu(MenuItem::Statistics);
    ASSERT_TRUE(PageHas(kSumRowColor));
    PressKeys({"alt+Next"});
    ASSERT_TRUE(PageHas(kSumRowColor, false));

    DoubleClick(At(168, 111));
    // Home and shift+End select the old entry, so that the digits replace it.
    PressKeys({"Home", "shift+End", "1", "5", "Tab"});
    Type("office.log");
    PressKeys({"Return", "alt+Home"});
    ASSERT_TRUE(PageHas(kMonthlyRowColor, false));

    ClickTab(kStatisticsTab);
    ASSERT_TRUE(PageHas(kSumRowColor));
    Click(At(45, 111));
    PressKeys({"alt+d"});
    ActiveWindow("delete data");
    PressKeys({"y"});
    ASSERT_TRUE(test::Eventually([] { return !FirstLineOf("office.log").empty(); }));
    EXPECT_THAT(FirstLineOf("office.log"), ContainsRegex("; Office +total; +manually; last reset .* RX: +[1-9]"));

    Close();
    ActiveWindow("Morvex");
    ASSERT_EQ(Quit(program), 0);
    EXPECT_EQ(StoredTotal("Office"), STraffic{});
    constexpr std::size_t kTotalFlags = 28;
    // The day sits in the upper five bits: 15 << 3 is 120, and the shift drops the lower three.
    // Without the cast, a day from 16 on would come out negative where char is signed.
    EXPECT_EQ(static_cast<BYTE>(Stored("Isdn::Transfers", "Office").at(kTotalFlags)) >> 3, 15);
}

} // namespace
