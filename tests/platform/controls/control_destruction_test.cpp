// An owner may destroy a control in answer to any of its notifications.

#include "tests/platform/controls/control_test.h"

namespace test {
namespace {

// Creates one control of any class and puts it through every kind of input used here, so that a
// single routine provokes the notifications of all classes.
class ControlDestructionTest : public ControlTest {
protected:
    HWND AddControl(const char* className, ULONG style)
    {
        SPBCDATA limits{.lUpperLimit = 9};
        const bool isSpin = className == std::string_view(WC_SPINBUTTON);
        const HWND control = Add(className, {0, 200, 200, 300}, style, "", isSpin ? &limits : nullptr);
        for (int item = 0; item < 3; ++item) {
            // The messages for list, notebook and scroll bar go to every class alike. The
            // temporary string lasts until the call returns, which is enough because the message
            // is sent and not posted.
            Send(control, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(std::to_string(item).c_str()));
            Send(control, BKM_INSERTPAGE, 0, MPFROM2SHORT(BKA_MAJOR, BKA_LAST));
        }
        Send(control, SBM_SETSCROLLBAR, 5, MPFROM2SHORT(0, 10));
        return control;
    }

    void Use(HWND control)
    {
        // Points are given in the owner's coordinates, within the control's rectangle, because the
        // control may be gone after any of these clicks.
        for (POINTL point : {POINTL{190, 290}, {20, 270}, {120, 290}})
            Click(m_owner, point);
        DoubleClick(m_owner, {10, 290});
        for (USHORT key : {VK_DOWN, VK_NEWLINE, VK_SPACE, VK_RIGHT, VK_BACKSPACE})
            PressKey(key);
        Type("1");
        Send(control, BKM_DELETEPAGE, 0, BKA_ALL);
        // Taking the focus away provokes the notification of its loss, and the clock then lets
        // timers run out.
        WinSetFocus(HWND_DESKTOP, m_owner);
        AdvanceClock(1000);
    }
};

TEST_F(ControlDestructionTest, AtEachOfItsNotifications)
{
    const std::pair<const char*, ULONG> kinds[] = {{WC_BUTTON, BS_AUTOCHECKBOX}, {WC_ENTRYFIELD, 0}, {WC_LISTBOX, 0},
        {WC_COMBOBOX, CBS_DROPDOWN}, {WC_SPINBUTTON, SPBS_MASTER}, {WC_SCROLLBAR, 0}, {WC_NOTEBOOK, BKS_TABBEDDIALOG}};
    for (const auto& kind : kinds) {
        // Each round uses a new control and destroys it at the next later notification: the first,
        // then the second, and so on.
        for (int fatal = 1;; ++fatal) {
            const HWND control = AddControl(kind.first, kind.second);
            int seen = 0;
            m_recorder.SetHandler([&](const RecordedMessage& noted) -> std::optional<MRESULT> {
                if ((noted.message == WM_CONTROL || noted.message == WM_HSCROLL) && ++seen == fatal)
                    WinDestroyWindow(control);
                return std::nullopt;
            });
            Use(control);
            // The handler refers to variables of this round and must be gone before they are.
            m_recorder.SetHandler({});
            // Success means the control outlived its use, so it sent fewer than fatal
            // notifications and all of them have been tried. Ending at 4, for example, proves that
            // there were three.
            if (WinDestroyWindow(control)) {
                EXPECT_GT(fatal, 3) << kind.first;
                break;
            }
            EXPECT_EQ(WinQueryCapture(HWND_DESKTOP), NULLHANDLE) << kind.first << " at " << fatal;
        }
    }
}

} // namespace
} // namespace test
