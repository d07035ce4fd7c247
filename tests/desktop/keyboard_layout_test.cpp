// Keys under more than one keyboard layout. With Ctrl or Alt held a key types nothing, but it still stands for the
// character that the layout gives it with the Shift and AltGr that are held. xdotool names a key by that character and
// holds Shift or AltGr for it as the layout needs.

#include "tests/desktop/harness/program_test.h"

using namespace testing;

namespace {

constexpr const char* kLayouts[] = {"us", "de"};

class KeyboardLayout : public test::DesktopTest, public WithParamInterface<const char*> {
protected:
    KeyboardLayout() { UseKeyboardLayout(GetParam()); }
};

class TraceKeys : public test::ProgramTest, public WithParamInterface<const char*> {
protected:
    TraceKeys() { UseKeyboardLayout(GetParam()); }

    // Ctrl+Ins of the trace window, into an emptied clipboard.
    std::string Copied()
    {
        SetClipboard("");
        PressKeys({"ctrl+Insert"});
        EXPECT_TRUE(test::Eventually([&] { return !Clipboard().empty(); }));
        return Clipboard();
    }
};

TEST_P(KeyboardLayout, CtrlAndAltKeysAreTheCharacterThatTheLayoutGives)
{
    test::Process& probe = Launch({DESKTOP_PROBE});
    ActiveWindow("Probe");
    PressKeys({"ctrl+plus", "ctrl+colon", "ctrl+slash", "ctrl+a", "ctrl+shift+a", "alt+shift+x", "ctrl+minus"});
    EXPECT_TRUE(probe.Prints("key ctrl++\nkey ctrl+:\nkey ctrl+/\nkey ctrl+a\nkey ctrl+A\nkey alt+X\nkey ctrl+-\n"));
}

TEST_P(TraceKeys, EachSelectAllKeySelectsEveryLineForCtrlInsert)
{
    StoreSettings([](SSettingsRec& settings) {
        settings.neverShowLogo = true;
        settings.trace.shown = true;
    });
    StartProgram();
    std::optional<test::ShownWindow> trace;
    ASSERT_TRUE(test::Eventually([&] { return (trace = Desktop().Find("Morvex Trace")).has_value(); }));
    Click(trace->area.At(60, 33));
    ActiveWindow("Morvex Trace");
    PressKeys({"Home", "shift+End"});
    const std::string everyLine = Copied();
    ASSERT_GE(std::count(everyLine.begin(), everyLine.end(), '\n'), 2);

    for (const char* key : {"ctrl+plus", "ctrl+colon", "ctrl+slash"}) {
        SCOPED_TRACE(key);
        PressKeys({"End", "Home"}); // the first line alone
        ASSERT_LT(Copied().size(), everyLine.size());
        PressKeys({key});
        EXPECT_EQ(Copied(), everyLine);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyboardLayout, ValuesIn(kLayouts));
INSTANTIATE_TEST_SUITE_P(Layouts, TraceKeys, ValuesIn(kLayouts));

} // namespace
