// A window whose contents scroll: its two scroll bars, its font's size and its colours. It knows pixels only; rows and
// columns are the business of the derived class. Window thread only.
#pragma once

#include "ovlist/layout/metrics.h"
#include "platform/window/win.h"

class CScroll {
public:
    CScroll(HWND window, const CREATESTRUCT& creation);
    virtual ~CScroll() = default;
    CScroll(const CScroll&) = delete;
    CScroll& operator=(const CScroll&) = delete;

    virtual MRESULT WndProc(ULONG message, MPARAM mp1, MPARAM mp2);

    // Decides which bars are shown and lays them out.
    void TestScroll();

    void HScroll(LONG delta);
    void VScroll(LONG delta);
    LONG QueryVScroll(LONG delta) const;

protected:
    static constexpr ULONG kHorizontalBar = 1;
    static constexpr ULONG kVerticalBar = 2;

    // The distance is how far the pixels move: to the right, or up.
    virtual void HBeginScroll(LONG) { }
    virtual void HEndScroll(LONG) { }
    virtual void VBeginScroll(LONG) { }
    virtual void VEndScroll(LONG) { }
    virtual ULONG QueryVScrollType() const { return m_style & OVLS_VSCROLLMASK; }
    virtual ULONG QueryHScrollType() const { return m_style & OVLS_HSCROLLMASK; }
    virtual void HScrollShowed(bool) { }
    virtual void VScrollShowed(bool) { }
    virtual MRESULT Notify(USHORT, MPARAM) { return 0; }
    virtual LONG QueryHScrollStep() const { return m_charSize.cx; }
    virtual LONG QueryVScrollStep() const { return 1; }
    virtual void PPChanged(ULONG id);
    virtual void StyleChanged();
    virtual void FontChanged() { }
    // Narrows the parts of the window that move, and the pages, to what is not fixed.
    virtual void DataRectChanged(RECTL&, RECTL&, LONG&, LONG&) { }
    virtual void Size() { }

    void ShowScroll(ULONG bars);
    void SetScrollbars();

    // Returns whether the size of a character has changed.
    bool MeasureFont();
    void UpdateColor(LONG& color, ULONG id, LONG systemColor);

    void SetDataSize(SIZEL size);
    SIZEL DataSize() const { return {m_horizontal.data, m_vertical.data}; }
    SIZEL PageSize() const { return {m_horizontal.page, m_vertical.page}; }
    const ovlist::Viewport& View() const { return m_viewport; }
    RECTL WindowRect() const { return RECTL::At({}, m_size); }
    RECTL CornerBetweenBars() const;
    void InvalidateAll() const { WinInvalidateRect(m_window, nullptr, false); }

    const HWND m_window;
    LONG m_background = 0;
    LONG m_foreground = 0;
    SIZEL m_charSize;
    LONG m_inset = 0;   // the width of a frame around everything
    USHORT m_cause = 0; // OVLR_*, for the notification of a bar

private:
    struct Axis {
        HWND bar = NULLHANDLE;
        USHORT id = 0;
        LONG thickness = 0;
        bool shown = false;
        LONG data = 0;
        LONG visible = 0;
        LONG page = 0;
        RECTL area; // what scrolling moves

        LONG Maximum() const { return data - visible; }
        LONG Scale() const;
        LONG Target(LONG position, LONG delta) const;
        void ShowPosition(LONG position) const;
    };

    Axis CreateBar(USHORT id, ULONG style, LONG thickness) const;
    void SetScrollSize();
    void MoveHorizontally(LONG position);
    void MoveVertically(LONG position);
    void MovePixels(const RECTL& area, POINTL by) const;
    void OnHorizontalBar(USHORT command, SHORT slider);
    void OnVerticalBar(USHORT command, SHORT slider);

    SIZEL m_size;
    ULONG m_style;
    ovlist::Viewport m_viewport;
    Axis m_horizontal;
    Axis m_vertical;
};
