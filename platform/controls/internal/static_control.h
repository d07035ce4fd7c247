// The class behind WC_STATIC.
#pragma once

#include "platform/controls/internal/control.h"

namespace platform {

class StaticControl : public Control {
public:
    using Control::Control;
    ~StaticControl() override;

private:
    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    bool Create(const void* controlData, const CREATESTRUCT& creation) override;
    void Paint(HPS hps) override;

    ULONG Kind() const;
    painter::Rgb Background() const;
    void PaintText(HPS hps, const RECTL& rect, ULONG flags) const;
    void PaintGroupBox(HPS hps) const;
    void PaintIcon(HPS hps) const;

    HPOINTER m_icon = NULLHANDLE;
    HPOINTER m_loadedIcon = NULLHANDLE;
};

} // namespace platform
