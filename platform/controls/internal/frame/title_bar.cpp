/*
 * Draws a frame's title in active or inactive colours and passes mouse actions on to the owner
 * window. Pressing button 1 sends the owner a request to track a move; a double click posts it a
 * command to maximise or restore. TBM_SETHILITE sets m_active, which selects the colours in Paint.
 */
#include "platform/controls/internal/frame/title_bar.h"

#include "platform/controls/frame.h"
#include "platform/controls/internal/frame/frame_painter.h"
#include "platform/controls/internal/windows.h"

namespace platform {

MRESULT TitleBar::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case TBM_SETHILITE: SetActive(SHORT1FROMMP(mp1)); return true;
    case WM_BUTTON1DOWN: return WinSendMsg(Owner(), WM_TRACKFRAME, TF_MOVE, 0);
    case WM_BUTTON1DBLCLK: ToggleMaximized(); return true;
    case WM_QUERYDLGCODE: return DLGC_STATIC;
    default: return Control::Handle(message, mp1, mp2);
    }
}

bool TitleBar::Create(const void*, const CREATESTRUCT&)
{
    static constexpr char kFont[] = "9.Helv.Bold";
    // sizeof counts the closing zero as part of the value.
    return WinSetPresParam(Window(), PP_FONTNAMESIZE, sizeof kFont, kFont);
}

void TitleBar::Paint(HPS hps)
{
    painter::Rgb foreground = m_active ? Color(PP_ACTIVETEXTFGNDCOLOR, SYSCLR_ACTIVETITLETEXT)
                                       : Color(PP_INACTIVETEXTFGNDCOLOR, SYSCLR_INACTIVETITLETEXT);
    painter::Rgb background =
        m_active ? Color(PP_ACTIVECOLOR, SYSCLR_ACTIVETITLE) : Color(PP_INACTIVECOLOR, SYSCLR_INACTIVETITLE);
    painter::TitleBar(hps, Bounds(), Text(), foreground, background);
}

void TitleBar::SetActive(bool active)
{
    // Setting the same state again causes no repaint.
    if (active == m_active)
        return;
    m_active = active;
    Invalidate();
}

void TitleBar::ToggleMaximized() const
{
    USHORT command = HasWindowStyle(Owner(), WS_MAXIMIZED) ? SC_RESTORE : SC_MAXIMIZE;
    // Posted, so the double click is done with before the owner acts on the command.
    WinPostMsg(Owner(), WM_SYSCOMMAND, command, MPFROM2SHORT(CMDSRC_OTHER, true));
}

} // namespace platform
