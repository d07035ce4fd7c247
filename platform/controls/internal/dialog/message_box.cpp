#include "platform/controls/message_box.h"

#include "platform/controls/internal/dialog/dialog_building.h"
#include "platform/controls/internal/dialog/dialog_keys.h"
#include "platform/controls/painter.h"
#include "platform/kernel/dos.h"
#include "platform/window/system_classes.h"

namespace platform {
namespace {

constexpr ULONG kButtonsMask = 0x000F;
constexpr ULONG kIconMask = 0x00F0;
constexpr ULONG kDefaultButtonMask = 0x0F00;
constexpr USHORT kIconId = kMessageBoxTextId + 1;

constexpr LONG kMargin = 14;
constexpr LONG kButtonGap = 8;
constexpr SIZEL kButtonSize{84, 26};
constexpr LONG kUsualTextWidth = 400;
constexpr ULONG kTextLayout = DT_WORDBREAK;

struct ButtonText {
    const char* english;
    const char* german;
};

// By answer, from MBID_OK on.
constexpr ButtonText kButtonTexts[] = {{"~OK", "~OK"}, {"Cancel", "Abbruch"}, {"~Abort", "~Beenden"},
    {"~Retry", "~Wiederholen"}, {"~Ignore", "~Ignorieren"}, {"~Yes", "~Ja"}, {"~No", "~Nein"}, {"~Help", "~Hilfe"}};

std::vector<USHORT> AnswersOf(ULONG style)
{
    switch (style & kButtonsMask) {
    case MB_OKCANCEL: return {MBID_OK, MBID_CANCEL};
    case MB_RETRYCANCEL: return {MBID_RETRY, MBID_CANCEL};
    case MB_ABORTRETRYIGNORE: return {MBID_ABORT, MBID_RETRY, MBID_IGNORE};
    case MB_YESNO: return {MBID_YES, MBID_NO};
    case MB_YESNOCANCEL: return {MBID_YES, MBID_NO, MBID_CANCEL};
    case MB_CANCEL: return {MBID_CANCEL};
    default: return {MBID_OK};
    }
}

HPOINTER IconOf(ULONG style)
{
    auto systemIcon = [](LONG index) { return WinQuerySysPointer(HWND_DESKTOP, index, false); };
    switch (style & kIconMask) {
    case MB_ICONQUESTION: return systemIcon(SPTR_ICONQUESTION);
    case MB_WARNING: return systemIcon(SPTR_ICONWARNING);
    case MB_INFORMATION: return systemIcon(SPTR_ICONINFORMATION);
    case MB_ERROR: return systemIcon(SPTR_ICONERROR);
    default: return NULLHANDLE;
    }
}

// A text that would be too high at the usual width gets most of the screen's. What is still too much is cut off, so
// that the buttons can be reached.
SIZEL MeasureText(std::string_view text)
{
    SIZEL most{WorkArea().Width() * 4 / 5, WorkArea().Height() * 3 / 4};
    HPS hps = WinGetPS(HWND_DESKTOP);
    SIZEL size = painter::TextSize(hps, text, kTextLayout, kUsualTextWidth);
    if (size.cx > kUsualTextWidth || size.cy > most.cy)
        size = painter::TextSize(hps, text, kTextLayout, std::min(std::max(size.cx, size.cy), most.cx));
    WinReleasePS(hps);
    return {std::min(size.cx, most.cx), std::min(size.cy, most.cy)};
}

// In a row that starts at the origin.
std::vector<TemplateItem> MakeButtons(ULONG style)
{
    std::vector<USHORT> answers = AnswersOf(style);
    std::size_t defaultIndex = std::min<std::size_t>((style & kDefaultButtonMask) / MB_DEFBUTTON2, answers.size() - 1);
    if (style & MB_HELP)
        answers.push_back(MBID_HELP);

    std::vector<TemplateItem> buttons;
    POINTL origin;
    for (USHORT answer : answers) {
        const ButtonText& text = kButtonTexts[answer - MBID_OK];
        buttons.push_back({WC_BUTTON, IsGermanLocale() ? text.german : text.english, WS_VISIBLE | WS_TABSTOP,
            RECTL::At(origin, kButtonSize), answer});
        origin.x += kButtonSize.cx + kButtonGap;
    }
    buttons.front().style |= WS_GROUP;
    buttons[defaultIndex].style |= BS_DEFAULT;
    return buttons;
}

std::vector<TemplateItem> LayOut(const char* text, const char* title, USHORT id, ULONG style)
{
    std::vector<TemplateItem> buttons = MakeButtons(style);
    SIZEL textSize = MeasureText(text);
    LONG iconSide = IconOf(style) ? kIconSize : 0;
    LONG textLeft = kMargin + (iconSide ? iconSide + kMargin : 0);
    LONG rowWidth = buttons.back().rect.xRight;
    LONG width = std::max(textLeft + textSize.cx, kMargin + rowWidth) + kMargin;
    LONG bodyHeight = std::max(textSize.cy, iconSide);
    LONG bodyBottom = kMargin + kButtonSize.cy + kMargin;

    std::vector<TemplateItem> items{
        {WC_FRAME, title, FS_DLGBORDER, {0, 0, width, bodyBottom + bodyHeight + kMargin}, id},
        {WC_STATIC, "", WS_VISIBLE | SS_ICON,
            RECTL::At({kMargin, bodyBottom + bodyHeight - iconSide}, {iconSide, iconSide}), kIconId},
        {WC_STATIC, text, WS_VISIBLE | SS_TEXT | kTextLayout,
            RECTL::At({textLeft, bodyBottom + (bodyHeight - textSize.cy) / 2}, textSize), kMessageBoxTextId},
    };
    for (TemplateItem& button : buttons) {
        button.rect = button.rect.Moved({(width - rowWidth) / 2, kMargin});
        items.push_back(std::move(button));
    }
    return items;
}

// Esc and Close give Cancel, or OK if that is the only answer. A question without Cancel has to be answered.
void Escape(HWND box)
{
    for (USHORT answer : {MBID_CANCEL, MBID_OK}) {
        if (WinWindowFromID(box, answer)) {
            WinDismissDlg(box, answer);
            return;
        }
    }
}

void AskForHelp(HWND box)
{
    MPARAM id = WinQueryWindowUShort(box, QWS_ID);
    if (HWND owner = WinQueryWindow(box, QW_OWNER); owner && WinWindowFromID(box, MBID_HELP))
        WinSendMsg(owner, WM_HELP, id, MPFROM2SHORT(CMDSRC_OTHER, false));
}

void Command(HWND box, USHORT command, USHORT source)
{
    if (command == MBID_HELP)
        AskForHelp(box);
    else if (source == CMDSRC_PUSHBUTTON)
        WinDismissDlg(box, command);
    else if (command == DID_CANCEL)
        Escape(box);
}

MRESULT BoxProcedure(HWND box, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_COMMAND: Command(box, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2)); return 0;
    case WM_CLOSE: Escape(box); return 0;
    case WM_HELP: AskForHelp(box); return 0;
    default: return WinDefDlgProc(box, message, mp1, mp2);
    }
}

} // namespace
} // namespace platform

ULONG WinMessageBox(HWND, HWND owner, const char* text, const char* title, ULONG id, ULONG style)
{
    using namespace platform;
    std::vector<TemplateItem> items = LayOut(text ? text : "", title ? title : "", static_cast<USHORT>(id), style);
    ULONG frameFlags = FCF_TITLEBAR | (style & MB_MOVEABLE ? FCF_SYSMENU : 0);
    items.front().controlData = AsBytes(&frameFlags, sizeof frameFlags);

    HWND box =
        CreateDialog(HWND_DESKTOP, WinIsWindow(NULLHANDLE, owner) ? owner : NULLHANDLE, BoxProcedure, items, nullptr);
    if (!box)
        return MBID_ERROR;
    WinSendDlgItemMsg(box, kIconId, SM_SETHANDLE, IconOf(style), 0);
    WinSetWindowULong(box, QWL_HWNDFOCUSSAVE, DialogKeys(box).DefaultButton());
    ULONG answer = WinProcessDlg(box);
    WinDestroyWindow(box);
    return answer;
}
