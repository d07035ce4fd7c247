/*
 * Runs a frame window around its client: it creates the title bar and menus, loads the resources,
 * and answers frame messages. A message goes first to tracking, if that is under way, then to the
 * client if it is meant for it, and then to the frame's own cases. System commands take one path
 * through SystemCommand, which sends close and tracking messages back to the window and makes
 * state changes through WinSetWindowPos. Position changes lead to Format, which lays out the
 * parts.
 */
#include "platform/controls/internal/frame/frame_window.h"

#include "platform/controls/internal/frame/frame_painter.h"
#include "platform/controls/internal/menu/menu_session.h"
#include "platform/controls/internal/windows.h"
#include "platform/controls/resources.h"
#include "platform/window/system_classes.h"

namespace platform {
namespace {

constexpr ULONG kFirstHelpMessage = 0x0220;
constexpr ULONG kLastHelpMessage = 0x024F;

// These go to the client when there is one; otherwise they stay with the frame's own handling.
bool IsForClient(ULONG message)
{
    return message == WM_COMMAND || message == WM_CONTROL || message == WM_CLOSE || message == WM_SAVEAPPLICATION
        || (message >= kFirstHelpMessage && message <= kLastHelpMessage) || message >= WM_USER;
}

ULONG BorderStyle(ULONG flags)
{
    return (flags & FCF_SIZEBORDER ? FS_SIZEBORDER : 0) | (flags & FCF_DLGBORDER ? FS_DLGBORDER : 0)
        | (flags & FCF_BORDER ? FS_BORDER : 0);
}

} // namespace

// Not done at WM_DESTROY, which a subclass may keep to itself. The parts that still exist are those that were taken out
// of the frame.
Frame::~Frame()
{
    for (HWND part : {m_titleBar, m_menus.SystemMenu(), m_menus.Buttons()}) {
        // Parts still in the frame have gone with it by now, so each handle is tested first.
        if (WinIsWindow(NULLHANDLE, part))
            WinDestroyWindow(part);
    }
    // Only the icon loaded from the resources is destroyed; one set with WM_SETICON is left alone.
    if (m_loadedIcon)
        WinDestroyPointer(m_loadedIcon);
}

MRESULT Frame::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    // Tested first, so that during tracking no mouse or key message reaches the client or the
    // frame's other cases.
    if (m_tracker && Track(message, mp1, mp2))
        return true;
    if (HWND client = IsForClient(message) ? Part(FID_CLIENT) : NULLHANDLE)
        return WinSendMsg(client, message, mp1, mp2);

    switch (message) {
    case WM_WINDOWPOSCHANGED: PositionChanged(); return 0;
    case WM_UPDATEFRAME: Format(); return true;
    case WM_QUERYBORDERSIZE: *PointerFromMp<POINTL>(mp1) = Border(); return true;
    case WM_SETBORDERSIZE: SetSizingBorder({LONGFROMMP(mp1), LONGFROMMP(mp2)}); return true;
    case WM_SETWINDOWPARAMS: return SetParams(mp1);
    case WM_SETICON: SetIcon(static_cast<HPOINTER>(mp1)); return true;
    case WM_QUERYICON: return m_icon;
    case WM_ACTIVATE: SetActive(SHORT1FROMMP(mp1)); return 0;
    case WM_TRANSLATEACCEL: return TranslateKey(mp1);
    case WM_SYSCOMMAND: SystemCommand(SHORT1FROMMP(mp1)); return 0;
    // Posted as SC_CLOSE, so it passes the same checks as the command from the system menu.
    case WM_HOSTCLOSE: return WinPostMsg(Window(), WM_SYSCOMMAND, SC_CLOSE, MPFROM2SHORT(CMDSRC_OTHER, false));
    case WM_TRACKFRAME: return StartTracking(SHORT1FROMMP(mp1));
    // Default handling follows if the pointer isn't on a sizing border.
    case WM_MOUSEMOVE: return PointAtBorder() || Control::Handle(message, mp1, mp2);
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK: return DragBorder();
    case WM_BUTTON2DOWN: return false; // a press on a frame is not for the frame's owner
    default: return Control::Handle(message, mp1, mp2);
    }
}

bool Frame::Create(const void* controlData, const CREATESTRUCT& creation)
{
    FRAMECDATA data = controlData ? *static_cast<const FRAMECDATA*>(controlData) : FRAMECDATA{};
    // Adds the border styles the flags ask for; those given as window styles stay.
    SetStyle(BorderStyle(data.flCreateFlags), true);
    // Needed before CreateParts, whose call of Format already reads the border.
    m_sizingBorder = {WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER), WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER)};
    // A sizing border asked for as a window style must count as a flag too, because the menus are
    // created from the flags.
    CreateParts(data.flCreateFlags | (HasStyle(FS_SIZEBORDER) ? FCF_SIZEBORDER : 0));
    LoadResources(data);
    if (data.flCreateFlags & FCF_TASKLIST)
        SetInTaskList(Window(), true);
    // The system's choice of place is used only if the caller gave neither width nor height.
    if ((data.flCreateFlags & FCF_SHELLPOSITION) && !creation.cx && !creation.cy) {
        SWP position;
        WinQueryTaskSizePos(NULLHANDLE, 0, &position);
        PlaceWindow(Window(), position.Rect());
    }
    return true;
}

void Frame::CreateParts(ULONG flags)
{
    if (flags & FCF_TITLEBAR) {
        // Created without a width; Format gives it its place once the menus exist, as their widths
        // decide what is left.
        m_titleBar = WinCreateWindow(Window(), WC_TITLEBAR, Text().c_str(), WS_VISIBLE, 0, 0, 0,
            WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR), Window(), HWND_TOP, FID_TITLEBAR, nullptr, nullptr);
    }
    m_menus.Create(Window(), flags);
    Format();
}

// Menu, accelerator table and icon share one resource number.
void Frame::LoadResources(const FRAMECDATA& data)
{
    if (data.flCreateFlags & FCF_MENU)
        WinLoadMenu(Window(), data.hmodResources, data.idResources);
    if (data.flCreateFlags & FCF_ACCELTABLE) {
        // A table that can't be loaded is skipped, and the frame goes on without it.
        if (HACCEL table = WinLoadAccelTable(NULLHANDLE, data.hmodResources, data.idResources))
            WinSetAccelTable(NULLHANDLE, table, Window());
    }
    if (data.flCreateFlags & FCF_ICON) {
        // Kept apart from m_icon, which may be replaced later, so that the destructor knows what
        // to destroy.
        m_loadedIcon = WinLoadPointer(HWND_DESKTOP, data.hmodResources, data.idResources);
        SetIcon(m_loadedIcon);
    }
}

void Frame::Paint(HPS hps)
{
    painter::Fill(hps, Bounds(), Color(PP_BACKGROUNDCOLOR, SYSCLR_DIALOGBACKGROUND));
    painter::FrameBorder(hps, Bounds(), Border());
}

void Frame::FocusChanged(bool gained)
{
    // The frame hands the focus on to its client. Without a client it keeps it.
    if (HWND client = Part(FID_CLIENT); client && gained)
        WinSetFocus(HWND_DESKTOP, client);
}

bool Frame::Key(const KeyEvent& key)
{
    return key.IsDown() && key.Alt() && MenuSession::StartByMnemonic(Part(FID_MENU), static_cast<char>(key.character));
}

// The default procedure stores the frame's text and gives the result; the title bar gets the same
// parameters so that both show one title.
MRESULT Frame::SetParams(MPARAM params)
{
    MRESULT result = WinDefWindowProc(Window(), WM_SETWINDOWPARAMS, params, 0);
    if (m_titleBar)
        WinSendMsg(m_titleBar, WM_SETWINDOWPARAMS, params, 0);
    return result;
}

void Frame::SetIcon(HPOINTER icon)
{
    m_icon = icon;
    if (icon)
        SetHostIcon(Window(), icon);
    // The system menu's button shows the icon and must be redrawn, even when the icon was removed.
    if (HWND button = m_menus.SystemMenu())
        WinInvalidateRect(button, nullptr, false);
}

void Frame::SetActive(bool active)
{
    if (!active) {
        // Ends tracking and releases the input. The frame stays where the last step put it.
        m_tracker.reset();
        MenuSession::EndCurrent();
    }
    if (m_titleBar)
        WinSendMsg(m_titleBar, TBM_SETHILITE, active, 0);
}

void Frame::PositionChanged()
{
    // The menus are updated first, since Format measures their widths to divide the title row.
    m_menus.FollowFrameState();
    Format();
}

bool Frame::TranslateKey(MPARAM message)
{
    // Accelerator tables come first; the menus see the key only if none used it.
    return WinDefWindowProc(Window(), WM_TRANSLATEACCEL, message, 0)
        || m_menus.TranslateKey(*PointerFromMp<QMSG>(message));
}

void Frame::SystemCommand(USHORT command)
{
    bool opensMenu = command == SC_SYSMENU || command == SC_APPMENU;
    // Opening a menu needs no permission, but any other command must be one that the menus allow
    // at present.
    if (!IsTopLevel(Window()) || (!opensMenu && !m_menus.Allows(command)))
        return;

    switch (command) {
    // Through Handle this reaches the client, if there is one, which can then decide about
    // closing.
    case SC_CLOSE: WinSendMsg(Window(), WM_CLOSE, 0, 0); break;
    case SC_MOVE: WinSendMsg(Window(), WM_TRACKFRAME, TF_MOVE | TF_SETPOINTERPOS, 0); break;
    // No edge is named here; the first arrow key or pointer movement picks it. SC_MOVE above names
    // all four.
    case SC_SIZE: WinSendMsg(Window(), WM_TRACKFRAME, TF_SETPOINTERPOS, 0); break;
    case SC_MINIMIZE: Change(SWP_MINIMIZE | SWP_DEACTIVATE); break;
    case SC_MAXIMIZE: Change(SWP_MAXIMIZE | SWP_ACTIVATE); break;
    case SC_RESTORE: Change(SWP_RESTORE | SWP_ACTIVATE); break;
    case SC_HIDE: Change(SWP_HIDE); break;
    case SC_SYSMENU: OpenSystemMenu(); break;
    case SC_APPMENU:
        // Without a menu bar, the system menu opens instead.
        if (HWND bar = Part(FID_MENU))
            WinSendMsg(bar, MM_STARTMENUMODE, false, 0);
        else
            OpenSystemMenu();
    }
}

void Frame::OpenSystemMenu() const
{
    HWND button = m_menus.SystemMenu();
    // A system menu that is in the frame enters menu mode itself. One that was taken out is asked
    // for its submenu, which pops up at the top left, just inside the border.
    if (Part(FID_SYSMENU)) {
        WinSendMsg(button, MM_STARTMENUMODE, true, 0);
    } else if (MENUITEM item; WinSendMsg(button, MM_QUERYITEM, SC_SYSMENU, MPFROMP(&item))) {
        WinPopupMenu(Window(), button, item.hwndSubMenu, Border().x, Bounds().yTop - Border().y, 0, PU_KEYBOARD);
    }
}

void Frame::Change(ULONG swpFlags) const
{
    // The zeros and HWND_TOP have no effect, as the callers pass no flag for moving, sizing or
    // reordering.
    WinSetWindowPos(Window(), HWND_TOP, 0, 0, 0, 0, swpFlags);
}

} // namespace platform
