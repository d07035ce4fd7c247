/*
 * Clicks, drags and holds the parts of a vertical scroll bar and checks the commands its owner
 * gets. The bar reports what the user wants but leaves its position to the owner, which is why one
 * test plays the owner and moves the thumb itself.
 */
#include "tests/platform/controls/control_test.h"

namespace test {
namespace {

class ScrollBarTest : public ControlTest {
protected:
    ScrollBarTest()
    {
        Send(m_bar, SBM_SETSCROLLBAR, 50, MPFROM2SHORT(0, 100));
        // With an arrow of 16 pixels at either end, 200 remain. The thumb shows 25 of 125 and
        // takes 40 of them, which leaves 160 for positions 0 to 100. At 50 it reaches from y 96 to
        // 136.
        Send(m_bar, SBM_SETTHUMBSIZE, MPFROM2SHORT(25, 125));
    }

    std::vector<USHORT> Commands()
    {
        std::vector<USHORT> commands;
        for (const RecordedMessage& noted : m_recorder.Take())
            commands.push_back(SHORT2FROMMP(noted.mp2));
        return commands;
    }

    HWND m_bar = Add(WC_SCROLLBAR, {0, 0, 16, 232}, SBS_VERT);
};

TEST_F(ScrollBarTest, EachPartSendsItsCommandAndLeavesThePositionToTheOwner)
{
    const std::pair<LONG, USHORT> parts[] = {{225, SB_LINEUP}, {190, SB_PAGEUP}, {40, SB_PAGEDOWN}, {5, SB_LINEDOWN}};
    for (auto [y, command] : parts) {
        Click(m_bar, {8, y});
        EXPECT_THAT(Commands(), ElementsAre(command, SB_ENDSCROLL));
    }
    EXPECT_EQ(Send(m_bar, SBM_QUERYPOS), 50);

    // A range that ends below its start is empty: the position becomes 0 and clicks send nothing.
    Send(m_bar, SBM_SETSCROLLBAR, 7, MPFROM2SHORT(0, -20));
    Click(m_bar, {8, 5});
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_EQ(Send(m_bar, SBM_QUERYPOS), 0);
}

TEST_F(ScrollBarTest, DraggedThumbTracksAndReachesTheEnd)
{
    PressButton(m_bar, {8, 116});
    // Up by 40 of 160 pixels is 25 of 100 positions, from 50 to 25. The next move leaves the bar
    // sideways and downwards and is held at 100.
    MoveMouse(m_bar, {8, 156});
    MoveMouse(m_bar, {40, -50});
    ReleaseButton(m_bar, {40, -50});
    std::vector<MPARAM> reports;
    for (const RecordedMessage& noted : m_recorder.Take())
        reports.push_back(noted.mp2);
    EXPECT_THAT(reports,
        ElementsAre(
            MPFROM2SHORT(25, SB_SLIDERTRACK), MPFROM2SHORT(100, SB_SLIDERTRACK), MPFROM2SHORT(100, SB_SLIDERPOSITION)));
}

TEST_F(ScrollBarTest, HeldPagingRepeatsUntilTheThumbReachesThePointer)
{
    // Pages by 10, or 16 pixels, so the thumb's top rises from 136 to 152, 168 and 184. That
    // covers the pointer at 175 after three commands, however long the button is held.
    m_recorder.SetHandler([this](const RecordedMessage& noted) -> std::optional<MRESULT> {
        if (noted.message == WM_VSCROLL && SHORT2FROMMP(noted.mp2) == SB_PAGEUP)
            Send(m_bar, SBM_SETPOS, MPFROMSHORT(Send(m_bar, SBM_QUERYPOS) - 10));
        return std::nullopt;
    });
    PressButton(m_bar, {8, 175});
    for (int tick = 0; tick < 8; ++tick)
        AdvanceClock(1000);
    ReleaseButton(m_bar, {8, 175});
    EXPECT_THAT(Commands(), ElementsAre(SB_PAGEUP, SB_PAGEUP, SB_PAGEUP, SB_ENDSCROLL));
}

} // namespace
} // namespace test
