// The class behind WC_SCROLLBAR.
#pragma once

#include "platform/controls/internal/control.h"
#include "platform/controls/internal/mouse_hold.h"
#include "platform/controls/scroll_bar.h"

namespace platform {

class ScrollBarControl : public Control {
public:
    using Control::Control;

private:
    // A stretch of the bar, in pixels from its top or left end.
    struct Span {
        LONG start = 0;
        LONG end = 0;
    };

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    void Paint(HPS hps) override;
    bool Key(const KeyEvent& key) override;

    void SetRange(SHORT position, SHORT first, SHORT last);
    void SetPosition(LONG position);
    void SetThumbSize(USHORT visible, USHORT total);
    void Send(USHORT command) const;

    void Press(POINTL point);
    void Follow(POINTL point);
    void Repeat();
    void Release();

    // The parts are named by the command that a press on them sends.
    bool CanScroll() const { return m_last > m_first && IsEnabled(); }
    LONG Length() const;
    LONG Thickness() const;
    LONG Offset(POINTL point) const;
    Span Track() const;
    Span Thumb() const;
    RECTL PartRect(USHORT part) const;
    USHORT PartAt(POINTL point) const;
    bool IsPressed(USHORT part) const { return m_heldPart == part && PartAt(m_pointer) == part; }

    LONG m_first = 0;
    LONG m_last = 0;
    LONG m_position = 0;
    LONG m_visible = 0;
    LONG m_total = 0;

    MouseHold m_hold{Window()};
    USHORT m_heldPart = 0;
    POINTL m_pointer;
    LONG m_grip = 0; // where the thumb was taken, from its start
};

} // namespace platform
