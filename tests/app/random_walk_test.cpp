// A user who clicks and types at random while the simulated driver runs and odd lines arrive. The sanitizers are the
// judges. TARVOLIN_WALK_SEED chooses another walk and TARVOLIN_WALK_SESSIONS makes it longer.

#include "tests/app/main_window_fixture.h"

#include "platform/display/memory_display.h"

#include <csignal>
#include <malloc.h>
#include <random>
#include <thread>

extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

using namespace ids;
using namespace std::chrono_literals;
using platform::HostKey;
using platform::MemoryDisplay;
using platform::MouseButton;

namespace {

constexpr int kStepsPerSession = 1000;
constexpr std::size_t kAllowedGrowth = 2 << 20;
// Longer than one turn of the logo, in steps shorter than its frames.
constexpr ULONG kLogoTurnMilliseconds = 4000;
constexpr ULONG kClockStepMilliseconds = 10;

ULONG FromEnvironment(const char* name, ULONG fallback)
{
    const char* text = std::getenv(name);
    return text ? static_cast<ULONG>(std::stoul(text)) : fallback;
}

std::size_t HeapInUse()
{
    return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : mallinfo2().uordblks;
}

class Walker {
public:
    Walker(MemoryDisplay& display, CMain& main, ULONG seed)
        : m_display(display)
        , m_main(main)
        , m_random(seed)
    {
    }

    void Step()
    {
        int roll = Below(100);
        if (roll < 45)
            UseMouse();
        else if (roll < 75)
            UseKeyboard();
        else if (roll < 90)
            SendDriverLine();
        else if (roll < 95)
            platform::AdvanceClock(300ms);
        else
            GiveCommand();
    }

private:
    int Below(int limit) { return static_cast<int>(m_random() % std::max(limit, 1)); }

    template <typename T>
    T OneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[Below(static_cast<int>(choices.size()))];
    }

    // Mostly in the topmost window, where an open menu or a question would be.
    POINTL SomePoint()
    {
        std::vector<MemoryDisplay::Window> windows = m_display.Windows();
        std::erase_if(windows, [](const auto& window) { return !window.visible || window.minimized; });
        if (windows.empty())
            return {};
        RECTL bounds = (Below(4) ? windows.back() : windows[Below(static_cast<int>(windows.size()))]).bounds;
        return bounds.Origin() + POINTL{Below(bounds.Width()), Below(bounds.Height())};
    }

    void UseMouse()
    {
        POINTL point = SomePoint();
        m_display.MovePointer(point);
        switch (Below(10)) {
        case 0: return m_display.Click(point, MouseButton::Right);
        case 1: return m_display.TurnWheel({0, Below(7) - 3});
        case 2: return DragTo(point + POINTL{Below(120) - 60, Below(120) - 60});
        case 3: m_display.Click(point); return m_display.Click(point);
        default: return m_display.Click(point);
        }
    }

    void DragTo(POINTL point)
    {
        m_display.PressButton();
        m_display.MovePointer(point);
        m_display.ReleaseButton();
    }

    void UseKeyboard()
    {
        platform::Modifiers modifiers{Below(6) == 0, Below(8) == 0, Below(6) == 0};
        if (Below(3) == 0)
            return m_display.TapKey(
                OneOf({U'a', U'c', U'd', U'n', U's', U't', U'u', U'1', U'9', U'!', U'ü'}), modifiers);
        using enum HostKey;
        m_display.TapKey(OneOf({Tab, Tab, Enter, Escape, Space, Up, Down, Down, Left, Right, PageUp, PageDown, Home,
                             End, Insert, Delete, Backspace, F1, F10}),
            modifiers);
    }

    void SendDriverLine()
    {
        std::string line = OneOf({"HU", "HO", "HS", "HS", "HD", "LU", "LO", "LS", "LD", "UL", "AM", "DI"});
        line += " " + std::to_string(Below(4));
        for (int tags = Below(6); tags > 0; --tags) {
            line += OneOf({" CN=Office", " CN=x!T~", " CN=OFFICE", " CN=\"\"", " DM=AM", " SE=1", " MS=DISCONNECTED"});
            line += OneOf({" TT=", " RX=", " TX=", " RR="}) + std::to_string(m_random() >> Below(32));
        }
        m_main.ParseStatusLine(line);
    }

    void GiveCommand()
    {
        USHORT command = OneOf({kMiniItem, kDebugLayoutKey, kSettingsItem, kSettingsItem, kStatisticsItem, kTraceItem,
            kDialButton, kTitleBarItem});
        WinPostMsg(m_main.Frame(), WM_COMMAND, command, CMDSRC_MENU);
    }

    MemoryDisplay& m_display;
    CMain& m_main;
    std::mt19937 m_random;
};

class RandomWalk : public test::MainWindowTest {
protected:
    // Cairo keeps the scaled fonts of the logo's frames, a fixed set for one turn. Without this, the first session in
    // which the About box stays open long enough would count them as growth.
    void TurnTheLogoOnce()
    {
        Store(CMain::kProfileApplication, CMain::kLibraryKey, TARVOLIN_BIN_DIR "/zendrik.so");
        Start();
        WhenIdle([this] {
            for (ULONG elapsed = 0; elapsed < kLogoTurnMilliseconds; elapsed += kClockStepMilliseconds)
                AdvanceClock(kClockStepMilliseconds);
            WinDismissDlg(WinQueryActiveWindow(HWND_DESKTOP), DID_OK);
        });
        Choose(kAboutItem);
        Quit();
        Forget();
    }

    // From the program's start until the walk closes it or the system shuts down.
    void RunSession(ULONG seed)
    {
        Store(CMain::kProfileApplication, CMain::kLibraryKey, TARVOLIN_BIN_DIR "/zendrik.so");
        Start();
        CMailbox windowThread(Anchor());
        std::atomic<bool> over = false;
        std::jthread user([&] {
            CRyMsgQueue queue(Anchor());
            Walker walker(Display(), Main(), seed);
            for (int step = 0; step < kStepsPerSession && !over; ++step) {
                walker.Step();
                windowThread.Call([] {});
            }
            if (!over)
                std::raise(SIGTERM);
            // Channels that only the walk has opened never go down, so the wait for them is cut short. A question
            // that the walk left open, or that a command still queued asks during the stop, is turned down.
            for (; !over; std::this_thread::sleep_for(5ms)) {
                platform::AdvanceClock(100ms);
                Display().TapKey(platform::HostKey::Escape);
            }
        });
        RyMsgLoop(Main().Frame());
        over = true;
        windowThread.Close();
        user.join();
        Forget();
    }
};

TEST_F(RandomWalk, FindsNoFaultAndLeavesNothingBehind)
{
    ULONG seed = FromEnvironment("TARVOLIN_WALK_SEED", 1);
    TurnTheLogoOnce();
    RunSession(seed);
    std::size_t heapAfterFirst = HeapInUse();
    for (ULONG session = 1; session < FromEnvironment("TARVOLIN_WALK_SESSIONS", 2); ++session)
        RunSession(seed + session);
    EXPECT_LT(HeapInUse(), heapAfterFirst + kAllowedGrowth);
}

} // namespace
