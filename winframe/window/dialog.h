// A frame whose client is a secondary window that hosts a dialog made from a template.
#pragma once

#include "winframe/window/window.h"

class CRyDlg : public CRyWin {
public:
    MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) override;

    // A dialog id of 0 means the frame's id. The secondary flags are those of RyCreateDlg. Returns the frame, or none.
    HWND CreateFrameDlg(const SFrameSetup& setup, USHORT dialogId = 0, ULONG secondaryFlags = 0);

    // The object's copy of a template from its resource module or the program; null unless it starts with a frame.
    const DLGTEMPLATE* GetDlgTemplate(USHORT dialogId);

private:
    platform::Bytes m_template;
};
