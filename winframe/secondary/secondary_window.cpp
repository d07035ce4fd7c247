// Creating a secondary window, and its own procedure.
#include "winframe/secondary/secondary_window.h"

#include "base/memory/allocator.h"
#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "platform/window/system_classes.h"
#include "winframe/drawing/colors.h"
#include "winframe/drawing/text.h"
#include "winframe/error/error_box.h"
#include "winframe/messages.h"
#include "winframe/secondary/secondary_procedures.h"
#include "winframe/window/control_type.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr std::size_t kLongestName = 63;
constexpr ULONG kFirstHelpMessage = 0x220;
constexpr ULONG kLastHelpMessage = 0x23D;

// SS_GROUPBOX is one value among the primary styles, not a bit of its own, so the style must be
// masked before it is compared.
bool IsGroupBox(HWND window)
{
    return RyQueryClassNumber(window) == kControlStatic && (RyStyle(window) & SS_PRIMARYSTYLES) == SS_GROUPBOX;
}

} // namespace

// Must stay paired with operator delete, which returns the memory through RyFree. Creating a
// record with std::make_shared would bypass both.
void* CRySecWin::operator new(std::size_t size)
{
    return RyMalloc(nullptr, size);
}

void CRySecWin::operator delete(void* memory)
{
    RyFree(&memory);
}

// m_frame starts as the parent and is replaced only if CreateOwnFrame runs. The name "Print" with
// id 300 gives the key "Print.012C"; without a name it stays empty, and HasProfileKeys is false.
// m_setup copies the pointers in the setup, not what they point to.
CRySecWin::CRySecWin(HWND parent, HWND owner, const SDialogSetup& setup)
    : m_setup(setup)
    , m_name(setup.name ? RyFormat("%s.%04X", setup.name, setup.id).substr(0, kLongestName) : "")
    , m_parent(parent)
    , m_owner(owner)
    , m_frame(parent)
    , m_ownerObject(parent)
{
    RyRegisterObject(this, kSecWinMagic);
}

CRySecWin::~CRySecWin()
{
    RyUnregisterObject(this);
}

HWND RyCreateDlg(HWND parent, HWND owner, ULONG flags, PFNWP procedure, const DLGTEMPLATE* dialogTemplate,
    USHORT dialogId, const char* name, void* creationParameters)
{
    CRyTrapFrame frame("RyCreateDlg");
    WinRegisterClass(WinQueryAnchorBlock(parent), kSecondaryClass, SecDlgProc, CS_SIZEREDRAW, sizeof(ULONG));
    const SDialogSetup setup{
        flags, procedure ? procedure : WinDefDlgProc, dialogTemplate, dialogId, name, creationParameters};
    // A shared pointer must own the record before Init, because CreateClient calls
    // shared_from_this. If creation fails before the window has its share, this pointer is the
    // last one and deletes the record on return.
    const std::shared_ptr<CRySecWin> record(new CRySecWin(parent, owner, setup));
    return record->Init();
}

HWND CRySecWin::Init()
{
    if (m_owner && !CreateOwnFrame())
        return NULLHANDLE;

    // The dialog needs the client as its parent, so a failed client skips CreateDialog. Destroying
    // the outermost window takes its children along.
    const bool created = CreateClient() && CreateDialog();
    const HWND outermost = m_owner ? m_frame : m_client;
    if (!created) {
        WinDestroyWindow(outermost);
        return NULLHANDLE;
    }

    AdjustDialogStyle();
    if (Scrolls())
        CreateScrollBars();
    LoadLooks();
    // Comes last because it switches following on; from then on size changes go through
    // FollowClient, which expects the dialog and its scroll bars to exist.
    TakeDialogSize();
    return outermost;
}

bool CRySecWin::CreateOwnFrame()
{
    // The frame is created visible only if its owner is visible at this moment.
    const ULONG style = (RyStyle(m_owner) & WS_VISIBLE) | FS_NOBYTEALIGN;
    m_frame =
        WinCreateWindow(m_parent, WC_FRAME, "", style, 0, 0, 0, 0, m_owner, HWND_TOP, m_setup.id, nullptr, nullptr);
    if (!m_frame)
        ReportFailure("Framefenster wurde nicht erstellt. Der Dialog kann nicht geöffnet werden."_cp850);
    RyChangeStyle(m_frame, WS_CLIPSIBLINGS | WS_CLIPCHILDREN, WS_SYNCPAINT);
    return m_frame != NULLHANDLE;
}

bool CRySecWin::CreateClient()
{
    // FID_CLIENT makes the frame treat this window as its client area. Messages sent during the
    // call find no record yet, and SecDlgProc hands them to WinDefWindowProc.
    m_client = WinCreateWindow(m_frame, kSecondaryClass, "", WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0, 0,
        NULLHANDLE, HWND_TOP, FID_CLIENT, nullptr, nullptr);
    if (!m_client) {
        ReportFailure("Sekundärfenster wurde nicht erstellt. Der Dialog kann nicht geöffnet werden."_cp850);
        return false;
    }

    // The window keeps the record, and so the owner object, until its last descendant is gone.
    platform::AttachClassData(m_client, shared_from_this());
    RySetWindowPtr(m_client, this);
    m_topFrame = platform::TopLevelWindow(m_client);
    m_averageCharWidth = RyQueryFontMetrics(CRyWindowSpace(m_client)).lAveCharWidth;
    return true;
}

bool CRySecWin::CreateDialog()
{
    // WM_INITDLG is sent inside this call, so the dialog's procedure already runs before the
    // result is assigned to m_dialog.
    m_dialog = WinCreateDlg(m_client, m_owner, SecClientSubProc, m_setup.dialogTemplate, m_setup.creationParameters);
    if (!m_dialog)
        ReportFailure("Dialog wurde nicht erstellt.");
    return m_dialog != NULLHANDLE;
}

// The error is looked up here and not by the caller, so this has to be called straight after the
// failed call, before other window calls can replace the error.
void CRySecWin::ReportFailure(const char* text) const
{
    const std::string message = RyFormat("%s\n%s", text, CRyPMError(WinQueryAnchorBlock(m_parent)).Text().c_str());
    RyErrorBox(m_parent, message.c_str(), "RyCreateDlg", 0, MB_ERROR | MB_CANCEL);
}

// The inside of a group box is the dialog's to paint.
void CRySecWin::AdjustDialogStyle()
{
    const std::vector<HWND> controls = RyChildren(m_dialog);
    const bool hasGroupBox = std::any_of(controls.begin(), controls.end(), IsGroupBox);
    // With WS_CLIPCHILDREN the dialog's own painting would leave out the whole rectangle of a
    // group box. The style is therefore in the mask to clear, and in the mask to set only if there
    // is no group box.
    RyChangeStyle(m_dialog, FS_NOBYTEALIGN | (hasGroupBox ? 0 : WS_CLIPCHILDREN),
        WS_CLIPSIBLINGS | WS_SAVEBITS | WS_SYNCPAINT | WS_CLIPCHILDREN);
}

void CRySecWin::TakeDialogSize()
{
    // The template's size becomes the measure for scrolling and stretching. Client and frame take
    // it over, then the dialog moves to the client's origin. Without an owner m_frame is the
    // parent, so the parent is resized. Following is set at the end, or these very calls would
    // already set off FollowClient.
    m_dialogSize = m_visibleSize = RyPosition(m_dialog).Rect().Size();
    for (HWND window : {m_client, m_frame})
        WinSetWindowPos(window, NULLHANDLE, 0, 0, m_dialogSize.cx, m_dialogSize.cy, SWP_SIZE);
    WinSetWindowPos(m_dialog, NULLHANDLE, 0, 0, 0, 0, SWP_MOVE);
    m_state.following = true;
}

std::shared_ptr<CRySecWin> RyHoldSecWin(HWND client)
{
    auto* record = static_cast<CRySecWin*>(QueryWinPtr(client, kSecWinMagic));
    return record ? record->shared_from_this() : nullptr;
}

MRESULT SecDlgProc(HWND client, ULONG message, MPARAM mp1, MPARAM mp2)
{
    // This share keeps the record alive until the handler returns, even if the handler destroys
    // the window.
    const std::shared_ptr<CRySecWin> record = RyHoldSecWin(client);
    CRyTrapFrame frame("SecDlgProc", record.get(), client, message, mp1, mp2);
    return record ? record->SecDlgProc(client, message, mp1, mp2) : WinDefWindowProc(client, message, mp1, mp2);
}

MRESULT CRySecWin::SecDlgProc(HWND client, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_ADJUSTWINDOWPOS: MakeRoomForBars(*PointerFromMp<SWP>(mp1)); return 0;
    case WM_WINDOWPOSCHANGED: FollowClient(PointerFromMp<const SWP>(mp1)->fl); return 0;
    // A nonzero mp2 means that the focus is arriving. It is passed on by a posted message, after
    // the current change of focus has finished, and RyPassFocus then checks that it is still here.
    case WM_SETFOCUS: return mp2 && WinPostMsg(client, kSecSetFocus, 0, 0);
    case WM_BUTTON1DOWN:
    case WM_BUTTON2DOWN:
    case kSecKeepOnScreen: return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_PRESPARAMCHANGED: RelayPresParam(static_cast<ULONG>(mp1), client); return 0;
    // A page is the visible extent: at position 100 with 500 visible, a page down asks for 600.
    case WM_HSCROLL: Scroll(m_scrolling.horizontal, m_visibleSize.cx, mp2); return 0;
    case WM_VSCROLL: Scroll(m_scrolling.vertical, m_visibleSize.cy, mp2); return 0;
    case WM_SAVEAPPLICATION: SaveLooks(); return ToDialog(message, mp1, mp2);
    case kSecSetFocus: RyPassFocus(client, m_dialog); return 0;
    case kSecScrollBy: return ScrollBy(mp1, mp2);
    case RYM_DEFAULTSIZE: return FitFrame(static_cast<ULONG>(mp1));
    case RYM_DEFAULTLAYOUT: RestoreFirstLooks(); return 0;
    case RYM_ENABLECLOSE: return ReportCloseMode(mp1, mp2);
    case RYM_THREADENDED: return m_ownerObject ? WinSendMsg(m_ownerObject->Frame(), message, mp1, mp2) : 0;
    // The control's handle is replaced by its id before the dialog gets the message.
    case RYM_PPCHANGED: return ToDialog(message, mp1, RyWindowId(HWNDFROMMP(mp2)));
    default: return PassOn(client, message, mp1, mp2);
    }
}

MRESULT CRySecWin::PassOn(HWND client, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_SIZE:
    case WM_COMMAND:
    case WM_CONTROL:
    case WM_INITMENU:
    case WM_MENUSELECT:
    case WM_MENUEND: return ToDialog(message, mp1, mp2);
    }
    // The range below WM_USER needs its own test. Private messages without a case in SecDlgProc
    // end up here as well: kSecRevealFocus, 0x2017, goes to the dialog.
    const bool forDialog = message >= WM_USER || (message >= kFirstHelpMessage && message <= kLastHelpMessage);
    return forDialog ? ToDialog(message, mp1, mp2) : WinDefWindowProc(client, message, mp1, mp2);
}

// Gives 0 while there is no dialog, so messages that arrive during creation need no check of their
// own.
MRESULT CRySecWin::ToDialog(ULONG message, MPARAM mp1, MPARAM mp2) const
{
    return m_dialog ? WinSendMsg(m_dialog, message, mp1, mp2) : 0;
}

MRESULT CRySecWin::ReportCloseMode(MPARAM mp1, MPARAM mp2) const
{
    // The dialog first learns the current state, then gets the request itself; only the second
    // answer is returned.
    ToDialog(RYM_CLOSEDEFERRED, RyQueryEnableClose(m_client, CloseQuery::IsEnabled), 0);
    return ToDialog(RYM_ENABLECLOSE, mp1, mp2);
}

void CRySecWin::Paint() const
{
    RECTL damage;
    const HPS space = WinBeginPaint(m_client, NULLHANDLE, &damage);
    // Must precede the fill, which takes its colour from the presentation space.
    RySetBackColor(m_client, space);
    WinFillRect(space, &damage, GpiQueryColor(space));
    WinEndPaint(space);
}

// The pointer does not keep the record alive; code that may destroy the window needs RyHoldSecWin.
CRySecWin* RyQuerySecWin(HWND window)
{
    return static_cast<CRySecWin*>(QueryWinDat(window, kSecWinMagic));
}
