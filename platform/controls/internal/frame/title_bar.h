// The title bar: shows its own text, and moves or maximises the frame that owns it.
#pragma once

#include "platform/controls/internal/control.h"

namespace platform {

class TitleBar : public Control {
public:
    using Control::Control;

private:
    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    bool Create(const void* controlData, const CREATESTRUCT& creation) override;
    void Paint(HPS hps) override;

    void SetActive(bool active);
    void ToggleMaximized() const;

    bool m_active = false;
};

} // namespace platform
