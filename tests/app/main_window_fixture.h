// The main window on the in-memory display, running the test driver, with its profile in a scratch directory.
#pragma once

#include "app/main_window/main_window.h"
#include "app/trace/trace_window.h"
#include "resources/main_window_ids.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

namespace test {

class MainWindowTest : public WindowTest {
protected:
    static constexpr const char* kProfile = "test.ini";

    MainWindowTest();
    // Quits, so that every test also stops the driver in order.
    ~MainWindowTest() override;

    // Writes into the profile, as an earlier run would have.
    static void Store(const char* application, const std::string& key, std::string_view value);
    // What is on the disk.
    static CTransferList& LoadStoredStatistics(CTransferList&& list = {});

    // Returns once the driver has started, if it does. The test driver reads how to behave from `configPath`.
    void Start(SCommandLine commandLine = {});
    // The same, but returns while the driver may still be starting.
    void Open(SCommandLine commandLine = {});
    // Through the message loop and the close protocol. With no frame the request is the system's.
    void Quit(HWND frame = NULLHANDLE);
    // Destroys the main window object.
    void Forget() { m_main.reset(); }

    // As status lines of the driver. Returns when all that was sent so far has been applied and traced.
    void Feed(const std::vector<std::string>& lines = {});
    // The trace lines since the last call.
    std::vector<std::string> TakeTrace();

    void Choose(USHORT command);
    HWND Control(USHORT id) const { return WinWindowFromID(Main().Window(), id); }
    CListView List(USHORT id) const { return {Main().Window(), id}; }
    // The texts of a submenu of the main menu.
    std::vector<std::string> MenuTexts(USHORT submenu) const;
    // The next message box must have a text like this, and gets that answer.
    void ExpectBox(const testing::Matcher<std::string>& text, USHORT answer, std::function<void()> meanwhile = {});

    CMain& Main() const { return **m_main; }

private:
    ScratchDirectory m_directory;
    std::optional<CRyWinHolder<CMain>> m_main;
    std::size_t m_traceLinesSeen = 0;
    int m_marks = 0;
};

} // namespace test
