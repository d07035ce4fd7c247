/*
 * Routes the messages of a frame and its client to the window object bound to them, and defines
 * what the frame does with commands, menus, moves, saving and destruction. The free procedures
 * find the object and hold a reference to it while it works. Client messages go to CRyGlobWinProc,
 * and frame messages to one of two member procedures, of which the dialog variant handles its
 * exceptions and leaves the rest to the general one. What neither handles goes to the procedure
 * that the frame had before it was subclassed.
 */
#include "winframe/frame/frame_procedures.h"

#include "base/trap/trap_frame.h"
#include "platform/window/system_classes.h"
#include "winframe/frame/frame_keys.h"
#include "winframe/loop/message_loop.h"
#include "winframe/messages.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

MRESULT Dispatch(HWND window, ULONG message, MPARAM mp1, MPARAM mp2, PFNWP withoutObject)
{
    // The reference keeps the object alive until the message is done, even if handling it destroys
    // the window.
    const CRyWinRef object = CRyWinRef::BoundTo(window);
    if (!object)
        return withoutObject(window, message, mp1, mp2);
    const MRESULT result = object->CRyGlobWinProc(message, mp1, mp2);
    RyWakeForWaitingClose();
    return result;
}

// The client's reference lasts until its last descendant is gone.
void BindClient(HWND client, CRyWin* object)
{
    platform::AttachClassData(client, std::make_shared<CRyWinRef>(object));
    RySetWindowPtr(client, object);
    // The object learns its window here, before CreateClient gets the handle back, so it can
    // already use it during WM_CREATE.
    object->SetWindow(client);
}

} // namespace

MRESULT RyClientWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    // Binding comes before Dispatch, so the object sees its own WM_CREATE. A window created
    // without data stays unbound and gets the default handling.
    if (message == WM_CREATE && mp1)
        BindClient(window, PointerFromMp<CRyWin>(mp1));
    return Dispatch(window, message, mp1, mp2, WinDefWindowProc);
}

MRESULT RyDlgWndProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    return Dispatch(dialog, message, mp1, mp2, WinDefDlgProc);
}

MRESULT FrameSubWndProc(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2)
{
    // Needed beyond FrameDestroyed, which releases the object's first reference: the member
    // procedure still reads m_frame.procedure after it.
    const CRyWinRef object = CRyWinRef::BoundTo(frame);
    CRyTrapFrame trapFrame("FrameSubWndProc", object.Get(), frame, message, mp1, mp2);
    // The previous procedure is stored in the object, so without one there is nothing to pass the
    // message to.
    return object ? object->FrameSubWndProc(frame, message, mp1, mp2) : 0;
}

MRESULT FrameSubDlgProc(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2)
{
    const CRyWinRef object = CRyWinRef::BoundTo(frame);
    CRyTrapFrame trapFrame("FrameSubDlgProc", object.Get(), frame, message, mp1, mp2);
    return object ? object->FrameSubDlgProc(frame, message, mp1, mp2) : 0;
}

// The standard frame hands commands and WM_SAVEAPPLICATION on to the client.
MRESULT CRyWin::FrameSubWndProc(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2)
{
    // A case that ends in break does its part first and then lets the previous procedure see the
    // message; a case that returns keeps it away or has called that procedure itself.
    switch (message) {
    case WM_COMMAND: return FrameCommand(frame, mp1, mp2);
    case WM_INITMENU: WinSendMsg(Client(), message, mp1, mp2); break;
    case WM_MENUEND: MenuEnded(mp1, HWNDFROMMP(mp2)); break;
    case WM_DRAWITEM: return DrawMItemB(mp1, *PointerFromMp<OWNERITEM>(mp2));
    case WM_MEASUREITEM: return MeasureMItem(mp1, *PointerFromMp<OWNERITEM>(mp2));
    case WM_SAVEAPPLICATION: SaveFrame(); break;
    case WM_WINDOWPOSCHANGED: return FrameMoved(frame, mp1, mp2);
    case WM_DESTROY: FrameDestroyed(frame); break;
    case HM_ERROR: RyHmErr(frame, static_cast<ULONG>(mp1)); return 0;
    case RYM_WINDOWLIST: WindowList(HWNDFROMMP(mp1), mp2 != 0); return 0;
    case RYM_DEFAULTLAYOUT: SetDefaultLayout(); return 0;
    case RYM_ENABLECLOSE: return ChangeCloseMode(static_cast<CloseMode>(mp1));
    case RYM_QUERYENABLECLOSE: return RyQueryEnableClose(frame, mp1 ? CloseQuery::DisableCount : CloseQuery::IsEnabled);
    case RYM_THREADENDED: WorkerEnded(static_cast<TID>(mp1)); return 0;
    case RYM_LAYOUTDONE: WinInvalidateRect(frame, nullptr, true); return 0;
    case RYM_LANGUAGE: return 0;
    }
    return m_frame.procedure(frame, message, mp1, mp2);
}

MRESULT CRyWin::FrameSubDlgProc(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    // Kept from the standard frame, unlike in an ordinary window's frame.
    case WM_SIZE: return 0;
    case WM_COMMAND: return DialogFrameCommand(frame, mp1, mp2);
    case WM_SYSCOMMAND:
        return IsTitleBarShown() ? m_frame.procedure(frame, message, mp1, mp2) : BareFrameCommand(frame, mp1, mp2);
    case WM_INITMENU: return DialogFrameInitMenu(frame, mp1, mp2);
    case WM_WINDOWPOSCHANGED: return DialogFrameMoved(frame, mp1, mp2);
    // The object drops the thread from its list before its window hears of it.
    case RYM_THREADENDED: WorkerEnded(static_cast<TID>(mp1)); return WinSendMsg(Window(), message, mp1, mp2);
    // These two bypass FrameSubWndProc, which would report the help error itself and swallow the
    // language message.
    case HM_ERROR:
    case RYM_LANGUAGE: return m_frame.procedure(frame, message, mp1, mp2);
    default: return FrameSubWndProc(frame, message, mp1, mp2);
    }
}

bool CRyWin::ToggleSwitch(USHORT command)
{
    switch (command) {
    // The complement turns the switch over, and kFlagOn as the second argument names the one bit
    // that is meant.
    case kCommandWindowTop: WindowTop(~m_topFlags, kFlagOn); return true;
    case kCommandBubbleHelp: Bubble(~m_bubbleFlags, kFlagOn); return true;
    default: return false;
    }
}

void CRyWin::RequestDefaultLayout() const
{
    WinSendMsg(Frame(), RYM_DEFAULTLAYOUT, 0, 0);
    WinSendMsg(Client(), RYM_DEFAULTLAYOUT, 0, 0);
}

MRESULT CRyWin::FrameCommand(HWND frame, MPARAM mp1, MPARAM mp2)
{
    if (ToggleSwitch(SHORT1FROMMP(mp1)))
        return 0;
    // Unlike the two switches, this command is also passed on, so the client receives it as
    // WM_COMMAND after the layout has been reset.
    if (SHORT1FROMMP(mp1) == kCommandDefaultLayout)
        RequestDefaultLayout();
    return m_frame.procedure(frame, WM_COMMAND, mp1, mp2);
}

MRESULT CRyWin::DialogFrameCommand(HWND frame, MPARAM mp1, MPARAM mp2)
{
    switch (const USHORT command = SHORT1FROMMP(mp1)) {
    case kCommandDefaultSize: WinSendMsg(frame, RYM_DEFAULTSIZE, 0, 0); return 0;
    case kCommandDefaultLayout: RequestDefaultLayout(); return 0;
    // Other commands go straight to the dialog, not by way of the standard frame.
    default: return ToggleSwitch(command) ? 0 : WinSendMsg(Client(), WM_COMMAND, mp1, mp2);
    }
}

// Without its title row the standard frame would grey the commands that BareFrameCommand provides.
MRESULT CRyWin::DialogFrameInitMenu(HWND frame, MPARAM mp1, MPARAM mp2)
{
    if (IsTitleBarShown() || SHORT1FROMMP(mp1) != SC_SYSMENU)
        return FrameSubWndProc(frame, WM_INITMENU, mp1, mp2);

    // A minimized frame keeps the state its menu items have; otherwise both are enabled before the
    // client can adjust the menu.
    if (!(RyPosition(frame).fl & SWP_MINIMIZE)) {
        WinEnableMenuItem(SystemSubmenu(), SC_MINIMIZE, true);
        WinEnableMenuItem(SystemSubmenu(), SC_MOVE, true);
    }
    return WinSendMsg(Client(), WM_INITMENU, mp1, mp2);
}

MRESULT CRyWin::FrameMoved(HWND frame, MPARAM mp1, MPARAM mp2)
{
    const MRESULT result = m_frame.procedure(frame, WM_WINDOWPOSCHANGED, mp1, mp2);
    // The title is composed again only after the frame procedure has laid out the title bar, as
    // the room for it may have changed. A negative position means there is nothing to shorten.
    if (m_titleBar.shorteningPosition >= 0)
        SetTitle();
    return result;
}

MRESULT CRyWin::DialogFrameMoved(HWND frame, MPARAM mp1, MPARAM mp2)
{
    const ULONG changes = PointerFromMp<const SWP>(mp1)->fl;
    // Done before the frame procedure runs, so that a hidden title row is not laid out with the
    // restored frame.
    if (changes & SWP_RESTORE && !IsTitleBarShown())
        ReparentTitleRow(HWND_OBJECT);

    const MRESULT result = FrameMoved(frame, mp1, mp2);
    // Showing or hiding the frame leaves the client's own visible bit alone, so the client is told
    // separately: 1 for shown, 0 for hidden.
    if (changes & (SWP_SHOW | SWP_HIDE) && Window())
        WinPostMsg(Window(), WM_SHOW, (changes & SWP_SHOW) != 0, 0);
    return result;
}

void CRyWin::MenuEnded(MPARAM menuId, HWND menu)
{
    if (menu == m_menus.exchanged && m_menus.savedStyle) {
        // Whether the menu is shown is its own business.
        WinSetWindowBits(menu, QWL_STYLE, *m_menus.savedStyle, ~WS_VISIBLE);
        // Cleared so that the style is put back once, not each time this menu ends.
        m_menus.savedStyle.reset();
    }
    WinSendMsg(Client(), WM_MENUEND, menuId, menu);
}

void CRyWin::SaveFrame()
{
    WritePrfData(RyTopFlagsKey(WindowName()).c_str(), &m_topFlags, sizeof m_topFlags);
    WritePrfData(RyBubbleFlagsKey(WindowName()).c_str(), &m_bubbleFlags, sizeof m_bubbleFlags);
    // The two switches are saved in any case, the placement only if the window keeps one.
    if (IsPlacementStored())
        StoreFrameWindow(WindowName());
}

bool CRyWin::ChangeCloseMode(CloseMode mode)
{
    const bool result = EnableClose(mode);
    // The client gets 1 when nothing forbids closing any longer and 0 while the count is above
    // zero.
    WinSendMsg(Client(), RYM_CLOSEDEFERRED, CloseDisableCount() == 0, 0);
    return result;
}

void CRyWin::WorkerEnded(TID thread)
{
    // The thread has to leave the list before a close is queued, or it would still count as
    // running.
    m_threads.Remove(thread);
    if (!m_close.deferred)
        return;
    // This window has agreed to go, whatever an owner that waits for it says when it is asked again.
    RyQueueClose({Frame(), m_close.deferred->flags});
    RyQueueClose(*m_close.deferred);
}

void CRyWin::FrameDestroyed(HWND frame)
{
    HideBubble();
    // In a rebuild the object lives on, so its children, its help instance and its first reference
    // are left alone.
    if (!m_frame.rebuilding) {
        CloseWhatRemains(frame);
        DestroyHelpInstance();
    }
    // The owner drops the handle in a rebuild too, because the new frame has another one.
    if (const CRyWinRef owner{Owner()})
        WinSendMsg(owner->Frame(), RYM_WINDOWLIST, frame, false);
    EndDeferral();

    // A hidden title row is no child of the frame and would stay behind.
    if (!IsTitleBarShown()) {
        for (HWND part : TitleRow())
            WinDestroyWindow(part);
    }
    if (m_frame.icon) {
        WinDestroyPointer(m_frame.icon);
        m_frame.icon = NULLHANDLE;
    }
    if (!m_frame.rebuilding)
        ReleaseFirstReference();
}

// A frame that is destroyed without having been closed cannot put anything off until later.
void CRyWin::CloseWhatRemains(HWND frame)
{
    // A count of 2 takes two calls; closing must be allowed again before the workers and children
    // are ended.
    while (CloseDisableCount() > 0)
        EnableClose(CloseMode::Enable);
    for (const SWindowThread& worker : m_threads.Running())
        RyEndWindowThreads(*this, worker.window);
    if (RyCloseWindowList(frame, frame, kCloseForced))
        return;
    // A copy is walked, because each destroyed child has its handle erased from m_childFrames
    // through RYM_WINDOWLIST.
    for (HWND child : std::vector(m_childFrames))
        DestroyWindow(child);
}
