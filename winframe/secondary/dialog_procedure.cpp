// What a secondary window does around its dialog's own procedure.
#include "base/trap/trap_frame.h"
#include "winframe/messages.h"
#include "winframe/secondary/secondary_procedures.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

MRESULT SecClientSubProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    // The shared pointer keeps the record alive until the message is done, even if the dialog's
    // procedure closes the window.
    const std::shared_ptr<CRySecWin> record = RyHoldSecWin(RyParent(dialog));
    CRyTrapFrame frame("SecSubDlgProc", record.get(), dialog, message, mp1, mp2);
    return record ? record->SecSubDlgProc(dialog, message, mp1, mp2) : 0;
}

MRESULT CRySecWin::SecSubDlgProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_INITDLG: return InitDialog(dialog, mp1, mp2);
    case WM_DESTROY: return DestroyDialog(dialog);
    // Breaks instead of returning, so the dialog's own procedure sees the change as well. The
    // cases that return either call that procedure themselves or keep the message from it.
    case WM_PRESPARAMCHANGED: RelayPresParam(static_cast<ULONG>(mp1), dialog); break;
    case HM_ERROR: RyHmErr(dialog, static_cast<ULONG>(mp1)); return 0;
    case kSecSetFocus: RyPassFocus(dialog, HWNDFROMMP(mp1)); return 0;
    case kSecFirstFocus: RememberFirstFocus(HWNDFROMMP(mp1)); return 0;
    case kSecRevealFocus: RevealFocus(); return 0;
    case kSecScrollBy: return ScrollBy(mp1, mp2);
    case RYM_COMBOLIST: RyFitComboBox(HWNDFROMMP(mp1), mp2 != 0); return 0;
    }
    const MRESULT result = m_setup.procedure(dialog, message, mp1, mp2);
    FollowUp(dialog, message, mp1, mp2);
    return result;
}

void CRySecWin::FollowUp(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    const bool gained = SHORT1FROMMP(mp2) != 0;
    if (message == WM_SETFOCUS && gained)
        WinPostMsg(dialog, kSecSetFocus, m_focus, 0);
    else if (message == WM_FOCUSCHANGE && gained && WinQueryFocus(HWND_DESKTOP) != dialog)
        m_focus = WinQueryFocus(HWND_DESKTOP);
    else if (message == WM_SYSCOMMAND)
        WinPostMsg(m_topFrame, message, mp1, mp2);
    // Every key is looked up as an accelerator before it is delivered, so this comes after it has moved the focus.
    else if (message == WM_QUERYACCELTABLE && Scrolls())
        WinPostMsg(dialog, kSecRevealFocus, 0, 0);
}

MRESULT CRySecWin::InitDialog(HWND dialog, MPARAM mp1, MPARAM mp2)
{
    m_dialog = dialog;
    if (m_ownerObject) {
        // With creation data in mp2 the window pointer is left alone.
        if (!mp2)
            RySetWindowPtr(dialog, m_ownerObject.Get());
        // The first dialog becomes the owner object's window. A later one leaves it, and
        // DestroyDialog resets it only for the dialog that holds it.
        if (!m_ownerObject->Window())
            m_ownerObject->SetWindow(dialog);
        m_ownerObject->ShowHelpButtons();
    }
    // Handled after the dialog's procedure has run. If a control has been remembered by then,
    // RememberFirstFocus keeps that one.
    WinPostMsg(dialog, kSecFirstFocus, mp1, 0);

    m_state.initialising = true;
    const MRESULT result = m_setup.procedure(dialog, WM_INITDLG, mp1, mp2);
    // The state outlasts WM_INITDLG only if keepInitialising is set, and then lasts until
    // KeepInitialising(false).
    m_state.initialising &= m_state.keepInitialising;
    return result;
}

MRESULT CRySecWin::DestroyDialog(HWND dialog)
{
    m_state.closing = true;
    // The threads are ended before the dialog's procedure tears down what they may be using.
    if (m_ownerObject)
        RyEndWindowThreads(*m_ownerObject, dialog);
    const MRESULT result = m_setup.procedure(dialog, WM_DESTROY, 0, 0);

    if (m_ownerObject && m_ownerObject->Window() == dialog)
        m_ownerObject->SetWindow(NULLHANDLE);
    if (QueryWinPtr(dialog, kWinDatMagic))
        RySetWindowPtr(dialog, nullptr);
    // Cleared only after the procedure has run, which may still need the record's dialog. From
    // here on RelayPresParam does nothing.
    m_dialog = NULLHANDLE;
    m_entries.clear();
    return result;
}

void CRySecWin::RememberFirstFocus(HWND focus)
{
    if (m_focus)
        return;
    m_focus = focus;
    WinSetWindowULong(m_dialog, QWL_HWNDFOCUSSAVE, focus);
}

void CRySecWin::KeepInitialising(bool keep)
{
    m_state.keepInitialising = keep;
    // Passing true cannot start the state again once it has ended, while false ends it at once.
    m_state.initialising &= keep;
}

void RyPassFocus(HWND from, HWND to)
{
    if (to && WinQueryFocus(HWND_DESKTOP) == from)
        WinSetFocus(HWND_DESKTOP, to);
}

bool RyIfRunInitDlg(HWND dialog)
{
    const CRySecWin* record = RyQuerySecWin(dialog);
    return record && record->IsInitialising();
}

void RySetInitDlgFlag(HWND dialog, bool keep)
{
    if (CRySecWin* record = RyQuerySecWin(dialog))
        record->KeepInitialising(keep);
}

bool RyIsDlgClosing(HWND window)
{
    const CRySecWin* record = RyQuerySecWin(window);
    return record && record->IsClosing();
}

MRESULT RyFollowClientSize(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2)
{
    const HWND client = WinWindowFromID(frame, FID_CLIENT);
    // The frame's former procedure goes first, so the client follows a frame that has already
    // taken its new size or focus.
    const MRESULT result = reinterpret_cast<PFNWP>(RyQueryWindowPtr(frame))(frame, message, mp1, mp2);
    if (message == WM_SETFOCUS)
        WinSendMsg(client, message, mp1, mp2);
    // mp1 is read as an SWP only once the message is known to carry one. The client gets the
    // frame's full size, with no room left for a border.
    if (const auto* position = PointerFromMp<const SWP>(mp1); message == WM_WINDOWPOSCHANGED && position->fl & SWP_SIZE)
        WinSetWindowPos(client, NULLHANDLE, 0, 0, position->cx, position->cy, SWP_SIZE);
    return result;
}
