/*
 * Plays the user and the host for window tests on an in-memory display. Input is given in window
 * coordinates, mapped to the screen and handed to the display as events, which Pump then
 * dispatches on the test's thread. Checks of the screen pump first as well, so that they see
 * finished painting. The message queue belongs to the thread that builds the fixture, so these
 * calls have to come from that thread.
 */
#include "tests/support/window_test.h"

#include "platform/display/memory_display.h"
#include "platform/graphics/gpi.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/code_page.h"
#include "platform/window/internal/key_map.h"
#include "platform/window/internal/user_input.h"
#include "platform/window/system_classes.h"

#include <cairo.h>

#include <set>
#include <thread>

using namespace platform;

namespace test {

namespace {

constexpr const char* kTopLevelClass = "TestTopLevel";
constexpr auto kPatience = std::chrono::seconds(60);

MRESULT TopLevelProcedure(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message != WM_PAINT)
        return WinDefWindowProc(window, message, mp1, mp2);
    RECTL area;
    HPS space = WinBeginPaint(window, NULLHANDLE, &area);
    WinFillRect(space, &area, CLR_WHITE);
    WinEndPaint(space);
    return 0;
}

POINTL OnScreen(HWND window, POINTL point)
{
    EXPECT_TRUE(WinMapWindowPoints(window, HWND_DESKTOP, &point, 1)) << "no such window";
    return point;
}

HostWindow HostOf(HWND handle)
{
    // The lock is held for as long as the window pointer is in use. A handle without a window or
    // without a host window gives 0.
    win::DesktopLock lock;
    win::Window* window = win::Find(handle);
    return window && window->TopLevel().host ? window->TopLevel().host->id : 0;
}

MouseButton ButtonOf(USHORT button)
{
    return button == VK_BUTTON1 ? MouseButton::Left : button == VK_BUTTON2 ? MouseButton::Right : MouseButton::Middle;
}

Modifiers ModifiersOf(USHORT flags)
{
    return {(flags & KC_SHIFT) != 0, (flags & KC_CTRL) != 0, (flags & KC_ALT) != 0};
}

// Real key events surround the action, so the keys are down for every pointer event in it and up
// again before the caller pumps.
void WithModifiers(MemoryDisplay& display, USHORT modifiers, const std::function<void()>& action)
{
    constexpr std::pair<USHORT, HostKey> kKeys[] = {
        {KC_SHIFT, HostKey::Shift}, {KC_CTRL, HostKey::Control}, {KC_ALT, HostKey::Alt}};
    for (auto [flag, key] : kKeys) {
        if (modifiers & flag)
            display.PressKey(key);
    }
    action();
    for (auto [flag, key] : kKeys) {
        if (modifiers & flag)
            display.ReleaseKey(key);
    }
}

} // namespace

struct WindowTest::State {
    std::shared_ptr<MemoryDisplay> display = std::make_shared<MemoryDisplay>();
    HMQ queue = NULLHANDLE;
};

WindowTest::WindowTest()
    : m_state(std::make_unique<State>())
{
    InstallDisplay(m_state->display);
    m_anchor = WinInitialize(0);
    m_state->queue = WinCreateMsgQueue(m_anchor, 0);
    WinRegisterClass(m_anchor, kTopLevelClass, TopLevelProcedure, CS_SIZEREDRAW, 0);
}

WindowTest::~WindowTest()
{
    if (win::Queue* queue = win::CurrentQueue()) {
        // The steps are taken out of the queue even when the check fails, since they may refer to
        // locals of a test that has ended.
        EXPECT_EQ(std::exchange(queue->idleSteps, {}).size(), 0U) << "steps given to WhenIdle were never run";
    }
    WinDestroyMsgQueue(m_state->queue);
    WinTerminate(m_anchor);
}

MemoryDisplay& WindowTest::Display()
{
    return *m_state->display;
}

HWND WindowTest::CreateTopLevel(RECTL rect)
{
    HWND window = WinCreateWindow(HWND_DESKTOP, kTopLevelClass, "Test", WS_VISIBLE, rect.xLeft, rect.yBottom,
        rect.Width(), rect.Height(), NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
    // Activation and the first painting are dispatched here, so they do not mix with what the test
    // does next.
    WinSetActiveWindow(HWND_DESKTOP, window);
    Pump();
    return window;
}

HWND WindowTest::CreateChild(
    HWND parent, const char* className, RECTL rect, ULONG style, ULONG id, const char* text, void* controlData)
{
    HWND window = WinCreateWindow(parent, className, text, style | WS_VISIBLE, rect.xLeft, rect.yBottom, rect.Width(),
        rect.Height(), parent, HWND_TOP, id, controlData, nullptr);
    // Nothing is pumped here, so the child's first painting waits until the test dispatches
    // messages.
    EXPECT_NE(window, NULLHANDLE) << "could not create a window of class " << className;
    return window;
}

void WindowTest::Pump()
{
    // On a slow machine a fast timer would always be due again, so each gets one turn.
    std::set<std::pair<HWND, MPARAM>> timersFired;
    for (QMSG message; WinPeekMsg(m_anchor, &message, NULLHANDLE, 0, 0, PM_REMOVE);) {
        // A repeated timer message is removed but not dispatched. The set lasts for one call, so
        // the next Pump gives each timer another turn.
        if (message.msg != WM_TIMER || timersFired.emplace(message.hwnd, message.mp1).second)
            WinDispatchMsg(m_anchor, &message);
    }
}

bool WindowTest::PumpUntil(const std::function<bool()>& condition)
{
    // Measured by the real clock, which AdvanceClock does not move. The condition is tested after
    // a first Pump, so one that already holds costs no sleep.
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (Pump(); !condition(); Pump()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void WindowTest::WhenIdle(std::function<void()> step)
{
    // The queue is that of the calling thread, which must have one.
    win::CurrentQueue()->idleSteps.push_back(std::move(step));
}

void WindowTest::AdvanceClock(ULONG milliseconds)
{
    platform::AdvanceClock(std::chrono::milliseconds(milliseconds));
    Pump();
}

void WindowTest::MoveMouse(HWND window, POINTL point)
{
    Display().MovePointer(OnScreen(window, point));
    Pump();
}

void WindowTest::PressButton(HWND window, POINTL point, USHORT button, USHORT modifiers)
{
    MoveMouse(window, point);
    // Without this, a press soon after an earlier one could count as the second half of a double
    // click.
    win::ForgetLastClick();
    WithModifiers(Display(), modifiers, [&] { Display().PressButton(ButtonOf(button)); });
    Pump();
}

void WindowTest::ReleaseButton(HWND window, POINTL point, USHORT button, USHORT modifiers)
{
    WithModifiers(Display(), modifiers, [&] {
        // The point is mapped only now, so it follows a window that moved after the button was
        // pressed.
        Display().MovePointer(OnScreen(window, point));
        Display().ReleaseButton(ButtonOf(button));
    });
    Pump();
}

void WindowTest::Click(HWND window, POINTL point, USHORT button, USHORT modifiers)
{
    // A drag that ends where it began sends no move between press and release.
    Drag(window, point, point, button, modifiers);
}

void WindowTest::Click(HWND window)
{
    RECTL bounds;
    WinQueryWindowRect(window, &bounds);
    // The rectangle is in the window's own coordinates, so its centre can be passed on as it is:
    // (200, 150) for a window of 400 by 300.
    Click(window, bounds.Center());
}

void WindowTest::DoubleClick(HWND window, POINTL point)
{
    MoveMouse(window, point);
    win::ForgetLastClick();
    {
        // Both clicks get the same time, however slow the machine is. The clock runs again before
        // the messages are dispatched.
        StoppedClock inNoTime;
        for (int click = 0; click < 2; ++click) {
            Display().PressButton();
            Display().ReleaseButton();
        }
    }
    Pump();
}

void WindowTest::Drag(HWND window, POINTL from, POINTL to, USHORT button, USHORT modifiers)
{
    // Mapped before the press, so the target stays put on the screen even if the drag moves the
    // window.
    POINTL end = OnScreen(window, to);
    MoveMouse(window, from);
    win::ForgetLastClick();
    // Press, move and release are all handed over before Pump, so a modal loop started by the
    // press finds the rest waiting and can end.
    WithModifiers(Display(), modifiers, [&] {
        Display().PressButton(ButtonOf(button));
        if (from != to)
            Display().MovePointer(end);
        Display().ReleaseButton(ButtonOf(button));
    });
    Pump();
}

void WindowTest::TurnWheel(HWND window, POINTL point, int notchesUp)
{
    MoveMouse(window, point);
    Display().TurnWheel({0, notchesUp});
    Pump();
}

void WindowTest::PressKey(USHORT virtualKey, USHORT modifiers)
{
    // Back tab is typed as Tab with Shift, added to the modifiers given.
    if (virtualKey == VK_BACKTAB)
        return PressKey(VK_TAB, modifiers | KC_SHIFT);
    auto isWanted = [&](const win::NamedKey& key) { return key.virtualKey == virtualKey; };
    const auto* key = std::find_if(std::begin(win::kNamedKeys), std::end(win::kNamedKeys), isWanted);
    ASSERT_NE(key, std::end(win::kNamedKeys)) << "no key for " << virtualKey;
    Display().TapKey(key->hostKey, ModifiersOf(modifiers));
    Pump();
}

void WindowTest::PressCharacter(char character, USHORT modifiers)
{
    // A character that belongs to a named key is sent as that key. The others are converted from
    // code page 850 and sent as Unicode.
    for (const win::NamedKey& key : win::kNamedKeys) {
        if (key.character == character)
            return PressKey(key.virtualKey, modifiers);
    }
    Display().TapKey(ToUnicode(character), ModifiersOf(modifiers));
    Pump();
}

void WindowTest::Type(std::string_view text)
{
    for (char character : text)
        PressCharacter(character);
}

void WindowTest::RequestClose(HWND topLevel)
{
    Display().Inject(CloseRequested{HostOf(topLevel)});
    Pump();
}

void WindowTest::SwitchToOtherProgram()
{
    // Only the loss of focus is reported, for the host window of whichever window is active.
    Display().Inject(FocusChanged{HostOf(WinQueryActiveWindow(HWND_DESKTOP)), false});
    Pump();
}

LONG WindowTest::Pixel(HWND window, POINTL point)
{
    Pump();
    return static_cast<LONG>(Display().ScreenPixel(OnScreen(window, point)));
}

int WindowTest::CountPixels(HWND window, RECTL rect, LONG color)
{
    Pump();
    // Mapping the window's origin gives the offset to the screen. The right and top edges are left
    // out, so a rectangle of 10 by 10 counts at most 100 pixels.
    rect = rect.Moved(OnScreen(window, {}));
    const Image screen = Display().Screenshot();
    int count = 0;
    for (LONG y = rect.yBottom; y < rect.yTop; ++y) {
        for (LONG x = rect.xLeft; x < rect.xRight; ++x)
            count += static_cast<LONG>(screen.At({x, y})) == color;
    }
    return count;
}

void WindowTest::SaveScreenshot(const std::string& path)
{
    Pump();
    const Image screen = Display().Screenshot();
    const auto [width, height] = screen.Size();
    std::vector<platform::Pixel> topDown;
    // Row 0 of the screen is the bottom one, while cairo expects the top row first: with a height
    // of 768, row 767 is copied first.
    for (LONG y = height - 1; y >= 0; --y)
        topDown.insert(topDown.end(), screen.Row(y), screen.Row(y) + width);
    // The surface uses the vector's memory without copying it, so `topDown` must outlive the
    // surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(topDown.data()),
        CAIRO_FORMAT_RGB24, width, height, width * static_cast<int>(sizeof(platform::Pixel)));
    EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
}

RECTL WindowTest::RectOf(HWND window)
{
    SWP position;
    WinQueryWindowPos(window, &position);
    return position.Rect();
}

std::string WindowTest::TextOf(HWND window)
{
    return WindowText(window);
}

} // namespace test
