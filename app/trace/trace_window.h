// The window that collects the driver's trace lines and whatever the process writes to standard output and error.
#pragma once

#include "app/support/list_view.h"
#include "app/support/mailbox.h"
#include "app/trace/trace_lines.h"
#include "base/console/redirect.h"
#include "winframe/winframe.h"

class CMain;

class CTrace : public CRyDlg, public CRedirect {
public:
    // The slot is the owner's pointer to this window, which is cleared when the window goes.
    CTrace(CMain& owner, CTrace*& ownerSlot);
    ~CTrace() override;

    // Creates the frame and takes over standard output.
    void Open();

    // From any thread; never waits for the window. The lines appear with the window thread's next messages.
    void Print(std::string_view text);

    const CTraceLines& Lines() const { return m_lines; }

    MRESULT InitDlg(HWND focus) override;
    void Command(USHORT id, USHORT source, bool byPointer) override;
    MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) override;
    void CtrlButton(USHORT id, USHORT code, MPARAM mp2) override;
    bool CreateWndSize(bool stored, SWP& placement) override;
    // The trace window's controls explain themselves; they get no bubbles.
    void QueryBubbleText(USHORT /*controlId*/, USHORT /*parentId*/, char* /*text*/) override { }

    void Output(char* text) override { Print(text); }

private:
    CListView List() const;
    void ReportLockFailure(APIRET rc);
    void TakeArrivals();
    void ShowLinesFrom(std::size_t first);
    void WidenForLinesFrom(std::size_t first);
    void ApplySelectionMode();
    void Clear();
    void CopySelection() const;

    CMain& m_owner;
    CTrace*& m_ownerSlot;
    bool m_open = false;
    CTraceLines m_lines; // only for the window thread

    HMTX m_mutex = NULLHANDLE;
    std::vector<std::string> m_arrivals; // under the mutex; while there are any, a task is on its way to take them
    CMailbox m_mailbox;
};
