#include "winframe/window/dialog.h"

#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "winframe/error/error_box.h"
#include "winframe/window/control_type.h"

namespace {

platform::ByteView FindTemplate(HMODULE module, USHORT id)
{
    const platform::ByteView own = platform::FindResource(module, RT_DIALOG, id);
    return own.empty() ? platform::FindResource(NULLHANDLE, RT_DIALOG, id) : own;
}

} // namespace

MRESULT CRyDlg::Default(ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("CRyDlg::Default", this, Window(), message, mp1, mp2);
    return WinDefDlgProc(Window(), message, mp1, mp2);
}

HWND CRyDlg::CreateFrameDlg(const SFrameSetup& setup, USHORT dialogId, ULONG secondaryFlags)
{
    CRyTrapFrame frame("CRyDlg::CreateFrameDlg");
    if (dialogId == 0)
        dialogId = setup.frameId;

    // The template comes first, so that without one no empty frame is left and a frame that exists stays.
    const DLGTEMPLATE* dialog = GetDlgTemplate(dialogId);
    if (!dialog) {
        const std::string text = RyFormat(
            "Die Resource \"%u\" konnte nicht geladen werden.\n%s", dialogId, CRyPMError(AnchorBlock()).Text().c_str());
        RyErrorBox(Frame(), text.c_str(), ProfileApplication().c_str(), 0, MB_ERROR | MB_CANCEL);
        return NULLHANDLE;
    }

    if (!CreateFrame(setup))
        return NULLHANDLE;
    InitFrameDlg(setup, dialog, dialogId, secondaryFlags);
    SetTitle();
    return Frame();
}

const DLGTEMPLATE* CRyDlg::GetDlgTemplate(USHORT dialogId)
{
    CRyTrapFrame frame("CRyWin::GetDlgTemplate");
    const platform::ByteView resource = FindTemplate(ResourceModule(), dialogId);
    if (resource.size() < sizeof(DLGTEMPLATE))
        return nullptr;

    m_template.assign(resource.begin(), resource.end());
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(m_template.data());
    DLGTITEM& first = dialog->adlgti[0];
    if (first.cchClassName != 0 || first.offClassName != kControlFrame)
        return nullptr;
    first.flStyle = (first.flStyle & ~WS_SAVEBITS) | WS_CLIPCHILDREN;
    return dialog;
}
