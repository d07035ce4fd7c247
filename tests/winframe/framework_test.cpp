/*
 * Registers the two dialog templates and does the work that the tests share: opening frames,
 * running the real message loop with a script, sizing by client area and reading back what a
 * window shows. The templates are added in the constructor because Open and OpenChild load them by
 * id. Both then pump the queue, so that a test begins after the messages of the opening.
 */
#include "tests/winframe/framework_test.h"

#include "platform/controls/resource_tables.h"

using namespace platform::table;

namespace test {

FrameworkTest::FrameworkTest()
{
    // Dialog units become 2 pixels across and 2.5 up, so 100 by 60 gives 200 by 150. The drop-down
    // list starts at -24 and is 38 high, which puts its top at 14, level with the button's.
    AddDialog({kSampleDialog, "", {100, 60},
        {
            EntryField(kField, {4, 48, 92, 8}),
            // At the height that the layout gives it, not at whole rows, so that the layout's sums show.
            ListBox(kList, {2, 18, 96, 26}).With(LS_NOADJUSTPOS),
            DropDownList(kCombo, {2, -24, 46, 38}),
            PushButton(kButton, "~Go", {58, 2, 40, 12}),
        }});
    AddDialog({kOtherDialog, "", {120, 20}, {PushButton(kButton, "~Go", {2, 2, 40, 12})}});
}

HWND FrameworkTest::Open(CRyDlg& dialog, ULONG secondaryFlags)
{
    const HWND frame =
        dialog.CreateFrameDlg({.flags = kStandardFrame, .title = "Sample"}, kSampleDialog, secondaryFlags);
    Pump();
    return frame;
}

SampleDialog* FrameworkTest::OpenChild(CRyWin& owner, const char* name)
{
    // Nobody deletes this object through the returned pointer; it goes when its window is
    // destroyed, so the pointer must not be used after that.
    auto* child = new (CRyWin::NewChild(&owner, name)) SampleDialog(events);
    child->CreateFrameDlg({.owner = owner.Window(), .flags = kStandardFrame, .title = name, .frameId = kOtherDialog});
    Pump();
    return child;
}

void FrameworkTest::RunLoop(HWND frame, const std::vector<std::function<void()>>& steps)
{
    // A step that pumps does so inside the loop's wait, which must then be told to come round.
    for (const auto& step : steps) {
        WhenIdle([step] {
            step();
            WinPostMsg(NULLHANDLE, WM_NULL, 0, 0);
        });
    }
    EXPECT_TRUE(RyMsgLoop(frame));
}

void FrameworkTest::ResizeClient(const CRyWin& window, SIZEL size)
{
    const SIZEL border = RyBorderSize(window.Frame());
    const LONG title = window.IsTitleBarShown() ? window.TitleBarHeight() : 0;
    // With a border of 4 and a title bar of 20, a client of 400 by 90 needs a frame of 408 by 118.
    WinSetWindowPos(
        window.Frame(), NULLHANDLE, 0, 0, size.cx + 2 * border.cx, size.cy + 2 * border.cy + title, SWP_SIZE);
    Pump();
}

std::optional<ULONG> FrameworkTest::OwnColor(HWND window, ULONG id)
{
    ULONG rgb = 0;
    // Inherited colours do not count. The optional keeps black, which is 0, apart from no colour
    // at all.
    return WinQueryPresParam(window, id, 0, nullptr, sizeof rgb, &rgb, QPF_NOINHERIT) ? std::optional(rgb)
                                                                                      : std::nullopt;
}

std::string FrameworkTest::OwnFont(HWND window)
{
    char font[64] = "";
    // A window without a font of its own leaves the buffer empty. One byte is held back for the
    // closing zero.
    WinQueryPresParam(window, PP_FONTNAMESIZE, 0, nullptr, sizeof font - 1, font, QPF_NOINHERIT);
    return font;
}

std::string FrameworkTest::MenuText(HWND menu, USHORT id)
{
    char text[64] = "";
    WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof text), MPFROMP(text));
    return text;
}

} // namespace test
