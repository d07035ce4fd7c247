// The keyboard in a dialog: which control gets the focus, and which button a key presses.
#pragma once

#include "platform/controls/internal/control.h"

namespace platform {

class DialogKeys {
public:
    explicit DialogKeys(HWND dialog);

    // Gives whether the key was used. The dialog may be gone by then.
    bool Handle(const KeyEvent& key) const;

    // Where the focus goes when the dialog itself gets it: where it last was, else to the first tab stop.
    HWND FocusTarget() const;
    HWND DefaultButton() const;

    // Makes the push button with the focus the default one, or else `usual`.
    void UpdateDefaultButton(HWND usual) const;

private:
    enum class Direction { Forward, Backward };

    std::vector<HWND> ControlsAfter(HWND start, Direction direction) const;
    HWND GroupOf(HWND control) const;
    HWND NextTabStop(HWND start, Direction direction) const;

    bool MoveInGroup(Direction direction) const;
    bool PressMnemonic(char character) const;
    bool PressEnter() const;
    bool PressEscape() const;

    HWND m_dialog;
    std::vector<HWND> m_controls;
    HWND m_focused = NULLHANDLE; // the control that has the focus or holds the window that has it
};

} // namespace platform
