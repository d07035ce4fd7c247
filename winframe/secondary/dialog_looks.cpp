// A dialog's colours and fonts: in the profile, and in step with its secondary window.
#include "winframe/frame/frame_keys.h"
#include "winframe/messages.h"
#include "winframe/profile/placement.h"
#include "winframe/profile/pres_params.h"
#include "winframe/secondary/secondary_procedures.h"
#include "winframe/window/control_type.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

std::string CRySecWin::FirstLooksKey() const
{
    // RyFirstLayoutName is applied to the owner's window name here but not in LooksKey, and that
    // is what separates the two entries.
    return RyMakeWndName(RyFirstLayoutName(m_ownerObject->WindowName()), m_name);
}

std::string CRySecWin::LooksKey() const
{
    return RyMakeWndName(m_ownerObject->WindowName(), m_name);
}

void CRySecWin::LoadLooks()
{
    if (!HasProfileKeys())
        return;
    CRyWin& owner = *m_ownerObject;
    // A size of 0 means that no first looks are stored yet. The capture has to precede the
    // RySetAllPresParams below, or the user's stored looks would be recorded as the first ones.
    if (owner.QueryPrfSize(FirstLooksKey().c_str()) == 0)
        owner.WritePrfBytes(FirstLooksKey(), RyCapturePresParams(m_dialog));

    const platform::Bytes looks = owner.QueryPrfBytes(LooksKey());
    if (!looks.empty() && RySetAllPresParams(m_dialog, looks) & kPresParamsDamaged) {
        // Damaged looks are emptied under both keys, so that neither is applied again.
        owner.SetPlacementStored(false);
        owner.WritePrfBytes(FirstLooksKey(), {});
        owner.WritePrfBytes(LooksKey(), {});
    }
}

// Must run while m_dialog is still set: once DestroyDialog has cleared it, empty bytes replace the
// stored looks.
void CRySecWin::SaveLooks()
{
    if (HasProfileKeys() && m_ownerObject->IsPlacementStored())
        m_ownerObject->WritePrfBytes(LooksKey(), m_dialog ? RyCapturePresParams(m_dialog) : platform::Bytes());
}

void CRySecWin::RestoreFirstLooks()
{
    if (HasProfileKeys())
        RySetAllPresParams(m_dialog, m_ownerObject->QueryPrfBytes(FirstLooksKey()));
}

void CRySecWin::RelayPresParam(ULONG id, HWND source)
{
    if (m_state.relaying || !m_dialog)
        return;

    // Changing the other window's parameter makes that window report a change too, which would
    // come back here without end.
    m_state.relaying = true;
    BYTE value[kLongestPresParam];
    if (const ULONG size = WinQueryPresParam(source, id, 0, nullptr, sizeof value, value, QPF_NOINHERIT))
        WinSetPresParam(source == m_client ? m_dialog : m_client, id, size, value);
    else if (source == m_dialog)
        WinRemovePresParam(m_client, id);
    m_state.relaying = false;
}

MRESULT RySecChildSubProc(HWND control, ULONG message, MPARAM mp1, MPARAM mp2)
{
    // Read before the WM_DESTROY branch, which clears the window pointer that holds the previous
    // procedure.
    const auto previous = reinterpret_cast<PFNWP>(RyQueryWindowPtr(control));
    if (message == WM_DESTROY)
        RySubclassPresParamNotify(control, false);
    const MRESULT result = previous(control, message, mp1, mp2);

    if (message == WM_PRESPARAMCHANGED) {
        if (const HWND client = RyParent(RyParent(control)); RyQueryClassName(client) == kSecondaryClass)
            WinSendMsg(client, RYM_PPCHANGED, mp1, control);
    }
    return result;
}

void* RySubclassPresParamNotify(HWND control, bool on)
{
    // The window pointer holds the previous procedure and also marks the control as subclassed, so
    // a repeated call with the same value changes nothing.
    void* kept = RyQueryWindowPtr(control);
    if (on && !kept) {
        RySetWindowPtr(control, reinterpret_cast<void*>(WinSubclassWindow(control, RySecChildSubProc)));
    } else if (!on && kept) {
        WinSubclassWindow(control, reinterpret_cast<PFNWP>(kept));
        RySetWindowPtr(control, nullptr);
    }
    return RyQueryWindowPtr(control);
}
