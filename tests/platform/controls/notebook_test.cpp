/*
 * Turns, sizes and deletes the pages of a notebook whose five pages form three sections, and
 * checks which page shows and what the owner is told. The constructor fills m_pages and m_windows
 * in step, so one index names a page's id, its window and its place in the book. Query asks the
 * book for ids, while Shown looks at the windows themselves.
 */
#include "tests/platform/controls/control_test.h"

namespace test {
namespace {

// Pages 0, 1 and 4 are major; 2 and 3 are minor pages of 1.
class NotebookTest : public ControlTest {
protected:
    NotebookTest()
    {
        for (USHORT rank : {BKA_MAJOR, BKA_MAJOR, BKA_MINOR, BKA_MINOR, BKA_MAJOR}) {
            // Each page goes to the end, which makes a minor page belong to the major one inserted
            // before it.
            const LONG page = Send(m_book, BKM_INSERTPAGE, 0, MPFROM2SHORT(rank | BKA_AUTOPAGESIZE, BKA_LAST));
            m_pages.push_back(page);
            m_windows.push_back(Add(WC_STATIC, {0, 0, 10, 10}, SS_TEXT));
            Send(m_book, BKM_SETPAGEWINDOWHWND, page, m_windows.back());
            Send(m_book, BKM_SETTABTEXT, page, MPFROMP("Page"));
        }
        Focus(m_book);
    }

    // With rank 0 pages of both ranks count; from is the page to start at, if the order needs one.
    LONG Query(USHORT order, ULONG from = 0, USHORT rank = 0) const
    {
        return Send(m_book, BKM_QUERYPAGEID, from, MPFROM2SHORT(order, rank));
    }

    // The one page whose window shows.
    int Shown() const
    {
        // With no visible window the index would be 5, one past the last page.
        const auto shown = std::find_if(m_windows.begin(), m_windows.end(), WinIsWindowVisible);
        EXPECT_EQ(std::count_if(m_windows.begin(), m_windows.end(), WinIsWindowVisible), 1);
        return static_cast<int>(shown - m_windows.begin());
    }

    HWND m_book = Add(WC_NOTEBOOK, {0, 0, 400, 300}, BKS_TABBEDDIALOG);
    std::vector<LONG> m_pages;
    std::vector<HWND> m_windows;
};

TEST_F(NotebookTest, PagesAreFoundByOrderAndRank)
{
    EXPECT_EQ(Query(BKA_TOP), m_pages[0]);
    // The minor pages 2 and 3 are passed over.
    EXPECT_EQ(Query(BKA_NEXT, m_pages[1], BKA_MAJOR), m_pages[4]);
    EXPECT_EQ(Query(BKA_PREV, m_pages[3], BKA_MAJOR), m_pages[1]);
    EXPECT_EQ(Query(BKA_LAST, 0, BKA_MINOR), m_pages[3]);
    // Running off the end gives 0, while an unknown starting page gives an error code.
    EXPECT_EQ(Query(BKA_NEXT, m_pages[4]), 0);
    EXPECT_EQ(Query(BKA_NEXT, 9999), BOOKERR_INVALID_PARAMETERS);
    EXPECT_EQ(Send(m_book, BKM_QUERYPAGECOUNT, 0, BKA_END), 5);
    // Page 1 and its minor pages 2 and 3, up to the next major page.
    EXPECT_EQ(Send(m_book, BKM_QUERYPAGECOUNT, m_pages[1], BKA_MAJOR), 3);
    // Next to what? Without a reference page the insertion fails and gives 0.
    EXPECT_EQ(Send(m_book, BKM_INSERTPAGE, 0, MPFROM2SHORT(BKA_MAJOR, BKA_NEXT)), 0);

    char text[3];
    const BOOKTEXT buffer{text, sizeof text};
    EXPECT_EQ(Send(m_book, BKM_QUERYTABTEXT, m_pages[0], MPFROMP(&buffer)), 2);
    EXPECT_STREQ(text, "Pa");
}

TEST_F(NotebookTest, TopPageFillsThePageRectangleAtAnySize)
{
    WinSetWindowPos(m_book, NULLHANDLE, 0, 0, 300, 200, SWP_SIZE);
    EXPECT_THAT(Notifications(), ElementsAre(BKN_NEWPAGESIZE));
    RECTL rect = RectOf(m_windows[0]);
    // With false the message turns a page's rectangle into that of the book around it, which must
    // be the new window size.
    Send(m_book, BKM_CALCPAGERECT, MPFROMP(&rect), false);
    EXPECT_EQ(rect, (RECTL{0, 0, 300, 200}));
}

TEST_F(NotebookTest, TabsButtonsKeysAndMenuTurnThePages)
{
    Click(m_book, {130, 285});
    EXPECT_EQ(Shown(), 1);
    EXPECT_THAT(Notifications(), ElementsAre(BKN_PAGESELECTEDPENDING, BKN_PAGESELECTED));
    Click(m_book, {383, 260});
    EXPECT_EQ(Shown(), 2);

    // Left and Right go by major pages and stop at the end: from 2 to 4, then 4 again. Page Up
    // goes by single pages, from 4 to 3, and Left from there leads to 1, the head of the section.
    const std::pair<USHORT, int> keys[] = {{VK_RIGHT, 4}, {VK_RIGHT, 4}, {VK_PAGEUP, 3}, {VK_LEFT, 1}, {VK_HOME, 0}};
    for (auto [key, page] : keys) {
        PressKey(key);
        EXPECT_EQ(Shown(), page);
    }

    Click(m_book, {30, 285}, VK_BUTTON2);
    PressKey(VK_END);
    PressKey(VK_NEWLINE);
    EXPECT_EQ(Shown(), 4);
}

TEST_F(NotebookTest, OwnerMayRefuseATurn)
{
    m_recorder.SetHandler([](const RecordedMessage& noted) -> std::optional<MRESULT> {
        // The owner refuses by setting the new page's id to 0 in the notification's own struct,
        // which the book reads afterwards.
        if (noted.message == WM_CONTROL && SHORT2FROMMP(noted.mp1) == BKN_PAGESELECTEDPENDING)
            PointerFromMp<PAGESELECTNOTIFY>(noted.mp2)->ulPageIdNew = 0;
        return std::nullopt;
    });
    EXPECT_FALSE(Send(m_book, BKM_TURNTOPAGE, m_pages[1]));
    EXPECT_EQ(Shown(), 0);
}

TEST_F(NotebookTest, DeletingATabTakesItsSectionAndTurnsToTheNextPage)
{
    Send(m_book, BKM_TURNTOPAGE, m_pages[2]);
    Focus(m_windows[2]);
    EXPECT_TRUE(Send(m_book, BKM_DELETEPAGE, m_pages[1], BKA_TAB));
    // The book turns to page 4 first and then deletes 1, 2 and 3. The owner is not asked whether
    // it agrees to the turn.
    EXPECT_THAT(Notifications(), ElementsAre(BKN_PAGESELECTED, BKN_PAGEDELETED, BKN_PAGEDELETED, BKN_PAGEDELETED));
    EXPECT_EQ(Shown(), 4);
    // The focus was in a window of a deleted page and must not stay there.
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), m_book);
}

TEST_F(NotebookTest, BookStyleHasTabsForTheMinorPagesOfTheOpenSection)
{
    // The mask covers the low 16 bits, so the notebook's former style is replaced, not added to.
    WinSetWindowBits(m_book, QWL_STYLE, BKS_MAJORTABRIGHT | BKS_BACKPAGESBR, 0xFFFF);
    Click(m_book, {350, 262});
    EXPECT_EQ(Shown(), 1);
    // The tabs along the bottom edge belong to the open section, so page 1 has to be turned to
    // first.
    Click(m_book, {120, 12});
    EXPECT_EQ(Shown(), 3);
}

} // namespace
} // namespace test
