#include "winframe/logo/about_box.h"

#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "platform/controls/resource_tables.h"
#include "platform/kernel/resource.h"
#include "winframe/drawing/text.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr ULONG kCloseTimer = 1;

struct SAboutParameters {
    const CRyWin* owner;
    const char* title;
    const char* text;
    USHORT iconId;
    LONG displayTime;
};

// A program that has a template of this id keeps its own.
void ProvideTemplate()
{
    using namespace platform::table;
    if (!platform::FindResource(NULLHANDLE, RT_DIALOG, kAboutDialog).empty())
        return;
    AddDialog({kAboutDialog, "About", {217, 135},
        {
            Custom(kLogoClass, kAboutLogo, {172, 23, 40, 41}).Without(WS_TABSTOP),
            PushButton(DID_CANCEL, "OK", {88, 5, 40, 14}).Default(),
            Label(kAboutText, "", {1, 68, 214, 61}, DT_CENTER | DT_WORDBREAK),
            Label(kAboutSecondText, "", {44, 22, 125, 44}, DT_CENTER | DT_WORDBREAK),
        },
        WS_VISIBLE | WS_CLIPSIBLINGS | FS_DLGBORDER, 0, ""});
}

RECTL ItemRectangle(HWND dialog, USHORT id)
{
    return RyPosition(WinWindowFromID(dialog, id)).Rect();
}

// In the strip left of the second text, level with the logo.
void CreateIcon(HWND dialog, USHORT iconId)
{
    const SIZEL size{WinQuerySysValue(HWND_DESKTOP, SV_CXICON), WinQuerySysValue(HWND_DESKTOP, SV_CYICON)};
    const LONG x = (ItemRectangle(dialog, kAboutSecondText).xLeft - size.cx) / 2;
    const LONG y = ItemRectangle(dialog, kAboutLogo).Center().y - size.cy / 2;
    // Named in digits: in the three-byte form, a zero in the id would end the text.
    WinCreateWindow(dialog, WC_STATIC, RyFormat("#%u", iconId).c_str(), WS_VISIBLE | SS_ICON, x, y, size.cx, size.cy,
        dialog, HWND_BOTTOM, iconId, nullptr, nullptr);
}

// The dialog grows or shrinks with the text.
void FitText(HWND dialog, const char* text)
{
    const HWND control = WinWindowFromID(dialog, kAboutText);
    RECTL textArea = RyPosition(control).Rect();
    const LONG growth = RyQueryStaticTextHeigth(control, text, textArea.Width()) - textArea.Height();
    textArea.yTop += growth;
    RyPlace(control, textArea);
    WinSetWindowText(control, text);

    const SWP box = RyPosition(dialog);
    WinSetWindowPos(dialog, NULLHANDLE, 0, 0, box.cx, box.cy + growth, SWP_SIZE);
}

void Initialize(HWND dialog, const SAboutParameters& about)
{
    CreateIcon(dialog, about.iconId);
    FitText(dialog, about.text);
    WinSetWindowText(dialog, about.title);

    LONG time = about.displayTime;
    if (time == kAboutAsStartLogo && about.owner)
        time = static_cast<LONG>(about.owner->LogoDisplayTime());
    if (time > 0)
        WinStartTimer(WinQueryAnchorBlock(dialog), dialog, kCloseTimer, time);
}

MRESULT Drag(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    const MRESULT handled = WinDefDlgProc(dialog, message, mp1, mp2);
    return handled ? handled : WinSendMsg(dialog, WM_TRACKFRAME, TF_MOVE, 0);
}

} // namespace

ULONG RyAboutBox(CRyWin* owner, const char* title, const char* text, USHORT iconId, LONG displayTime)
{
    CRyTrapFrame frame("RyAboutBox");
    ProvideTemplate();
    SAboutParameters about{owner, title, text, iconId, displayTime};
    return WinDlgBox(
        HWND_DESKTOP, owner ? owner->Window() : NULLHANDLE, AboutDlgProc, NULLHANDLE, kAboutDialog, &about);
}

MRESULT AboutDlgProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("AboutDlgProc", 0, dialog, message, mp1, mp2);
    switch (message) {
    case WM_INITDLG: Initialize(dialog, *PointerFromMp<const SAboutParameters>(mp2)); return 0;
    case WM_TIMER: return WinSendMsg(dialog, WM_COMMAND, 0, 0);
    case WM_COMMAND: WinDismissDlg(dialog, 0); return 0;
    case WM_BUTTON1DOWN:
    case WM_BUTTON2DOWN: return Drag(dialog, message, mp1, mp2);
    default: return WinDefDlgProc(dialog, message, mp1, mp2);
    }
}
