// Shows one help panel, wrapped to the window's width, with a scroll bar. Its window text is what it shows.
#pragma once

#include "platform/controls/internal/control.h"
#include "platform/help/internal/panel_layout.h"

namespace platform {

class PanelView final : public Control {
public:
    static constexpr const char* kClassName = "HelpPanelView";

    using Control::Control;

    void SetPanel(HelpPanel panel);

protected:
    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    bool Create(const void* controlData, const CREATESTRUCT& creation) override;
    void Paint(HPS hps) override;
    void Resized() override;
    bool Key(const KeyEvent& key) override;

private:
    RECTL Page() const;
    void Scroll(USHORT command, SHORT slider = 0);
    void ScrollTo(LONG offset);

    HWND m_scrollBar = NULLHANDLE;
    HelpPanel m_panel;
    PanelLayout m_layout;
    LONG m_offset = 0; // how much of the panel lies above the page
};

} // namespace platform
