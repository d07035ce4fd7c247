// The class behind WC_SPINBUTTON.
#pragma once

#include "platform/controls/internal/field_host.h"
#include "platform/controls/internal/mouse_hold.h"
#include "platform/controls/spin_button.h"

#include <optional>

namespace platform {

class SpinButtonControl : public FieldHost {
public:
    using FieldHost::FieldHost;

private:
    enum Step { kDown = -1, kNone = 0, kUp = 1 };

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    bool Create(const void* controlData, const CREATESTRUCT& creation) override;
    void Paint(HPS hps) override;
    void Resized() override;
    void FocusChanged(bool gained) override;
    bool Key(const KeyEvent& key) override;

    ULONG FieldStyle() const override;
    bool Accepts(char character) const override;
    void FieldChanged() override { Notify(SPBN_CHANGE); }

    bool HasLimits() const { return m_upper > m_lower; }
    bool IsInRange(LONG value) const { return !HasLimits() || (value >= m_lower && value <= m_upper); }
    std::optional<LONG> TypedValue() const;
    bool SetLimits(LONG upper, LONG lower);
    void ShowValue(LONG value);
    bool QueryValue(void* result, USHORT size, USHORT update);
    void Spin(Step step);

    // The spin button that this one's arrows work on: a servant that has the focus, or else itself.
    std::shared_ptr<SpinButtonControl> Target() const;
    RECTL ArrowRect(Step step) const;
    Step ArrowAt(POINTL point) const;
    void Press(POINTL point);
    void Follow(POINTL point);
    void Repeat();
    void Release();

    LONG m_lower = 0;
    LONG m_upper = 0;
    LONG m_value = 0; // as last set or accepted; the text may have been edited since
    HWND m_master = NULLHANDLE;

    MouseHold m_hold{Window()};
    Step m_heldArrow = kNone;
    bool m_onHeldArrow = false;
};

} // namespace platform
