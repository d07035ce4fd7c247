// The root of every window class: one virtual operation for each kind of message, and the dispatcher that calls them.
#pragma once

#include "platform/graphics/gpi.h"
#include "platform/window/win.h"
#include "winframe/secondary/layout_rules.h"

#include <atomic>

// A window class overrides these operations and never writes a window procedure. Unless noted, an operation's default
// hands its message to Default; the messages of those that return nothing are answered with 0.
class CRyGlobWin {
public:
    CRyGlobWin(const CRyGlobWin&) = delete;
    CRyGlobWin& operator=(const CRyGlobWin&) = delete;

    virtual ~CRyGlobWin() = default;
    virtual void RyFreeWinDat() { }

    // Non-zero keeps the system from setting the focus; by default so for a dialog that is not visible.
    virtual MRESULT InitDlg(HWND focus);
    virtual MRESULT Create(const CREATESTRUCT* creation);
    virtual void Command(USHORT id, USHORT source, bool byPointer);
    virtual HPOINTER ControlPointer(USHORT id, HPOINTER offered);
    virtual MRESULT Char(USHORT flags, UCHAR repeatCount, UCHAR scanCode, USHORT character, USHORT virtualKey);
    virtual MRESULT Control(USHORT id, USHORT code, MPARAM mp2);
    virtual MRESULT DrawItem(USHORT id, MPARAM mp2);
    virtual MRESULT MeasureItem(USHORT id, MPARAM mp2);
    virtual void InitMenu(USHORT menuId, HWND menu);
    virtual void MenuEnd(USHORT menuId, HWND menu);
    virtual MRESULT ContextMenu(MPARAM mp1, MPARAM mp2);
    virtual void PPChanged(MPARAM mp1, MPARAM mp2);
    virtual void Timer(ULONG id);
    virtual MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) = 0;

    virtual MRESULT RenderPrepare(MPARAM transfer);
    virtual void RenderComplete(MPARAM transfer, USHORT flags);
    virtual MRESULT Render(MPARAM transfer);
    virtual void EndConversation(MPARAM item);
    virtual void DragLeave(MPARAM dragInfo);

    // WM_CONTROL by the type of the control that sent it. They default to Control.
    virtual MRESULT CtrlOvList(USHORT id, USHORT code, MPARAM mp2) { return Control(id, code, mp2); }
    virtual MRESULT CtrlContainer(USHORT id, USHORT code, MPARAM mp2) { return Control(id, code, mp2); }
    virtual void CtrlComboBox(USHORT id, USHORT code, MPARAM mp2) { Control(id, code, mp2); }
    virtual void CtrlButton(USHORT id, USHORT code, MPARAM mp2) { Control(id, code, mp2); }
    virtual MRESULT CtrlEntryField(USHORT id, USHORT code, MPARAM mp2) { return Control(id, code, mp2); }
    virtual void CtrlListBox(USHORT id, USHORT code, MPARAM mp2) { Control(id, code, mp2); }
    virtual void CtrlSpinButton(USHORT id, USHORT code, MPARAM mp2);
    virtual MRESULT CtrlNotebook(USHORT id, USHORT code, MPARAM mp2) { return Control(id, code, mp2); }
    virtual void CtrlSlider(USHORT id, USHORT code, MPARAM mp2) { Control(id, code, mp2); }
    virtual MRESULT CtrlMLE(USHORT id, USHORT code, MPARAM mp2) { return Control(id, code, mp2); }
    virtual void CtrlValueSet(USHORT id, USHORT code, MPARAM mp2) { Control(id, code, mp2); }

    // The layout engine's questions; the dialog may change what it is shown.
    virtual void LayoutSpinButton(SWP& position, USHORT id);
    virtual void LayoutQueryRatio(SLayoutRatios& ratios, USHORT id, USHORT flags);
    virtual void LayoutControl(SWP& position, USHORT id, USHORT flags);

    virtual void Size(USHORT oldWidth, USHORT oldHeight, USHORT newWidth, USHORT newHeight);
    virtual void SaveApplication();
    virtual void Destroy();

    // Returns whether it changed the text. By default it removes the first character that is no digit.
    virtual bool FilterItemText(USHORT id, char* text);
    // Reads a control's text, filters it and writes back a change. Returns the length before filtering.
    virtual ULONG QueryItemText(USHORT id, char* buffer, ULONG size);

    // Offers the placement of a new frame. Return true after changing it.
    virtual bool CreateWndSize(bool /*stored*/, SWP& /*placement*/) { return false; }
    // The reason is kCloseFromSystem or 0. Non-zero refuses the close.
    virtual ULONG PreClose(ULONG /*reason*/) { return 0; }

    MRESULT CRyGlobWinProc(ULONG message, MPARAM mp1, MPARAM mp2);

    // The client of a CRyWin, the dialog of a CRyDlg or of a notebook page.
    HWND Window() const { return m_window; }
    void SetWindow(HWND window) { m_window = window; }

    // One of the kControl... types.
    static LONG QueryControlType(HWND parent, USHORT id);

    // Limits an entry field to what fits a buffer of that size.
    void SetTextLimit(USHORT id, ULONG size);

    // List boxes and combo boxes.
    UWORD QuerySelectHandle(USHORT id, LONG start);
    void Unselect(USHORT id);
    bool SelectHandleItem(USHORT id, UWORD handle);
    // The texts end with an empty one. Without handles, an item's handle is its position among the texts.
    void FillList(USHORT id, const char* const* texts, const UWORD* handles = nullptr);

protected:
    CRyGlobWin() = default;

private:
    MRESULT RouteControl(USHORT id, USHORT code, MPARAM mp2);
    void RouteLayout(SWP& position, USHORT id, USHORT flags);

    // Atomic: other threads ask for it to address their messages, also while the frame is rebuilt.
    std::atomic<HWND> m_window = NULLHANDLE;
};
