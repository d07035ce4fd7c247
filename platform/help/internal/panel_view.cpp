/*
 * Draws one panel from a layout that is made anew whenever the panel or the size of the window
 * changes. Scrolling changes only an offset into that layout: keys and scroll bar commands all end
 * in ScrollTo, which limits the offset, updates the scroll bar and asks for a repaint.
 */
#include "platform/help/internal/panel_view.h"

#include "platform/controls/controls.h"
#include "platform/controls/internal/windows.h"

#include <limits>

namespace platform {

namespace {

constexpr LONG kLineStep = 17;
// Scroll bar messages carry their positions in 16 bits, so a panel's height is limited to what a
// SHORT can hold.
constexpr LONG kMaxScrollRange = std::numeric_limits<SHORT>::max();

std::string PlainTextOf(const HelpPanel& panel)
{
    // Each paragraph starts a new line, and a tab parts a term from its meaning, as in "F1", tab,
    // "Help".
    std::string text = panel.title;
    for (const HelpParagraph& paragraph : panel.paragraphs)
        text += "\n" + paragraph.term + (paragraph.term.empty() ? "" : "\t") + paragraph.text;
    return text;
}

} // namespace

void PanelView::SetPanel(HelpPanel panel)
{
    m_panel = std::move(panel);
    m_offset = 0;
    WinSetWindowText(Window(), PlainTextOf(m_panel).c_str());
    // The size is the same, but the new panel needs a layout, and the scroll bar a new range.
    Resized();
}

bool PanelView::Create(const void*, const CREATESTRUCT&)
{
    m_scrollBar = WinCreateWindow(Window(), WC_SCROLLBAR, "", WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, Window(), HWND_TOP,
        FID_VERTSCROLL, nullptr, nullptr);
    return m_scrollBar != NULLHANDLE;
}

MRESULT PanelView::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_VSCROLL: Scroll(SHORT2FROMMP(mp2), static_cast<SHORT>(SHORT1FROMMP(mp2))); return 0;
    case WM_BUTTON1DOWN: TakeFocus(); return true;
    default: return Control::Handle(message, mp1, mp2);
    }
}

// The area inside the bevel, without the strip on the right that the scroll bar takes.
RECTL PanelView::Page() const
{
    RECTL page = Bounds().Inflated(-painter::kBevelWidth, -painter::kBevelWidth);
    page.xRight -= WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    return page;
}

void PanelView::Resized()
{
    const RECTL page = Page();
    PlaceWindow(m_scrollBar, {page.xRight, page.yBottom, Bounds().xRight - painter::kBevelWidth, page.yTop});

    const HPS hps = WinGetPS(Window());
    m_layout = LayOutPanel(hps, m_panel, page.Width());
    WinReleasePS(hps);
    m_layout.height = std::min(m_layout.height, kMaxScrollRange);
    // Wider lines make a shorter panel, so the old offset may now lie past the end and has to be
    // limited again.
    ScrollTo(m_offset);
}

void PanelView::Paint(HPS hps)
{
    const RECTL page = Page();
    painter::Fill(hps, painter::DrawBevel(hps, Bounds(), painter::Bevel::Sunken), StandardColor(SYSCLR_WINDOW));
    if (HasFocus())
        painter::FocusOutline(hps, page.Inflated(-1, -1), painter::kShadow);

    const RECTL inside = page.Inflated(-painter::kBevelWidth, -painter::kBevelWidth);
    // Lines that are partly scrolled out must not run over the bevel or the focus outline.
    GpiIntersectClipRectangle(hps, &inside);
    for (const PlacedText& placed : m_layout.texts) {
        // The layout counts y downwards, the window upwards. With the page's top at 300, a line at
        // y 50 and an offset of 17, the text starts at 267.
        RECTL area{page.xLeft + placed.x, page.yBottom, page.xRight, page.yTop - placed.y + m_offset};
        SetSpaceFont(hps, placed.font);
        WinDrawText(hps, -1, placed.text.c_str(), &area, placed.color, CLR_DEFAULT, DT_LEFT | DT_TOP);
    }
}

bool PanelView::Key(const KeyEvent& key)
{
    if (!key.IsDown())
        return false;
    switch (key.virtualKey) {
    case VK_UP: Scroll(SB_LINEUP); return true;
    case VK_DOWN: Scroll(SB_LINEDOWN); return true;
    case VK_PAGEUP: Scroll(SB_PAGEUP); return true;
    case VK_PAGEDOWN: Scroll(SB_PAGEDOWN); return true;
    case VK_HOME: ScrollTo(0); return true;
    // The height lies past the last valid offset; ScrollTo cuts it back.
    case VK_END: ScrollTo(m_layout.height); return true;
    default: return false;
    }
}

void PanelView::Scroll(USHORT command, SHORT slider)
{
    // A page step leaves one line step of the old page in view: a page of 200 moves by 183. A very
    // low page still moves by 17.
    const LONG pageStep = std::max(kLineStep, Page().Height() - kLineStep);
    switch (command) {
    case SB_LINEUP: return ScrollTo(m_offset - kLineStep);
    case SB_LINEDOWN: return ScrollTo(m_offset + kLineStep);
    case SB_PAGEUP: return ScrollTo(m_offset - pageStep);
    case SB_PAGEDOWN: return ScrollTo(m_offset + pageStep);
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION: return ScrollTo(slider);
    }
}

void PanelView::ScrollTo(LONG offset)
{
    // A panel of 500 on a page of 200 can scroll by up to 300. If the panel fits, all of it is
    // visible and the range is 0; a page too small to have a height counts as 0.
    const LONG visible = std::clamp(Page().Height(), 0, m_layout.height);
    const LONG last = m_layout.height - visible;
    m_offset = std::clamp(offset, 0, last);
    WinSendMsg(m_scrollBar, SBM_SETSCROLLBAR, m_offset, MPFROM2SHORT(0, last));
    WinSendMsg(m_scrollBar, SBM_SETTHUMBSIZE, MPFROM2SHORT(visible, m_layout.height), 0);
    Invalidate();
}

} // namespace platform
