// Frames, menus, dialogs and message boxes on a real X server, through the program in standalone/controls_probe.cpp.

#include "tests/desktop/harness/desktop_test.h"

using namespace test;

namespace {

class Controls : public DesktopTest {
protected:
    // The probe is launched by a member initialiser, so it is already starting when this waits for
    // its window.
    void SetUp() override { frame = ActiveWindow("Main").area; }

    bool ShowsPopups(std::size_t count) const
    {
        return Eventually([&] { return Desktop().Popups().size() == count; });
    }

    bool FrameComesTo(const Area& area) const
    {
        return Eventually([&] { return ActiveWindow("Main").area == area; });
    }

    // Near the corner, so that the menu overhangs the frame.
    void OpenMenu() const
    {
        // Negative offsets count from the right and bottom edges.
        Click(frame.At(-20, -20), kRight);
        ASSERT_TRUE(ShowsPopups(1));
    }

    void Drag(Point from, int dx, int dy) const
    {
        MoveMouse(from);
        PressButton();
        // Multiplying before dividing makes the last step land exactly on the target: a dx of -200
        // gives -20, -40 and so on to -200.
        for (int step = 1; step <= 10; ++step)
            MoveMouse({from.x + dx * step / 10, from.y + dy * step / 10});
        ReleaseButton();
    }

    Process& probe = Launch({CONTROLS_PROBE});
    Area frame;
};

} // namespace

TEST_F(Controls, AFrameIsDraggedSizedAndClosedFromItsSystemMenu)
{
    Drag(frame.At(100, 12), -200, -100);
    // Later points are measured from frame, so it has to follow the move. Sizing at the lower
    // right leaves the upper left corner alone, so the system menu is still found at (12, 12).
    frame = {frame.x - 200, frame.y - 100, frame.width, frame.height};
    ASSERT_TRUE(FrameComesTo(frame));
    Drag(frame.At(-2, -2), 100, 50);
    ASSERT_TRUE(FrameComesTo({frame.x, frame.y, frame.width + 100, frame.height + 50}));

    Click(frame.At(12, 12));
    ASSERT_TRUE(ShowsPopups(1));
    PressKeys({"c"});
    EXPECT_EQ(probe.Wait(), 0);
    EXPECT_EQ(probe.Errors(), "");
}

TEST_F(Controls, ACascadeOutsideTheFrameTakesTheMouseAndTheKeys)
{
    OpenMenu();
    MoveMouse(Desktop().Popups().back().area.At(40, 12));
    ASSERT_TRUE(ShowsPopups(2));
    // Windows are listed from the bottom of the stack up, so back() is now the cascade and no
    // longer the menu that opened it.
    Click(Desktop().Popups().back().area.At(30, -10));
    EXPECT_TRUE(probe.Prints("bob"));
    ASSERT_TRUE(ShowsPopups(0));

    OpenMenu();
    PressKeys({"Down", "Right", "Return"});
    EXPECT_TRUE(probe.Prints("alice"));
    ASSERT_TRUE(ShowsPopups(0));

    OpenMenu();
    Click(frame.At(30, 60));
    EXPECT_TRUE(ShowsPopups(0));
}

TEST_F(Controls, ADialogIsFilledInByKeyboard)
{
    OpenMenu();
    PressKeys({"l"});
    ActiveWindow("Login");
    Type("carol");
    PressKeys({"alt+r", "Return"});
    EXPECT_TRUE(probe.Prints("ok carol+"));
    EXPECT_EQ(ActiveWindow("Main").area, frame);
}

TEST_F(Controls, AMessageBoxHoldsItsOwnerUntilItIsAnswered)
{
    OpenMenu();
    PressKeys({"a"});
    const Area box = ActiveWindow("Question").area;
    // The owner is asked to close while its box is open. The box must still take the click that
    // follows, and the owner must be there to open it again.
    Desktop().RequestClose(*Desktop().Find("Main"));
    Click(box.At(50, -30));
    EXPECT_TRUE(probe.Prints("yes"));

    ActiveWindow("Main");
    OpenMenu();
    PressKeys({"a"});
    ActiveWindow("Question");
    PressKeys({"Return"});
    EXPECT_TRUE(probe.Prints("no"));
}
