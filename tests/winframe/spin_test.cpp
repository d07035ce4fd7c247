/*
 * Drives the numeric, date and time spin classes through real child windows and checks the text
 * shown as well as the values reported. The fixture owns one top-level window with two spin
 * buttons, and a spin object is bound to one or both of them with SetHandle. Check is the common
 * path: set a value, place the cursor, press an arrow, compare the text of the second button.
 * CSpinOwner collects the RYSPN_VALUE notifications, so a test can tell a report from a mere
 * change of text.
 */
#include "base/time/calendar.h"
#include "tests/support/window_test.h"
#include "winframe/messages.h"
#include "winframe/spin/date_spin.h"
#include "winframe/spin/number_spins.h"
#include "winframe/spin/time_spin.h"
#include "winframe/window/global_window.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr USHORT kFirstId = 1;
constexpr USHORT kSecondId = 2;

// Receives its window's messages through the dispatcher and notes the values reported.
class CSpinOwner : public CRyGlobWin {
public:
    explicit CSpinOwner(HWND window)
    {
        SetWindow(window);
        RySetWindowPtr(window, this);
        // A window procedure has no object of its own, so the lambda fetches it from the window
        // pointer. That pointer has to be stored before the procedure is installed, or the first
        // message would be dispatched through nothing.
        WinSubclassWindow(window, [](HWND self, ULONG message, MPARAM mp1, MPARAM mp2) {
            return static_cast<CSpinOwner*>(RyQueryWindowPtr(self))->CRyGlobWinProc(message, mp1, mp2);
        });
    }
    ~CSpinOwner() override { WinDestroyWindow(Window()); }

    MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) override
    {
        if (message == WM_CONTROL && SHORT2FROMMP(mp1) == RYSPN_VALUE)
            values.push_back(LONGFROMMP(mp2));
        return WinDefWindowProc(Window(), message, mp1, mp2);
    }

    std::vector<LONG> values;
};

class SpinTest : public WindowTest {
protected:
    // One arrow key on a value, with the cursor at a position.
    struct Arrow {
        LONG from;
        LONG cursor;
        USHORT key;
        const char* text;
    };

    // The cases run in order on the same spin and window. The cursor is placed after the value is
    // set, so that it refers to the text of that value.
    void Check(CSpin& spin, std::initializer_list<Arrow> cases)
    {
        WinSetFocus(HWND_DESKTOP, m_second);
        for (const Arrow& arrow : cases) {
            spin.Value(arrow.from);
            WinSendMsg(m_second, EM_SETSEL, MPFROM2SHORT(arrow.cursor, arrow.cursor), 0);
            PressKey(arrow.key);
            EXPECT_EQ(TextOf(m_second), arrow.text) << arrow.from << " at " << arrow.cursor;
        }
    }

    // With three decimals the limits are counted in thousandths: 1 shows as "0,001" and 12'500'000
    // as "12500,000". Without an off state, stepping past one limit leads to the other.
    void BindLimit(CSpin1& spin)
    {
        spin.SetDecimals(3);
        spin.SetLimits(1, 12'500'000);
        spin.SetOffAllowed(false);
        spin.SetHandle(m_owner.Window(), kSecondId);
    }

    void TypeOver(std::string_view text)
    {
        WinSetFocus(HWND_DESKTOP, m_second);
        PressCharacter('a', KC_CTRL);
        Type(text);
    }

    // The owner must stay declared before the two buttons, because their initialisers use its
    // window as parent.
    CSpinOwner m_owner{CreateTopLevel()};
    HWND m_first = CreateChild(m_owner.Window(), WC_SPINBUTTON, {10, 10, 60, 34}, SPBS_SERVANT, kFirstId);
    HWND m_second = CreateChild(m_owner.Window(), WC_SPINBUTTON, {70, 10, 170, 34}, SPBS_MASTER, kSecondId);
};

TEST_F(SpinTest, ValuesAreLimitedAndReportedOnceAfterBinding)
{
    CSpin1 spin;
    spin.SetLimits(3, 100);
    spin.SetStep(5);
    spin.SetOffText(std::string(40, 'o').c_str());
    spin.SetHandle(m_owner.Window(), kSecondId);
    EXPECT_EQ(TextOf(m_second), "???");
    EXPECT_THAT(m_owner.values, IsEmpty());

    // Five values give four reports: 17 is rounded down to 15, so the 15 that follows changes
    // nothing. 999 becomes 100, and -9 becomes 5, the first multiple of the step above the minimum
    // of 3.
    for (LONG value : {17, 15, 999, -9, kSpinOff})
        spin.Value(value);
    EXPECT_THAT(m_owner.values, ElementsAre(15, 100, 5, kSpinOff));
    EXPECT_EQ(TextOf(m_second), std::string(31, 'o'));

    spin.SetOffText(nullptr);
    // A null off text brings back "Aus". Off sits between the two ends, so down from off gives 100
    // and up from 100 gives off.
    Check(spin, {{kSpinOff, 0, VK_DOWN, "100"}, {100, 0, VK_UP, "Aus"}, {10, 0, VK_UP, "15"}});
    // The value is scaled with the decimals: 15 becomes 1'500'000'000, which fits a signed 32-bit
    // number, while the maximum of 100 would need 10'000'000'000. It must still end up above the
    // value.
    spin.SetDecimals(8);
    EXPECT_EQ(TextOf(m_second), "15,00000000");
    EXPECT_GT(spin.Maximum(), spin.Value());
}

TEST_F(SpinTest, ArrowsChangeTheDecimalAtTheCursorAndWrap)
{
    CSpin1 spin;
    BindLimit(spin);
    // The digit after the cursor sets the step: in "8,000" position 2 is the tenths, so down takes
    // off 100. At the end of the text the last digit counts.
    Check(spin,
        {{8000, 4, VK_UP, "8,001"}, {8000, 5, VK_UP, "8,001"}, {8000, 2, VK_DOWN, "7,900"}, {8000, 0, VK_UP, "9,000"},
            {12'500'000, 0, VK_UP, "0,001"}, {1, 4, VK_DOWN, "12500,000"}, {kSpinNotSet, 3, VK_UP, "0,001"}});

    PressCharacter('a', KC_CTRL);
    PressKey(VK_UP);
    EXPECT_EQ(spin.Value(), 1);
}

TEST_F(SpinTest, LongValuesAreNeitherCutNorOverflowed)
{
    CSpin1 spin;
    BindLimit(spin);
    spin.Value(1'234'567);
    EXPECT_THAT(m_owner.values, ElementsAre(1'234'567));
    EXPECT_EQ(TextOf(m_second), "1234,567");

    // Digits after the comma count thousandths, so "8,5" is 8 * 1000 + 5 = 8005 and not 8500.
    const std::pair<const char*, LONG> typed[] = {{"8,5", 8005}, {"64", 64'000}, {"1234,567", 1'234'567}};
    for (auto [text, value] : typed) {
        TypeOver(text);
        EXPECT_EQ(spin.Value(), value) << text;
    }
    // 4294968,000 is 704 more than 2^32 in thousandths, so a 32-bit wrap would give 0,704 instead
    // of the maximum. A lone comma holds no number and leaves 7000 standing.
    const std::pair<const char*, LONG> pasted[] = {
        {"4294968,000", 12'500'000}, {"7", 7000}, {",", 7000}, {"99999999999999999999999", 12'500'000}};
    for (auto [text, value] : pasted) {
        WinSetWindowText(m_second, text);
        EXPECT_EQ(spin.Value(), value) << text;
    }
}

TEST_F(SpinTest, PairEditsWholeAndFractionAndMakesRoomForSpecialTexts)
{
    CSpin2 spin;
    spin.SetDecimals(2);
    spin.SetLimits(0, 1000);
    spin.SetStep(25);
    spin.SetHandle(m_owner.Window(), kFirstId, kSecondId);
    // Before a value is set the whole-number field is hidden and the other one covers the area of
    // both.
    EXPECT_FALSE(WinIsWindowVisible(m_first));
    EXPECT_EQ(RectOf(m_second), (RECTL{10, 10, 170, 34}));

    SWP stretched{.cy = 24, .cx = 150, .y = 10, .x = 70};
    WinSendMsg(m_owner.Window(), RYM_LAYOUTCONTROL, MPFROMP(&stretched), kSecondId);
    EXPECT_EQ(stretched.Rect(), (RECTL{10, 10, 220, 34}));

    Check(spin, {{175, 0, VK_UP, "00"}, {200, 0, VK_DOWN, "75"}});
    EXPECT_EQ(RectOf(m_second), (RECTL{70, 10, 220, 34}));
    Click(m_first);
    PressKey(VK_UP);
    EXPECT_EQ(TextOf(m_first), "2");
    // 10 beside the fraction 75 would be 1075, which is cut to the maximum of 1000. The next up
    // leads to off, and the focus has to move to the second field.
    WinSetWindowText(m_first, "10");
    EXPECT_EQ(spin.Value(), 1000);
    PressKey(VK_UP);
    EXPECT_EQ(TextOf(m_second), "Aus");
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), m_second);
}

TEST_F(SpinTest, DateMovesByDayMonthAndYear)
{
    CSpinDate spin;
    spin.SetHandle(m_owner.Window(), kSecondId);
    const auto day = static_cast<LONG>(RyGetDays(15, 1, 2000));
    // The cursor picks day, month or year. January 15 plus 31 days is February 15, so month up
    // gives March 15.
    Check(spin,
        {{day, 1, VK_UP, "16.01.2000"}, {day, 4, VK_DOWN, "15.12.1999"}, {day + 31, 3, VK_UP, "15.03.2000"},
            {day, 8, VK_UP, "15.01.2001"}, {0, 8, VK_DOWN, "Aus"}});

    // The last two texts are no complete, valid dates, so the value of the first one must survive
    // them.
    for (const char* text : {"29.2.2024", "1.14.2024", "3.4."}) {
        WinSetWindowText(m_second, text);
        EXPECT_EQ(spin.Value(), static_cast<LONG>(RyGetDays(29, 2, 2024))) << text;
    }
}

TEST_F(SpinTest, DateWithoutYearHasALeapDay)
{
    CSpinDate spin;
    spin.SetHandle(m_owner.Window(), kFirstId, kSecondId);
    // Without a year the value counts days from January 1 as 0 in a leap year: 31 is February 1,
    // 59 is February 29 and 60 is March 1.
    Check(spin, {{60, 0, VK_DOWN, "02"}});
    EXPECT_EQ(spin.Value(), 31);
    WinSetWindowText(m_first, "29");
    EXPECT_EQ(spin.Value(), 59);

    CSpinDate single;
    single.SetWithYear(false);
    single.SetHandle(m_owner.Window(), kSecondId);
    Check(single, {{58, 1, VK_UP, "29.02."}, {31, 4, VK_UP, "01.03."}});
}

TEST_F(SpinTest, TimeWrapsAndKeepsTheSmallerFields)
{
    CSpinTime spin;
    spin.SetHandle(m_owner.Window(), kSecondId);
    // Values are seconds since midnight. 3599 is 00:59:59, so one second more carries into the
    // hour, while a minute less than 00:00:30 falls below zero and gives off.
    Check(spin, {{3599, 7, VK_UP, "01:00:00"}, {30, 4, VK_DOWN, "Aus"}, {kSpinOff, 0, VK_DOWN, "23:59:59"}});
    spin.SetOffAllowed(false);
    // Without off the hour wraps round midnight and the minutes stay: 84'600 is 23:30:00 and
    // becomes 00:30:00.
    Check(spin, {{84'600, 0, VK_UP, "00:30:00"}, {1800, 0, VK_DOWN, "23:30:00"}});

    spin.SetWithSeconds(false);
    WinSetWindowText(m_second, "7:5");
    EXPECT_EQ(TextOf(m_second), "07:05:");
    // The name comes back padded with blanks to 14 characters.
    EXPECT_EQ(RyQuerySpinNotifyName(SPBN_CHANGE), "SPBN_CHANGE   ");
}

} // namespace
} // namespace test
