// The fixture of every test that uses windows: an in-memory display of 1024 by 768 pixels, a message queue for the
// test's thread, and a user. Points are in the coordinates of the window given with them. Whatever the user does has
// been dispatched when the call returns, unless it opens a modal loop: then the call returns when that has ended, and
// what is to happen inside is given to WhenIdle beforehand.
#pragma once

#include "platform/window/win.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class MemoryDisplay;
}

namespace test {

class WindowTest : public testing::Test {
public:
    WindowTest();
    ~WindowTest() override;

    HAB Anchor() const { return m_anchor; }
    platform::MemoryDisplay& Display();

    // A visible, active top-level window that fills itself with white: a parent and owner for what is under test.
    HWND CreateTopLevel(RECTL rect = {100, 100, 500, 400});

    // A visible child of a registered class, owned by its parent.
    HWND CreateChild(HWND parent, const char* className, RECTL rect, ULONG style = 0, ULONG id = 1,
        const char* text = "", void* controlData = nullptr);

    // Dispatches until the queue is empty and all is painted.
    void Pump();

    // Dispatches until the condition holds, which another thread may bring about. False if it never does.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

    // Runs a step the next time this thread would wait for a message, as it does in a modal loop. Steps run in the
    // order given, one for each wait. A step that was never run fails the test.
    void WhenIdle(std::function<void()> step);

    // Moves the clock forward and dispatches what falls due.
    void AdvanceClock(ULONG milliseconds);

    // `button` is VK_BUTTON1 to VK_BUTTON3 and `modifiers` are KC_SHIFT, KC_CTRL and KC_ALT. Two calls of Click never
    // make a double click.
    void MoveMouse(HWND window, POINTL point);
    void PressButton(HWND window, POINTL point, USHORT button = VK_BUTTON1, USHORT modifiers = 0);
    void ReleaseButton(HWND window, POINTL point, USHORT button = VK_BUTTON1, USHORT modifiers = 0);
    void Click(HWND window, POINTL point, USHORT button = VK_BUTTON1, USHORT modifiers = 0);
    void Click(HWND window); // in its middle
    void DoubleClick(HWND window, POINTL point);
    void Drag(HWND window, POINTL from, POINTL to, USHORT button = VK_BUTTON1, USHORT modifiers = 0);
    void TurnWheel(HWND window, POINTL point, int notchesUp);

    // Each presses and releases. Characters are in code page 850.
    void PressKey(USHORT virtualKey, USHORT modifiers = 0);
    void PressCharacter(char character, USHORT modifiers = 0);
    void Type(std::string_view text);

    // What the host does to a top-level window.
    void RequestClose(HWND topLevel);
    void SwitchToOtherProgram();

    // What the screen shows there, as 0xRRGGBB, once all is painted.
    LONG Pixel(HWND window, POINTL point);
    int CountPixels(HWND window, RECTL rect, LONG color);

    // Writes the whole screen as a PNG file, for a look.
    void SaveScreenshot(const std::string& path);

    static RECTL RectOf(HWND window); // in its parent
    static std::string TextOf(HWND window);

private:
    struct State;

    std::unique_ptr<State> m_state;
    HAB m_anchor = NULLHANDLE;
};

} // namespace test
