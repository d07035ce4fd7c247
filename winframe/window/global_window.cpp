// The dispatcher and the default operations.
#include "winframe/window/global_window.h"

#include "base/trap/trap_frame.h"
#include "platform/controls/controls.h"
#include "winframe/messages.h"
#include "winframe/window/control_type.h"
#include "winframe/window/spin_object.h"

MRESULT CRyGlobWin::CRyGlobWinProc(ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("CRyGlobWin::CRyGlobWinProc", this, Window(), message, mp1, mp2);
    const USHORT low1 = SHORT1FROMMP(mp1);
    const USHORT high1 = SHORT2FROMMP(mp1);
    const USHORT low2 = SHORT1FROMMP(mp2);
    const USHORT high2 = SHORT2FROMMP(mp2);

    switch (message) {
    case WM_INITDLG: return InitDlg(HWNDFROMMP(mp1));
    case WM_CREATE: return Create(PointerFromMp<const CREATESTRUCT>(mp2));
    case WM_COMMAND: Command(low1, low2, high2 != 0); return 0;
    case WM_CONTROLPOINTER: return ControlPointer(low1, static_cast<HPOINTER>(mp2));
    case WM_CHAR: return Char(low1, CHAR3FROMMP(mp1), CHAR4FROMMP(mp1), low2, high2);
    case WM_CONTROL: return RouteControl(low1, high1, mp2);
    case WM_DRAWITEM: return DrawItem(low1, mp2);
    case WM_MEASUREITEM: return MeasureItem(low1, mp2);
    case WM_INITMENU: InitMenu(low1, HWNDFROMMP(mp2)); return 0;
    case WM_MENUEND: MenuEnd(low1, HWNDFROMMP(mp2)); return 0;
    case WM_CONTEXTMENU: return ContextMenu(mp1, mp2);
    case WM_PRESPARAMCHANGED: PPChanged(mp1, mp2); return 0;
    case WM_TIMER: Timer(static_cast<ULONG>(mp1)); return 0;
    case DM_RENDERPREPARE: return RenderPrepare(mp1);
    case DM_RENDERCOMPLETE: RenderComplete(mp1, low2); return 0;
    case DM_RENDER: return Render(mp1);
    case DM_ENDCONVERSATION: EndConversation(mp1); return 0;
    case DM_DRAGLEAVE: DragLeave(mp1); return 0;
    case RYM_LAYOUTRATIO: LayoutQueryRatio(*PointerFromMp<SLayoutRatios>(mp1), low2, high2); return 0;
    case RYM_LAYOUTCONTROL: RouteLayout(*PointerFromMp<SWP>(mp1), low2, high2); return 0;
    case WM_SIZE: Size(low1, high1, low2, high2); return 0;
    case WM_SAVEAPPLICATION: SaveApplication(); return 0;
    case WM_DESTROY: Destroy(); return 0;
    default: return Default(message, mp1, mp2);
    }
}

LONG CRyGlobWin::QueryControlType(HWND parent, USHORT id)
{
    return RyQueryControlType(WinWindowFromID(parent, id));
}

MRESULT CRyGlobWin::RouteControl(USHORT id, USHORT code, MPARAM mp2)
{
    switch (QueryControlType(Window(), id)) {
    case kControlOvList: return CtrlOvList(id, code, mp2);
    case kControlContainer: return CtrlContainer(id, code, mp2);
    case kControlComboBox: CtrlComboBox(id, code, mp2); return 0;
    case kControlButton: CtrlButton(id, code, mp2); return 0;
    case kControlEntryField: return CtrlEntryField(id, code, mp2);
    case kControlListBox: CtrlListBox(id, code, mp2); return 0;
    case kControlSpinButton: CtrlSpinButton(id, code, mp2); return 0;
    case kControlNotebook: return CtrlNotebook(id, code, mp2);
    case kControlSlider: CtrlSlider(id, code, mp2); return 0;
    case kControlMle: return CtrlMLE(id, code, mp2);
    case kControlValueSet: CtrlValueSet(id, code, mp2); return 0;
    default: return Control(id, code, mp2);
    }
}

void CRyGlobWin::RouteLayout(SWP& position, USHORT id, USHORT flags)
{
    if (QueryControlType(Window(), id) == kControlSpinButton)
        LayoutSpinButton(position, id);
    LayoutControl(position, id, flags);
}

MRESULT CRyGlobWin::InitDlg(HWND)
{
    return !WinIsWindowVisible(Window());
}

MRESULT CRyGlobWin::Create(const CREATESTRUCT* creation)
{
    return Default(WM_CREATE, 0, MPFROMP(creation));
}

void CRyGlobWin::Command(USHORT id, USHORT source, bool byPointer)
{
    Default(WM_COMMAND, id, MPFROM2SHORT(source, byPointer));
}

HPOINTER CRyGlobWin::ControlPointer(USHORT, HPOINTER offered)
{
    return WinIsWindowEnabled(Window()) ? offered : WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, false);
}

MRESULT CRyGlobWin::Char(USHORT flags, UCHAR repeatCount, UCHAR scanCode, USHORT character, USHORT virtualKey)
{
    return Default(WM_CHAR, MPFROMSH2CH(flags, repeatCount, scanCode), MPFROM2SHORT(character, virtualKey));
}

MRESULT CRyGlobWin::Control(USHORT id, USHORT code, MPARAM mp2)
{
    return Default(WM_CONTROL, MPFROM2SHORT(id, code), mp2);
}

MRESULT CRyGlobWin::DrawItem(USHORT id, MPARAM mp2)
{
    return Default(WM_DRAWITEM, id, mp2);
}

MRESULT CRyGlobWin::MeasureItem(USHORT id, MPARAM mp2)
{
    return Default(WM_MEASUREITEM, id, mp2);
}

void CRyGlobWin::InitMenu(USHORT menuId, HWND menu)
{
    Default(WM_INITMENU, menuId, menu);
}

void CRyGlobWin::MenuEnd(USHORT menuId, HWND menu)
{
    Default(WM_MENUEND, menuId, menu);
}

MRESULT CRyGlobWin::ContextMenu(MPARAM mp1, MPARAM mp2)
{
    return Default(WM_CONTEXTMENU, mp1, mp2);
}

void CRyGlobWin::PPChanged(MPARAM mp1, MPARAM mp2)
{
    Default(WM_PRESPARAMCHANGED, mp1, mp2);
}

void CRyGlobWin::Timer(ULONG id)
{
    Default(WM_TIMER, id, 0);
}

MRESULT CRyGlobWin::RenderPrepare(MPARAM transfer)
{
    return Default(DM_RENDERPREPARE, transfer, 0);
}

void CRyGlobWin::RenderComplete(MPARAM transfer, USHORT flags)
{
    Default(DM_RENDERCOMPLETE, transfer, flags);
}

MRESULT CRyGlobWin::Render(MPARAM transfer)
{
    return Default(DM_RENDER, transfer, 0);
}

void CRyGlobWin::EndConversation(MPARAM item)
{
    Default(DM_ENDCONVERSATION, item, 0);
}

void CRyGlobWin::DragLeave(MPARAM dragInfo)
{
    Default(DM_DRAGLEAVE, dragInfo, 0);
}

void CRyGlobWin::CtrlSpinButton(USHORT id, USHORT code, MPARAM mp2)
{
    CRyTrapFrame frame("CRyGlobWin::CtrlSpinButton");
    const bool changesValue = code == SPBN_UPARROW || code == SPBN_DOWNARROW || code == SPBN_CHANGE;
    if (CRySpinObject* spin = changesValue ? CRySpinObject::Of(HWNDFROMMP(mp2)) : nullptr)
        spin->Ctrl(id, code, mp2);
    else
        Control(id, code, mp2);
}

void CRyGlobWin::LayoutSpinButton(SWP& position, USHORT id)
{
    const HWND spinButton = WinWindowFromID(Window(), id);
    if (CRySpinObject* spin = CRySpinObject::Of(spinButton))
        spin->AdjustPos(position, id, spinButton);
}

void CRyGlobWin::LayoutQueryRatio(SLayoutRatios& ratios, USHORT id, USHORT flags)
{
    Default(RYM_LAYOUTRATIO, MPFROMP(&ratios), MPFROM2SHORT(id, flags));
}

void CRyGlobWin::LayoutControl(SWP& position, USHORT id, USHORT flags)
{
    Default(RYM_LAYOUTCONTROL, MPFROMP(&position), MPFROM2SHORT(id, flags));
}

void CRyGlobWin::Size(USHORT oldWidth, USHORT oldHeight, USHORT newWidth, USHORT newHeight)
{
    Default(WM_SIZE, MPFROM2SHORT(oldWidth, oldHeight), MPFROM2SHORT(newWidth, newHeight));
}

void CRyGlobWin::SaveApplication()
{
    Default(WM_SAVEAPPLICATION, 0, 0);
}

void CRyGlobWin::Destroy()
{
    Default(WM_DESTROY, 0, 0);
}
