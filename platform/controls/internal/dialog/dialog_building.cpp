#include "platform/controls/internal/dialog/dialog_building.h"

#include "platform/controls/internal/dialog/dialog_keys.h"
#include "platform/controls/internal/frame/frame_window.h"
#include "platform/controls/internal/windows.h"
#include "platform/kernel/resource.h"
#include "platform/window/system_classes.h"

namespace platform {
namespace {

constexpr ULONG kBorderStyles = FS_BORDER | FS_DLGBORDER | FS_SIZEBORDER;

const PRESPARAMS* PresParamsOf(const TemplateItem& item)
{
    return reinterpret_cast<const PRESPARAMS*>(item.presParams.data());
}

// A dialog inside another window has neither border nor title bar. One on the desktop stays hidden until it is ready.
HWND CreateFrame(HWND parent, HWND owner, const TemplateItem& item)
{
    bool onDesktop = parent == HWND_DESKTOP || parent == WinQueryDesktopWindow();
    FRAMECDATA data{
        .flCreateFlags = onDesktop ? ByteReader(item.controlData).Read<ULONG>() : 0, .idResources = item.id};
    ULONG style = item.style & ~(onDesktop ? WS_VISIBLE : kBorderStyles);
    return WinCreateWindow(
        parent, WC_FRAME, item.text.c_str(), style, 0, 0, 0, 0, owner, HWND_TOP, item.id, &data, PresParamsOf(item));
}

bool CreateControl(HWND dialog, const TemplateItem& item, POINTL origin)
{
    RECTL rect = item.rect.Moved(origin);
    return WinCreateWindow(dialog, item.windowClass.c_str(), item.text.c_str(), item.style, rect.xLeft, rect.yBottom,
        rect.Width(), rect.Height(), dialog, HWND_BOTTOM, item.id, const_cast<BYTE*>(item.controlData.data()),
        PresParamsOf(item));
}

// The nearest owner that can be seen, else the desktop.
RECTL Backdrop(HWND dialog)
{
    for (HWND window : OwningTopLevels(dialog)) {
        if (WinIsWindowVisible(window) && !HasWindowStyle(window, WS_MINIMIZED))
            return ScreenRectOf(window);
    }
    return WorkArea();
}

void Center(HWND dialog)
{
    RECTL rect = ScreenRectOf(dialog);
    PlaceWindow(dialog, KeptWithin(rect.Moved(Backdrop(dialog).Center() - rect.Center()), WorkArea()));
}

// Gives whether the dialog leaves the focus to us.
bool SendInit(HWND dialog, void* parameters)
{
    return !WinSendMsg(dialog, WM_INITDLG, DialogKeys(dialog).FocusTarget(), MPFROMP(parameters));
}

void StartOnDesktop(HWND dialog, ULONG style, void* parameters)
{
    Center(dialog);
    POINTL centered = ScreenRectOf(dialog).Origin();
    bool takeFocus = SendInit(dialog, parameters);
    // The procedure may have changed the size, or chosen a place itself.
    if (ScreenRectOf(dialog).Origin() == centered)
        Center(dialog);
    if (takeFocus)
        WinSetWindowULong(dialog, QWL_HWNDFOCUSSAVE, DialogKeys(dialog).FocusTarget());

    std::shared_ptr<Frame> frame = Control::From<Frame>(dialog);
    if ((style & WS_VISIBLE) && frame && !frame->Dialog().result)
        WinSetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
}

HWND CreateFromTemplate(HWND parent, HWND owner, PFNWP procedure, ByteView bytes, void* parameters)
{
    std::vector<TemplateItem> items = ReadDialogTemplate(bytes);
    if (items.empty()) {
        SetLastError(bytes.empty() ? PMERR_RESOURCE_NOT_FOUND : PMERR_PARAMETER_OUT_OF_RANGE);
        return NULLHANDLE;
    }
    return CreateDialog(parent, owner, procedure, items, parameters);
}

} // namespace

HWND CreateDialog(HWND parent, HWND owner, PFNWP procedure, std::span<const TemplateItem> items, void* parameters)
{
    HWND dialog = CreateFrame(parent, owner, items.front());
    if (!dialog)
        return NULLHANDLE;
    std::shared_ptr<Frame> frame = Control::From<Frame>(dialog);
    RECTL margins = frame->Margins();
    RECTL rect = items.front().rect;
    rect.xRight += margins.xLeft + margins.xRight;
    rect.yTop += margins.yBottom + margins.yTop;
    PlaceWindow(dialog, rect);

    for (const TemplateItem& item : items.subspan(1)) {
        if (!CreateControl(dialog, item, margins.Origin())) {
            WinDestroyWindow(dialog);
            return NULLHANDLE;
        }
    }
    frame->Dialog().defaultButton = DialogKeys(dialog).DefaultButton();

    WinSubclassWindow(dialog, procedure ? procedure : WinDefDlgProc);
    if (IsTopLevel(dialog))
        StartOnDesktop(dialog, items.front().style, parameters);
    else
        SendInit(dialog, parameters);
    return WinIsWindow(NULLHANDLE, dialog) ? dialog : NULLHANDLE;
}

} // namespace platform

HWND WinCreateDlg(HWND parent, HWND owner, PFNWP procedure, const DLGTEMPLATE* dialogTemplate, void* parameters)
{
    platform::ByteView bytes = platform::AsBytes(dialogTemplate, dialogTemplate ? dialogTemplate->cbTemplate : 0);
    return platform::CreateFromTemplate(parent, owner, procedure, bytes, parameters);
}

HWND WinLoadDlg(HWND parent, HWND owner, PFNWP procedure, HMODULE module, ULONG id, void* parameters)
{
    platform::ByteView bytes = platform::FindResource(module, RT_DIALOG, id);
    return platform::CreateFromTemplate(parent, owner, procedure, bytes, parameters);
}
