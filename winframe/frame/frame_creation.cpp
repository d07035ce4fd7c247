// Creating and rebuilding the frame of a window object.
#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "winframe/error/error_box.h"
#include "winframe/frame/frame_keys.h"
#include "winframe/frame/frame_procedures.h"
#include "winframe/loop/message_loop.h"
#include "winframe/messages.h"
#include "winframe/profile/placement.h"
#include "winframe/profile/pres_params.h"
#include "winframe/secondary/secondary_window.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr char kClientClass[] = "RyClientClass";

// The frame starts with no size, no position and no owner; RestorePlacement or a default size
// request and JoinOwner supply these later.
HWND CreateStandardFrame(const SFrameSetup& setup, HMODULE module, ULONG style)
{
    FRAMECDATA data;
    data.flCreateFlags = setup.flags;
    // A setup that names none of the three borders gets the sizing border; one with FCF_DLGBORDER,
    // say, keeps its flags unchanged.
    if (!(setup.flags & (FCF_SIZEBORDER | FCF_BORDER | FCF_DLGBORDER)))
        data.flCreateFlags |= FCF_SIZEBORDER;
    data.hmodResources = static_cast<USHORT>(module);
    data.idResources = setup.frameId;
    return WinCreateWindow(
        HWND_DESKTOP, WC_FRAME, setup.title, style, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, setup.frameId, &data, nullptr);
}

// The system menu's bar holds one item, whose submenu has the actual commands. Its id is asked for
// by position 0, so no fixed id is assumed.
HWND FirstPullDown(HWND menu)
{
    MENUITEM item;
    const MRESULT id = WinSendMsg(menu, MM_ITEMIDFROMPOSITION, 0, 0);
    WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(SHORT1FROMMR(id), false), MPFROMP(&item));
    return item.hwndSubMenu;
}

} // namespace

// Serves the first creation and a rebuild alike. In a rebuild the object, its help instance and
// its child frames outlive the old frame and are attached to the new one.
HWND CRyWin::CreateFrame(const SFrameSetup& setup)
{
    CRyTrapFrame trapFrame("CRyWin::CreateFrame");
    const HWND oldFrame = Frame();
    // Must be set before TakeDownFrame: WM_DESTROY arrives during that call, and FrameDestroyed
    // would otherwise close the children, destroy the help instance and release the object's first
    // reference.
    m_frame.rebuilding = RyIsWindow(oldFrame);
    if (m_frame.rebuilding)
        TakeDownFrame();

    SetWindowName(setup.windowName);
    // A setup without a title keeps the object's last one, which AdoptFrame then writes into the
    // new title bar.
    if (setup.title)
        m_titleBar.title = setup.title;

    const HWND frame = CreateStandardFrame(setup, m_module, m_frame.style);
    if (frame) {
        // The other two steps attach things to Frame(), so the new handle has to be stored first.
        AdoptFrame(frame);
        AttachHelp(setup);
        AdoptChildFrames();
    } else {
        ReportNotCreated("Das Frame-Fenster '" + m_titleBar.title + "'");
    }
    RyReplaceLoopFrame(oldFrame, frame);
    m_frame.rebuilding = false;
    return frame;
}

// Whatever the frame owns would be destroyed with it, so the owned frames and the help viewer are set free first.
void CRyWin::TakeDownFrame()
{
    for (HWND child : m_childFrames)
        WinSetOwner(child, NULLHANDLE);
    if (m_help.instance) {
        RySetHelpWindowOwner(m_help.instance, NULLHANDLE);
        WinAssociateHelpInstance(m_help.instance, HWND_DESKTOP);
    }
    // FrameDestroyed also takes this frame off its owner's list; JoinOwner enters the new one.
    WinDestroyWindow(Frame());
}

void CRyWin::AdoptFrame(HWND frame)
{
    RyChangeStyle(frame, WS_CLIPSIBLINGS | FS_NOBYTEALIGN, WS_SYNCPAINT);
    m_frame.window = frame;
    m_frame.client = NULLHANDLE;
    // The object's threads may read the anchor block already, so it is written only when the frame brings another.
    if (const HAB anchorBlock = WinQueryAnchorBlock(frame); anchorBlock != m_anchorBlock)
        m_anchorBlock = anchorBlock;
    m_notebook = NULLHANDLE;

    // The handles are kept because a hidden title row is no child of the frame, and
    // WinWindowFromID would no longer find it there.
    m_titleBar.window = WinWindowFromID(frame, FID_TITLEBAR);
    m_titleBar.minMax = WinWindowFromID(frame, FID_MINMAX);
    m_titleBar.shown = true;
    m_titleBar.composed.clear();
    WinSetWindowText(m_titleBar.window, m_titleBar.title.c_str());

    const HWND systemMenu = WinWindowFromID(frame, FID_SYSMENU);
    // The whole structure is replaced, so a style saved for a menu of the old frame is not carried
    // over.
    m_menus = {systemMenu, FirstPullDown(systemMenu)};
}

void CRyWin::AttachHelp(const SFrameSetup& setup)
{
    // After a rebuild the instance still exists and is only associated again; the library and
    // table id in the setup are not read then.
    if (m_help.instance) {
        if (RyAssociateHelp(m_help.instance, Frame(), m_titleBar.title.c_str(), setup.help.flags))
            RySetHelpWindowOwner(m_help.instance, Frame());
        return;
    }

    // Null and an empty name both mean no library, and the table id beside them is ignored too, so
    // the object keeps the values it had. With a table id of 0 no help is started.
    if (setup.help.library && *setup.help.library) {
        m_help.library = setup.help.library;
        m_help.tableId = setup.help.tableId;
    }
    if (m_help.tableId)
        InitHelp(setup.title, setup.help.flags);
}

void CRyWin::AdoptChildFrames()
{
    for (HWND frame : m_childFrames) {
        const CRyWinRef child(frame);
        if (!child || !child->Owner())
            continue;
        // The object's owner changes for each child that has one, but the window's owner only if
        // its on-owner switch is set, because an owned window stays above its owner.
        child->m_frame.owner = Frame();
        if (child->m_topFlags & kFlagOn)
            WinSetOwner(frame, Frame());
    }
}

// A handle is returned even if the client could not be created; CreateClient then reports it and
// posts WM_QUIT to the frame.
HWND CRyWin::CreateFrameWin(const SFrameSetup& setup, const char* clientClass, ULONG clientStyle)
{
    CRyTrapFrame trapFrame("CRyWin::CreateFrameWin");
    const char* className = clientClass ? clientClass : kClientClass;
    WinRegisterClass(m_anchorBlock, className, RyClientWndProc, 0, sizeof(ULONG));
    const HWND frame = CreateFrame(setup);
    if (!frame)
        return NULLHANDLE;

    // The frame is subclassed before the client exists, so the messages that follow already reach
    // the object. The leading :: is needed, as the plain name would find the member function.
    SubclassFrame(::FrameSubWndProc);
    RestoreSwitches(setup.owner);
    CreateClient(className, clientClass ? clientStyle : WS_VISIBLE);
    if (InsertDefaultItem(kCommandDefaultLayout))
        StoreFirstLooks();
    SetIcon(m_module, setup.iconId);

    // The second request sees the sizes that the client's contents have worked out by then.
    if (!RestorePlacement()) {
        WinSendMsg(Client(), RYM_DEFAULTSIZE, 0, 0);
        WinPostMsg(Client(), RYM_DEFAULTSIZE, 0, 0);
    }
    JoinOwner(setup.owner);
    SetTitle();
    DropTabSizeRequest();
    return frame;
}

// The queue's filter takes in the client's descendants, and a notebook among them still needs its own request.
void CRyWin::DropTabSizeRequest() const
{
    QMSG request;
    if (WinPeekMsg(m_anchorBlock, &request, Client(), RYM_NBTABSIZE, RYM_NBTABSIZE, PM_NOREMOVE)
        && request.hwnd == Client())
        WinPeekMsg(m_anchorBlock, &request, Client(), RYM_NBTABSIZE, RYM_NBTABSIZE, PM_REMOVE);
}

void CRyWin::CreateClient(const char* className, ULONG style)
{
    // The object travels as creation data to RyClientWndProc, which binds it on WM_CREATE. During
    // that message m_frame.client is still null, because the call has not returned yet.
    m_frame.client =
        WinCreateWindow(Frame(), className, "", style, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, FID_CLIENT, this, nullptr);
    SetWindow(Client());
    if (Client()) {
        // The frame was laid out without a client and has to be told to include the new one.
        WinSendMsg(Frame(), WM_UPDATEFRAME, 0, 0);
        return;
    }
    ReportNotCreated("Das Client-Fenster '" + m_titleBar.title + "'");
    WinPostMsg(Frame(), WM_QUIT, 0, 0);
}

void CRyWin::InitFrameDlg(const SFrameSetup& setup, const DLGTEMPLATE* dialog, USHORT dialogId, ULONG secondaryFlags)
{
    CRyTrapFrame trapFrame("CRyWin::InitFrameDlg");
    SubclassFrame(::FrameSubDlgProc);
    RestoreSwitches(setup.owner);

    m_frame.client =
        RyCreateDlg(Frame(), NULLHANDLE, secondaryFlags, RyDlgWndProc, dialog, dialogId, "Client", nullptr);
    if (const CRySecWin* secondary = RyQuerySecWin(Client()))
        m_dialogSize = secondary->DialogSize();
    InitFrameDlg1(setup);
}

// The frame shows the icon but does not own it, so the object keeps it until the frame is gone.
void CRyWin::SetIcon(HMODULE module, USHORT iconId)
{
    if (!iconId)
        return;
    const HPOINTER previous = m_frame.icon;
    m_frame.icon = WinLoadPointer(HWND_DESKTOP, module, iconId);
    // The frame gets the new icon before the previous one is destroyed, so it never shows a
    // destroyed handle.
    WinSendMsg(Frame(), WM_SETICON, m_frame.icon, 0);
    if (previous)
        WinDestroyPointer(previous);
}

void CRyWin::InitFrameDlg1(const SFrameSetup& setup)
{
    CRyTrapFrame trapFrame("CRyWin::InitFrameDlg1");
    if (!Client()) {
        ReportNotCreated("Das Fenster " + m_titleBar.title);
        WinPostMsg(Frame(), WM_QUIT, 0, 0);
        return;
    }

    SetIcon(NULLHANDLE, setup.iconId);
    if (!RestorePlacement())
        WinPostMsg(Client(), RYM_DEFAULTSIZE, 0, 0);
    JoinOwner(setup.owner);
    SetLanguage(IsSystemMenuGerman() ? kCountryGermany : kCountryUnitedStates);
    InsertDefaultItem(kCommandDefaultSize);
    InsertDefaultItem(kCommandDefaultLayout);
}

void CRyWin::SubclassFrame(PFNWP procedure)
{
    // The object is attached first, since the new procedure answers messages with 0 while it finds
    // no object.
    RySetWindowPtr(Frame(), this);
    m_frame.procedure = WinSubclassWindow(Frame(), procedure);
}

void CRyWin::RestoreSwitches(HWND owner)
{
    // Without an owner the on-owner switch is not read. If nothing is stored it starts off, while
    // bubble help starts on. JoinOwner applies the switch again once the owner is known.
    if (owner)
        WindowTop(QueryPrfNumber(RyTopFlagsKey(WindowName()), 0), kFlagOn);
    Bubble(QueryPrfNumber(RyBubbleFlagsKey(WindowName()), kFlagOn), kFlagOn);
}

void CRyWin::StoreFirstLooks()
{
    const std::string key = RyFirstLayoutName(WindowName());
    // Written only while the key is empty, so later starts keep the looks of the first one.
    if (QueryPrfSize(key.c_str()) == 0)
        WritePrfBytes(key, RyCapturePresParams(Frame()));
}

bool CRyWin::RestorePlacement()
{
    const std::string firstLayout = RyFirstLayoutName(WindowName());
    // The first layout has to be saved before the user's placement is restored, or it would record
    // that placement instead. An entry of 0 to 3 bytes counts as missing.
    if (QueryPrfSize(RyMakeWndName(firstLayout, "Frame").c_str()) < sizeof(ULONG))
        StoreFrameWindow(firstLayout);
    return RyRestoreFrameWindow(*this, WindowName(), RestoreScope::LooksAndPlacement);
}

void CRyWin::JoinOwner(HWND owner)
{
    if (!owner)
        return;
    m_frame.owner = RyQueryMainFrame(owner);
    WinSendMsg(Owner(), RYM_WINDOWLIST, Frame(), true);
    WindowTop(m_topFlags, kFlagOn);
}

void CRyWin::ReportNotCreated(const std::string& what) const
{
    // The last error is read before the box is shown, whose own window calls could replace it.
    const std::string text = what + " konnte nicht erstellt werden.\n" + CRyPMError(m_anchorBlock).Text();
    RyErrorBox(HWND_DESKTOP, text.c_str(), m_titleBar.title.c_str(), 0, MB_ERROR | MB_CANCEL);
}

bool CRyWin::ShowFrame() const
{
    return RyActivateWindow(Frame());
}

void CRyWin::SetDefaultLayout()
{
    RyRestoreFrameWindow(*this, RyFirstLayoutName(WindowName()), RestoreScope::LooksOnly);
    // Posted, so the frame repaints after the messages that are already waiting.
    WinPostMsg(Frame(), RYM_LAYOUTDONE, 0, 0);
}

void CRyWin::WindowList(HWND frame, bool add)
{
    CRyTrapFrame trapFrame("CRyWin::WindowList");
    // The list is kept sorted by handle: adding 0x20 to {0x10, 0x30} puts it before 0x30. Removing
    // a frame that is not listed changes nothing.
    const auto place = std::lower_bound(m_childFrames.begin(), m_childFrames.end(), frame);
    if (add)
        m_childFrames.insert(place, frame);
    else if (place != m_childFrames.end() && *place == frame)
        m_childFrames.erase(place);
}
