/*
 * Checks static controls by what they draw and what they let through: wrapped text on the owner's
 * background, a group box that does not block its contents, and an icon found by id.
 */
#include "platform/controls/resource_tables.h"
#include "tests/platform/controls/control_test.h"

namespace test {
namespace {

using StaticTest = ControlTest;

constexpr LONG kBlue = 0x0000FF;

TEST_F(StaticTest, TextWrapsAndFollowsTheOwnersColours)
{
    WinSetPresParam(m_owner, PP_BACKGROUNDCOLOR, sizeof kBlue, &kBlue);
    const HWND label = Add(WC_STATIC, {0, 0, 60, 60}, SS_TEXT | DT_WORDBREAK, "one");
    // The lower 40 of 60 rows. A single word stays above them, so all 2400 pixels are background
    // until the longer text wraps.
    const RECTL lowerLines{0, 0, 60, 40};
    EXPECT_EQ(CountPixels(label, lowerLines, kBlue), 60 * 40);
    WinSetWindowText(label, "one two three four five six");
    EXPECT_LT(CountPixels(label, lowerLines, kBlue), 60 * 40);
}

TEST_F(StaticTest, GroupBoxLeavesItsInsideToTheControlsBelowIt)
{
    Add(WC_STATIC, {0, 0, 200, 100}, SS_GROUPBOX, "Group");
    const HWND box = Add(WC_BUTTON, {20, 20, 120, 40}, BS_AUTOCHECKBOX, "inside");
    Click(box);
    EXPECT_TRUE(Send(box, BM_QUERYCHECK));
    // Inside the group but beside the check box, the owner's white must show through.
    EXPECT_EQ(Pixel(m_owner, {150, 50}), 0xFFFFFF);
}

TEST_F(StaticTest, IconIsLoadedByTheIdInItsText)
{
    platform::table::AddIcon(0x0102, "b=0000FF\nbb\nbb");
    // After the 0xFF mark comes the id with its low byte first, so 02 01 means 0x0102.
    const HWND icon = Add(WC_STATIC, {0, 0, 32, 32}, SS_ICON, "\xFF\x02\x01");
    EXPECT_GT(CountPixels(icon, {0, 0, 32, 32}, kBlue), 0);
}

} // namespace
} // namespace test
