#include "winframe/spin/spin_pair.h"

#include "winframe/spin/spin.h"
#include "winframe/window/window_tree.h"

void CSpinPair::Bind(HWND first, HWND second)
{
    m_first = Describe(first);
    m_second = Describe(second);
    m_visible = true;
    WinSendMsg(first, SPBM_SETMASTER, MPFROMHWND(second), 0);
}

void CSpinPair::SetOnOff(bool visible)
{
    if (!IsBound() || visible == m_visible)
        return;
    m_visible = visible;
    if (!visible && WinQueryFocus(HWND_DESKTOP) == m_first.button)
        WinSetFocus(HWND_DESKTOP, m_second.button);
    WinShowWindow(m_first.button, visible);
    if (m_companion)
        WinShowWindow(m_companion, visible);
    RyPlace(m_second.button, SecondPlace());
}

void CSpinPair::AdjustPos(SWP& position, USHORT id)
{
    if (!IsBound())
        return;
    (IsFirst(id) ? m_first : m_second).place = position.Rect();
    if (IsFirst(id))
        return;
    position.x = SecondPlace().xLeft;
    position.cx = SecondPlace().Width();
}

CSpinPair::SHalf CSpinPair::Describe(HWND button)
{
    const USHORT id = RyWindowId(button);
    return {button, RyQueryEntryWindow(button, id), id, RyPosition(button).Rect()};
}

RECTL CSpinPair::SecondPlace() const
{
    RECTL place = m_second.place;
    if (!m_visible)
        place.xLeft = m_first.place.xLeft;
    return place;
}
