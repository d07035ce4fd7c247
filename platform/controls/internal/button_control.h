// The class behind WC_BUTTON.
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/internal/control.h"
#include "platform/controls/internal/mouse_hold.h"

#include <vector>

namespace platform {

// Keeps the little state a button has: drawn pressed, checked, and the code that the current mouse
// press will report. Handle, Key and FocusChanged change it through the helpers below, and the
// paint methods read it.
class ButtonControl : public Control {
public:
    using Control::Control;

private:
    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    void Paint(HPS hps) override;
    void FocusChanged(bool gained) override;
    bool Key(const KeyEvent& key) override;

    ULONG Kind() const { return Style() & BS_PRIMARYSTYLES; }
    bool IsRadio() const { return Kind() == BS_AUTORADIOBUTTON; }
    ULONG DialogCode() const;

    void Press(USHORT code);
    void Release();
    void Abandon();
    // byPointer only goes into the message of a push button.
    void Click(USHORT code, bool byPointer);
    // This and SetChecked give the old state, which Key and BM_SETCHECK rely on.
    bool SetPressed(bool pressed);
    bool SetChecked(bool checked);

    // The radio buttons from the WS_GROUP window at or before this one up to the next.
    std::vector<std::shared_ptr<ButtonControl>> RadioGroup() const;
    void TakeOverGroup();
    LONG CheckIndex() const;

    painter::State PaintState() const;
    void PaintPushButton(HPS hps) const;
    void PaintChoice(HPS hps) const;

    MouseHold m_hold{Window()};
    // Set by Press and used by Release.
    USHORT m_clickCode = BN_CLICKED;
    bool m_pressed = false;
    bool m_checked = false;
};

} // namespace platform
