// The fixture of tests that run the real program, from a copy of its folder in the test's home.
#pragma once

#include "app/model/settings_record.h"
#include "app/model/statistics.h"
#include "tests/desktop/harness/desktop_test.h"

#include <gmock/gmock.h>

namespace test {

class ProgramTest : public DesktopTest {
protected:
    static constexpr const char* kProfile = "bin/Tarvolin.ini";
    static constexpr Rgb kGraphBlue = 0x0000FF;
    static constexpr Rgb kDisplayBackground = 0x101418;

    // The items of the main menu that can always be chosen, from the top.
    enum class MenuItem { Help, Settings, Statistics, TitleBar, Mini };

    ProgramTest();

    Process& LaunchProgram(Command arguments = {}, const Environment& environment = {});
    // Launches it and waits until the main window is active and lists the driver's channels.
    Process& StartProgram(const Command& arguments = {}, const Environment& environment = {});
    ShownWindow MainWindow() const;
    // F3, which is to end it without a question. Returns the exit code.
    std::optional<int> Quit(Process& program) const;

    // A point of the main window's dialog, in dialog units from its lower left corner.
    Point InMainWindow(int x, int y) const;
    void ChooseFromMainMenu(MenuItem item) const;
    // These are for the default layout. Dial calls the first user and waits for traffic.
    void Dial() const;
    [[nodiscard]] bool IsConnected() const;
    [[nodiscard]] bool HangUpAll() const;

    // The profile on the disk.
    static void Store(const char* application, const std::string& key, std::string_view value);
    static void StoreSettings(const std::function<void(SSettingsRec&)>& change);
    static SSettingsRec StoredSettings();
    static std::string Stored(const char* application, const std::string& key);
    static STraffic StoredTotal(const std::string& user);

private:
    bool ShowsOpenChannel() const;
};

} // namespace test
