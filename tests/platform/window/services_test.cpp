// The clipboard, the drag records and the window list.

#include "platform/display/memory_display.h"
#include "platform/kernel/dos.h"
#include "platform/window/system_classes.h"
#include "tests/support/environment.h"
#include "tests/support/window_test.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace test;

namespace {

using Clipboard = WindowTest;

TEST_F(Clipboard, TextIsConvertedBothWaysAndItsBlockIsTakenOver)
{
    // The block is made giveable because the clipboard takes it over from the program when the
    // data is set.
    void* block = nullptr;
    DosAllocSharedMem(&block, nullptr, 100, PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_GIVEABLE);
    std::strcpy(static_cast<char*>(block), "Größe\r\n"_cp850);
    // The clipboard is not open yet, so the call has to fail, and the block stays with the test
    // for the second attempt below.
    EXPECT_FALSE(WinSetClipbrdData(Anchor(), MPFROMP(block), CF_TEXT, CFI_POINTER));

    ASSERT_TRUE(WinOpenClipbrd(Anchor()));
    // The attempt comes from another thread with its own queue, and the join ends it while this
    // thread still has the clipboard open.
    std::thread([] {
        HMQ queue = WinCreateMsgQueue(NULLHANDLE, 0);
        EXPECT_FALSE(WinOpenClipbrd(NULLHANDLE));
        WinDestroyMsgQueue(queue);
    }).join();
    EXPECT_FALSE(WinSetClipbrdData(Anchor(), 0, CF_TEXT, CFI_POINTER));
    EXPECT_TRUE(WinSetClipbrdData(Anchor(), MPFROMP(block), CF_TEXT, CFI_POINTER));
    EXPECT_TRUE(WinCloseClipbrd(Anchor()));

    // The clipboard owns the block since the call that succeeded, so the program can no longer
    // free it.
    EXPECT_NE(DosFreeMem(block), NO_ERROR);
    // The display gets the text with a bare line feed, and programs read it back in code page 850
    // with carriage return and line feed.
    EXPECT_EQ(Display().ClipboardText(), "Größe\n");
    EXPECT_EQ(platform::ClipboardText(), "Größe\r\n"_cp850);
}

TEST(DragInformation, LivesUntilItsLastUserFreesIt)
{
    DRAGINFO* info = DrgAllocDraginfo(1);
    HSTR name = DrgQueryDragitemPtr(info, 0)->hstrSourceName = DrgAddStrHandle("user");
    EXPECT_EQ(DrgQueryDragitemPtr(info, 1), nullptr);
    // This adds a second user, so the first free below leaves the record and its strings in place.
    EXPECT_TRUE(DrgAccessDraginfo(info));
    EXPECT_TRUE(DrgFreeDraginfo(info));

    char text[8];
    // The length leaves out the closing zero: "user" gives 4. Once the strings are deleted, the
    // same handle gives 0.
    EXPECT_EQ(DrgQueryStrName(name, sizeof text, text), 4U);
    EXPECT_TRUE(DrgDeleteDraginfoStrHandles(info));
    EXPECT_EQ(DrgQueryStrName(name, sizeof text, text), 0U);
    EXPECT_TRUE(DrgFreeDraginfo(info));
    EXPECT_FALSE(DrgAccessDraginfo(info));
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(NULLHANDLE)), PMERR_NOT_DRAGGING);
}

// This program again, as a second instance that runs one test.
class SecondInstance {
public:
    // With a display, the instance runs on that one; the first is then expected there only when `sameDisplay`.
    explicit SecondInstance(const char* filter, const char* display = nullptr, bool sameDisplay = true)
    {
        const char* arguments[] = {"/proc/self/exe", "--gtest_brief=1", filter, nullptr};
        std::string role = std::string(kRole) + "=" + (sameDisplay ? "1" : "0");
        std::string displayVariable = std::string("DISPLAY=") + (display ? display : "");
        // The new variables go ahead of the inherited ones, so that a search from the front finds
        // this DISPLAY first. Without a display given, the instance inherits the one this process
        // has.
        std::vector<const char*> environment{role.c_str()};
        if (display)
            environment.push_back(displayVariable.c_str());
        for (char** variable = environ; *variable; ++variable)
            environment.push_back(*variable);
        // Both arrays must end in a null pointer. The vector only borrows its strings, so `role`
        // and `displayVariable` have to live until the spawn is done.
        environment.push_back(nullptr);
        posix_spawn(&m_id, arguments[0], nullptr, nullptr, const_cast<char**>(arguments),
            const_cast<char**>(environment.data()));
    }

    static bool IsThisProcess() { return std::getenv(kRole); }
    // Valid only in a second instance, since the variable must be set.
    static bool ExpectsFirstHere() { return std::string_view(std::getenv(kRole)) == "1"; }

    bool Succeeds() const
    {
        // A status of 0 means a normal exit with code 0, so a failed test or a death by signal
        // both count as failure. The wait also reaps the process, so a second call would return
        // false.
        int status = -1;
        return waitpid(m_id, &status, 0) == m_id && status == 0;
    }

private:
    static constexpr const char* kRole = "TARVOLIN_TEST_SECOND_INSTANCE";

    pid_t m_id = -1;
};

// Each test runs in two processes. The first instance makes a window and spawns the second, which
// takes the early branch, looks for its parent process in the list and returns before it could
// spawn another.
class WindowList : public WindowTest {
protected:
    static constexpr const char* kDisplay = ":7";

    // An instance is known to the others by the display it first served on, whichever test came first.
    WindowList()
    {
        if (!SecondInstance::IsThisProcess())
            m_display.emplace("DISPLAY", kDisplay);
    }

    std::optional<SWCNTRL> EntryOf(PID process) const
    {
        // The first call, without a buffer, only gives the number of entries, from which the
        // buffer for the second is sized.
        std::vector<BYTE> bytes(sizeof(SWBLOCK) + WinQuerySwitchList(Anchor(), nullptr, 0) * sizeof(SWENTRY));
        auto* block = reinterpret_cast<SWBLOCK*>(bytes.data());
        WinQuerySwitchList(Anchor(), block, bytes.size());
        for (const SWENTRY& entry : std::span(block->aswentry, block->cswentry)) {
            if (entry.swctl.idProcess == process)
                return entry.swctl;
        }
        return std::nullopt;
    }

private:
    std::optional<ScopedEnvironment> m_display;
};

TEST_F(WindowList, ASecondInstanceFindsTheFirstAndBringsItToTheFront)
{
    if (SecondInstance::IsThisProcess()) {
        std::optional<SWCNTRL> first = EntryOf(getppid());
        ASSERT_TRUE(first);
        EXPECT_STREQ(first->szSwtitle, "First one");
        // The position and size are zeros because neither SWP_MOVE nor SWP_SIZE is given.
        EXPECT_TRUE(WinSetWindowPos(first->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE | SWP_ACTIVATE | SWP_ZORDER));
        return;
    }

    HWND window = CreateTopLevel();
    WinSetWindowText(window, "First one");
    platform::SetInTaskList(window, true);
    // Minimized first, so that the window can only be showing at the end if the second instance
    // restored it.
    WinSetWindowPos(window, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
    EXPECT_EQ(EntryOf(getpid()).value().hwnd, window);

    // The filter runs both tests of the fixture over there, each in its early branch. This thread
    // dispatches nothing while it waits, so Pump comes before the checks.
    EXPECT_TRUE(SecondInstance("--gtest_filter=WindowList.*").Succeeds());
    Pump();
    EXPECT_TRUE(WinIsWindowShowing(window));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), window);
}

TEST_F(WindowList, InstancesMeetOnTheSameDisplayHoweverItIsWritten)
{
    if (SecondInstance::IsThisProcess()) {
        EXPECT_EQ(EntryOf(getppid()).has_value(), SecondInstance::ExpectsFirstHere());
        return;
    }

    HWND window = CreateTopLevel();
    platform::SetInTaskList(window, true);
    // Only the display number on this machine counts: ":7.0" and "unix:7.1" differ from ":7" just
    // in the screen or the way of writing it. ":70" would catch a comparison of prefixes, and
    // "host:7" one that drops the host.
    const std::pair<const char*, bool> cases[] = {
        {":7", true}, {":7.0", true}, {"unix:7.1", true}, {":8", false}, {":70", false}, {"host:7", false}};
    for (auto [display, same] : cases)
        EXPECT_TRUE(SecondInstance("--gtest_filter=WindowList.Instances*", display, same).Succeeds()) << display;
}

} // namespace
