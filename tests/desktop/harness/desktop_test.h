// The fixture of tests on a real desktop. Each has an X server and a window manager of its own, so they can run side by
// side, and starts in an empty directory that is also the programs' home. What the user does has been sent when the
// call returns; wait for its effect with Eventually. A failed test leaves "<its name>.png" where it was started.
#pragma once

#include "tests/desktop/harness/process.h"
#include "tests/desktop/harness/screen.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <list>

namespace test {

class DesktopTest : public testing::Test {
protected:
    enum Button { kLeft = 1, kMiddle, kRight, kWheelUp, kWheelDown };

    DesktopTest();
    ~DesktopTest() override;

    // The program is killed at the end of the test if it still runs. Its standard error is shown if the test failed.
    Process& Launch(const Command& command, Environment environment = {});

    // Waits until a window whose title starts so is shown and has the keyboard. Throws if none does.
    ShownWindow ActiveWindow(const std::string& title) const;
    [[nodiscard]] bool Disappears(const std::string& title) const;
    [[nodiscard]] bool Shows(Point point, Rgb color) const;

    void MoveMouse(Point point) const;
    void PressButton(Button button = kLeft) const;
    void ReleaseButton(Button button = kLeft) const;
    void Click(Point point, Button button = kLeft) const;
    void DoubleClick(Point point) const;
    void PressKeys(const Command& keys) const; // as xdotool names them: {"alt+f", "Down", "Return"}
    void Type(const std::string& text) const;
    std::string Xdotool(Command arguments) const;
    // For the server, and so for the programs and keys that come after it: "us", "de" and so on.
    void UseKeyboardLayout(const std::string& layout) const;

    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    void StopServer();
    // Another X server with a window manager, which ends with the test. Returns its DISPLAY.
    std::string StartOtherDesktop();

    const Screen& Desktop() const { return m_screen; }
    const ScratchDirectory& Home() const { return m_home; }

private:
    void StartManager(const Environment& environment);

    const std::filesystem::path m_startDirectory = std::filesystem::current_path();
    ScratchDirectory m_home;
    Process m_server;
    Environment m_environment;
    Screen m_screen;
    std::list<Process> m_processes;
};

} // namespace test
