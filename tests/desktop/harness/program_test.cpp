/*
 * Sets up a copy of the program's folder in the scratch home and works the main window by position
 * and colour, because its contents can be seen only as pixels. Points are given in dialog units
 * and converted from the window's present place on the screen, and the waits poll small areas for
 * expected colours. The static functions bypass the running program and read or write its profile
 * on the disk through the application's own model code.
 */
#include "tests/desktop/harness/program_test.h"

#include <algorithm>

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr int kFrameBorder = 4;

struct OpenProfile : CRyPrf {
    explicit OpenProfile(const char* path) { EXPECT_EQ(Open(NULLHANDLE, path), 0u) << path << " cannot be read"; }
};

bool IsGreen(Rgb color)
{
    // Each channel is compared in place within 0xRRGGBB. 0x10D010 passes, with 0xD000 above 0xC000
    // and red and blue low; the display background 0x101418 fails on its green of 0x1400.
    return (color & 0xFF00) > 0xC000 && (color & 0xFF0000) < 0x200000 && (color & 0xFF) < 0x20;
}

} // namespace

ProgramTest::ProgramTest()
{
    // The relative paths here and in kProfile rely on the base class having made the scratch
    // directory current.
    fs::create_directory("bin");
    for (const char* name : {"tarvolin", "zendrik.so", "Tarvolin.hlp"})
        fs::copy(fs::path(TARVOLIN_BIN_DIR) / name, "bin");
    for (const char* name : {"test_driver.so", "old_driver.so"})
        fs::copy(fs::path(TEST_DRIVER_DIR) / name, "bin");
    fs::copy(AWKWARD_DRIVER, "bin");
    fs::copy(SHIPPED_CONFIG, "bin");
}

Process& ProgramTest::LaunchProgram(Command arguments, const Environment& environment)
{
    arguments.insert(arguments.begin(), Home().File("bin/tarvolin"));
    return Launch(arguments, environment);
}

Process& ProgramTest::StartProgram(const Command& arguments, const Environment& environment)
{
    Process& program = LaunchProgram(arguments, environment);
    ActiveWindow("Morvex");
    // The third row's "L" and "1".
    EXPECT_TRUE(Eventually([&] {
        Point corner = InMainWindow(2, 45);
        Area cell{corner.x, corner.y, 20, 10};
        int background = Desktop().CountPixels(cell, kDisplayBackground);
        // The cell has 200 pixels. None in the background colour means that the display is not
        // painted yet, all 200 that the row is still empty; only a mixture means text.
        return background > 0 && background < cell.width * cell.height;
    }));
    return program;
}

ShownWindow ProgramTest::MainWindow() const
{
    ShownWindow found;
    auto isShown = [&] {
        for (const ShownWindow& window : Desktop().Windows()) {
            // The exact title or the one with a dash is required, so that another window whose
            // title merely starts with the same word is not taken.
            if (window.title == "Morvex" || window.title.starts_with("Morvex - "))
                found = window;
        }
        return found.id != 0;
    };
    if (!Eventually(isShown))
        throw std::runtime_error("the main window is not shown");
    return found;
}

std::optional<int> ProgramTest::Quit(Process& program) const
{
    PressKeys({"F3"});
    return program.Wait();
}

Point ProgramTest::InMainWindow(int x, int y) const
{
    // A unit is 2 pixels across and 2.5 up. Negative y counts from the bottom edge, and the extra
    // 1 reaches the last row inside the border. (2, 45) becomes 8 and -4 - 1 - 112 = -117.
    return MainWindow().area.At(kFrameBorder + x * 2, -kFrameBorder - 1 - y * 5 / 2);
}

void ProgramTest::ChooseFromMainMenu(MenuItem item) const
{
    Click(InMainWindow(0, 0), kRight);
    ASSERT_TRUE(Eventually([&] { return !Desktop().Popups().empty(); }));
    // The first Down selects the top item, so Help, which is 0, takes one and Statistics, which is
    // 2, takes three. The enumeration must keep the order of the menu.
    Command keys(static_cast<std::size_t>(item) + 1, "Down");
    keys.push_back("Return");
    PressKeys(keys);
}

void ProgramTest::Dial() const
{
    Click(InMainWindow(10, 29));
    Click(InMainWindow(80, 23));
    // The first row's graph has a base line from the start; what rises above it has been counted.
    Point corner = InMainWindow(2, 56);
    EXPECT_TRUE(Eventually([&] { return Desktop().CountPixels({corner.x, corner.y, 370, 11}, kGraphBlue) > 0; }));
}

bool ProgramTest::ShowsOpenChannel() const
{
    Point corner = InMainWindow(2, 60);
    // A single look without waiting, so that callers can poll for the colour to appear as well as
    // to vanish.
    std::vector<Rgb> pixels = Desktop().Pixels({corner.x, corner.y, 100, 50});
    return std::any_of(pixels.begin(), pixels.end(), IsGreen);
}

bool ProgramTest::IsConnected() const
{
    return Eventually([&] { return ShowsOpenChannel(); });
}

bool ProgramTest::HangUpAll() const
{
    Click(InMainWindow(130, 9));
    return Eventually([&] { return !ShowsOpenChannel(); });
}

void ProgramTest::Store(const char* application, const std::string& key, std::string_view value)
{
    OpenProfile profile(kProfile);
    CProfileApplication(&profile, application).WriteText(key, value);
}

void ProgramTest::StoreSettings(const std::function<void(SSettingsRec&)>& change)
{
    // The whole record is loaded, changed and saved, so settings that the change does not touch
    // keep their stored values. The profile opened for loading is gone before it is opened again.
    SSettingsRec settings = StoredSettings();
    change(settings);
    OpenProfile profile(kProfile);
    SettingsSave(settings, {&profile, "Morvex"});
}

SSettingsRec ProgramTest::StoredSettings()
{
    OpenProfile profile(kProfile);
    SSettingsRec settings;
    SettingsLoad(settings, {&profile, "Morvex"});
    return settings;
}

std::string ProgramTest::Stored(const char* application, const std::string& key)
{
    OpenProfile profile(kProfile);
    // The string is built before the temporaries of this expression are destroyed, so the result
    // does not depend on them.
    return std::string(platform::AsText(CProfileApplication(&profile, application).Read(key)));
}

STraffic ProgramTest::StoredTotal(const std::string& user)
{
    OpenProfile profile(kProfile);
    CTransferList list;
    list.Load(&profile);
    return (*list.FindOrCreate(user))[Counter::Total].traffic;
}

} // namespace test
