/*
 * Steps, types into and links spin buttons that hold a day from 1 to 31. AddDays creates them with
 * these limits, and Value reads the number with or without making the typed text valid first.
 */
#include "tests/platform/controls/control_test.h"

namespace test {
namespace {

constexpr RECTL kPlace{10, 10, 90, 34};
// Both arrows lie at the right end of the 80 by 24 field, one above the other.
constexpr POINTL kUpArrow{70, 17};
constexpr POINTL kDownArrow{70, 6};

class SpinButtonTest : public ControlTest {
protected:
    HWND AddDays(RECTL place, ULONG style)
    {
        SPBCDATA days{.lLowerLimit = 1, .lUpperLimit = 31};
        return Add(WC_SPINBUTTON, place, style | SPBS_NUMERICONLY, "", &days);
    }

    static LONG Value(HWND spin, USHORT update)
    {
        // Outside the limits, so a query that stores nothing cannot pass for a day.
        LONG value = -1;
        Send(spin, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, update));
        return value;
    }
};

TEST_F(SpinButtonTest, ArrowsStepAndWrap)
{
    const HWND spin = AddDays(kPlace, SPBS_MASTER);
    Focus(spin);
    Click(spin, kDownArrow);
    EXPECT_EQ(TextOf(spin), "31");
    EXPECT_THAT(Notifications(), ElementsAre(SPBN_DOWNARROW, SPBN_CHANGE, SPBN_ENDSPIN));

    PressKey(VK_UP);
    PressButton(spin, kUpArrow);
    AdvanceClock(1000);
    ReleaseButton(spin, kUpArrow);
    // Up wraps from 31 to 1, the press makes it 2, and holding it for a second adds one more.
    EXPECT_EQ(Value(spin, SPBQ_DONOTUPDATE), 3);

    // A value outside the limits is reported as refused but still shown, and the next step leads
    // back to 1.
    EXPECT_FALSE(Send(spin, SPBM_SETCURRENTVALUE, 0));
    EXPECT_EQ(TextOf(spin), "0");
    PressKey(VK_UP);
    EXPECT_EQ(TextOf(spin), "1");
}

TEST_F(SpinButtonTest, TypedTextIsTakenOnlyWithinTheLimits)
{
    const HWND spin = AddDays(kPlace, SPBS_MASTER);
    Focus(spin);
    Send(spin, SPBM_SETCURRENTVALUE, 7);
    // The x is not a digit and is left out, and the typing replaces the 7.
    Type("1x2");
    EXPECT_EQ(Value(spin, SPBQ_ALWAYSUPDATE), 12);
    Type("5");
    // Merely asking gives the text as typed, even beyond 31. Asking with an update puts the last
    // valid value, 12, back.
    EXPECT_EQ(Value(spin, SPBQ_DONOTUPDATE), 125);
    EXPECT_EQ(Value(spin, SPBQ_ALWAYSUPDATE), 12);
    EXPECT_EQ(TextOf(spin), "12");
}

TEST_F(SpinButtonTest, MastersArrowsWorkTheServantThatHasTheFocus)
{
    const HWND master = AddDays(kPlace, SPBS_MASTER);
    const HWND servant = AddDays(kPlace.Moved({100, 0}), SPBS_SERVANT);
    Send(servant, SPBM_SETMASTER, master);
    // The click gives the servant the focus, which decides whose value the master's arrow changes.
    Click(servant);
    Click(master, kUpArrow);
    EXPECT_EQ(TextOf(servant), "2");
    EXPECT_EQ(TextOf(master), "1");
}

} // namespace
} // namespace test
