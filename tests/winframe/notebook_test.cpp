/*
 * Runs the notebook library against a real frame window whose client holds a notebook with two
 * major pages and one minor page. The fixture registers the dialog templates and then creates the
 * frame, which makes the client window build the notebook and its pages. Pages and window write
 * what happens to them into one shared log, which the tests take and compare after key presses,
 * clicks and library calls. A fourth dialog serves pages whose dialog is only created later. The
 * pages refer to the log inside the window object, so that object has to outlive them.
 */
#include "platform/controls/resource_tables.h"
#include "platform/kernel/resource.h"
#include "platform/window/system_classes.h"
#include "tests/support/message_recorder.h"
#include "tests/support/window_test.h"
#include "winframe/window/window_tree.h"
#include "winframe/winframe.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace table = platform::table;

constexpr ULONG kStyle = WS_VISIBLE | BKS_MAJORTABTOP | BKS_ROUNDEDTABS | BKS_TABBEDDIALOG;
constexpr USHORT kNotebookId = 3;
constexpr USHORT kFirst = 101;
constexpr USHORT kLarge = 102;
constexpr USHORT kMinor = 103;
constexpr USHORT kDeferred = 104;
constexpr USHORT kField = 10;
constexpr USHORT kRemoveButton = 11;
constexpr USHORT kLentCommand = 77;

using Log = std::vector<std::string>;

class CLoggingPage : public CRyNbPage {
public:
    CLoggingPage(CRyWin& owner, Log& log, USHORT dialogId, const char* tabText, USHORT rank)
        : CRyNbPage(owner.Window(), owner.Notebook(), NULLHANDLE, dialogId, tabText, "status", nullptr, rank)
        , m_log(log)
        , m_name(std::to_string(dialogId))
    {
    }
    // Written from the destructor, so the log shows when the object itself goes, as distinct from
    // its dialog.
    ~CLoggingPage() override { Note("deleted"); }

    void SaveApplication() override { Note("saved"); }
    void Command(USHORT, USHORT, bool) override
    {
        // Destroys the dialog whose command is still being handled. The next line uses members, so
        // the object may only be deleted after this method returns.
        WinDestroyWindow(Window());
        Note("outlives its dialog");
    }
    MRESULT Control(USHORT, USHORT code, MPARAM) override
    {
        // The pending notice reaches the page that is about to be left, the other one the page
        // that has come to the front.
        if (code == BKN_PAGESELECTEDPENDING || code == BKN_PAGESELECTED)
            Note(code == BKN_PAGESELECTED ? "entered" : "left");
        return 0;
    }

private:
    void Note(const char* event) { m_log.push_back(m_name + " " + event); }

    Log& m_log;
    std::string m_name;
};

class CBookWindow : public CRyWin {
public:
    MRESULT Create(const CREATESTRUCT*) override
    {
        // The notebook has to exist before the pages, whose constructor hands owner.Notebook() to
        // the base class. Nothing here deletes the pages: they go with their dialog, their tab or
        // the notebook.
        RyCreateNotebook(Window(), kStyle, kNotebookId, nullptr);
        new CLoggingPage(*this, log, kFirst, "First", BKA_MAJOR);
        large = new CLoggingPage(*this, log, kLarge, "Large", BKA_MAJOR);
        new CLoggingPage(*this, log, kMinor, nullptr, BKA_MINOR);
        return 0;
    }
    void Command(USHORT id, USHORT, bool) override { log.push_back("command " + std::to_string(id)); }
    MRESULT Control(USHORT, USHORT code, MPARAM) override { return code == RYNBN_QUERYMENU ? menuToLend : 0; }
    MRESULT Default(ULONG message, MPARAM mp1, MPARAM mp2) override
    {
        // Here mp1 points to the page ids and mp2 is their number. The list replaces earlier
        // announcements, whereas a single changed page is added to them.
        if (message == RYM_NBRECREATED)
            announcedPages.assign(PointerFromMp<ULONG>(mp1), PointerFromMp<ULONG>(mp1) + mp2);
        if (message == RYM_NBPAGECHANGED)
            announcedPages.push_back(static_cast<ULONG>(mp2));
        return CRyWin::Default(message, mp1, mp2);
    }

    Log log;
    CLoggingPage* large = nullptr;
    HWND menuToLend = NULLHANDLE;
    std::vector<ULONG> announcedPages;
};

class NotebookLibraryTest : public WindowTest {
protected:
    NotebookLibraryTest()
    {
        // The templates must be in place before CreateFrameWin, because the client loads them
        // while it creates its pages. One dialog is larger than the rest, so that the default size
        // has a page to be measured by.
        for (USHORT id : {kFirst, kLarge, kMinor, kDeferred}) {
            table::AddDialog({id, "", id == kLarge ? SIZEL{200, 100} : SIZEL{100, 40},
                {table::EntryField(kField, {4, 24, 60, 8}),
                    table::PushButton(kRemoveButton, "Remove", {4, 4, 40, 12})}});
        }
        m_window->CreateFrameWin({.flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER, .title = "Book"});
        Pump();
    }

    HWND Book() const { return m_window->Notebook(); }
    HWND Dialog(USHORT id) const { return RyQueryNbkDlgWndFromDlgID(Book(), id); }
    Log TakeLog() { return std::exchange(m_window->log, {}); }

    // The ids of the dialogs that show.
    std::vector<USHORT> Shown() const
    {
        std::vector<USHORT> ids;
        for (USHORT id : {kFirst, kLarge, kMinor, kDeferred}) {
            // A page whose dialog has not been created yet yields a null handle, which counts as
            // not visible.
            if (WinIsWindowVisible(Dialog(id)))
                ids.push_back(id);
        }
        return ids;
    }

    ULONG AddDeferredPage()
    {
        // The page is inserted without a dialog. The CNbIdleCreate object, stored as the page's
        // data, keeps what is needed to create it later, and the tests look it up again through
        // that data.
        const auto page = static_cast<ULONG>(
            WinSendMsg(Book(), BKM_INSERTPAGE, 0, MPFROM2SHORT(BKA_MAJOR | BKA_AUTOPAGESIZE, BKA_LAST)));
        const void* dialog = nullptr;
        DosGetResource(NULLHANDLE, RT_DIALOG, kDeferred, &dialog);
        const auto* deferred = new CNbIdleCreate(
            m_window->Window(), kDeferred, page, "Later", WinDefDlgProc, static_cast<const DLGTEMPLATE*>(dialog), this);
        WinSendMsg(Book(), BKM_SETPAGEDATA, page, MPFROMP(deferred));
        return page;
    }

    CRyWinHolder<CBookWindow> m_window{new (CRyWin::NewRoot(Anchor(), NULLHANDLE, "Test", "Book")) CBookWindow};
};

TEST_F(NotebookLibraryTest, DefaultSizeJustHoldsTheLargestPage)
{
    const auto pageSize = [this] { return RectOf(m_window->large->PageWindow()).Size(); };
    EXPECT_TRUE(RyTurnToPageByDlgID(Book(), kLarge));
    // The template's 200 by 100 dialog units come out as 400 by 250 pixels, so one unit is 2
    // pixels wide and 2.5 high.
    EXPECT_EQ(pageSize(), (SIZEL{400, 250}));

    // The margin and the larger tab font both take room from the page. The default size has to
    // make up for them by enlarging the frame, so the page measures 400 by 250 again.
    RySetNbMargin(Book(), 30);
    WinSetPresParam(Book(), PP_FONTNAMESIZE, sizeof "14.Helv", "14.Helv");
    WinSendMsg(m_window->Frame(), WM_COMMAND, kCommandDefaultSize, 0);
    EXPECT_EQ(pageSize(), (SIZEL{400, 250}));
    const SIZEL client = RectOf(m_window->Window()).Size();
    EXPECT_EQ(RectOf(Book()), (RECTL{0, 30, client.cx, client.cy}));
}

TEST_F(NotebookLibraryTest, TabsAreSizedOnceForManyInsertions)
{
    MessageRecorder recorder{RYM_NBTABSIZE};
    recorder.Watch(Book());
    // No messages are pumped between the insertions, so the requests to size the tabs must merge
    // into the single one counted below.
    for (int page = 0; page < 6; ++page)
        AddDeferredPage();
    Pump();
    EXPECT_EQ(recorder.Take().size(), 1u);
    // The minor page was created without a tab text and reports that of the major page before it.
    EXPECT_EQ(RyQueryNbPageInfo(Book(), RyQueryPageIDFromDlgID(Book(), kMinor)).tabText, "Large");
}

TEST_F(NotebookLibraryTest, AltKeysTurnThePagesAndMoveTheFocus)
{
    // Page Up on the first page and Page Down on the last have nowhere to go. They leave page and
    // focus as they are and add nothing to the log, so five keys give only three changes.
    const std::pair<USHORT, USHORT> keys[] = {
        {VK_PAGEUP, kFirst}, {VK_END, kMinor}, {VK_PAGEDOWN, kMinor}, {VK_HOME, kFirst}, {VK_PAGEDOWN, kLarge}};
    for (auto [key, dialog] : keys) {
        PressKey(key, KC_ALT);
        EXPECT_THAT(Shown(), ElementsAre(dialog));
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(Dialog(dialog), kField));
    }
    EXPECT_THAT(
        TakeLog(), ElementsAre("101 left", "103 entered", "103 left", "101 entered", "101 left", "102 entered"));

    PressKey(VK_UP, KC_ALT);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), Book());
    // With the focus on the tabs a plain arrow key turns the page, here from the second back to
    // the first, and Tab then enters its dialog.
    PressKey(VK_LEFT);
    PressKey(VK_TAB);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(Dialog(kFirst), kField));
}

TEST_F(NotebookLibraryTest, HelpReachesTheHelpManagerOnceFromTabsAndFromPages)
{
    // Static because the handler captures nothing and so can reach no ordinary local variable.
    static int requests;
    platform::SetHelpHandler([](HWND, MPARAM, MPARAM) { ++requests; });
    for (HWND focus : {Book(), WinWindowFromID(Dialog(kFirst), kField)}) {
        requests = 0;
        WinSetFocus(HWND_DESKTOP, focus);
        PressKey(VK_F1);
        EXPECT_EQ(requests, 1);
    }
}

TEST_F(NotebookLibraryTest, ClosingSavesEveryPageOnceAndThenDeletesIt)
{
    // The data is read before closing, since the page can no longer be asked for it afterwards.
    const UWORD deferred = RyQueryNbPageInfo(Book(), AddDeferredPage()).data;
    WinDestroyWindow(m_window->Frame());
    const Log log = TakeLog();
    ASSERT_EQ(log.size(), 6u);
    // All pages are saved before the first one is deleted, so a page can still rely on the others
    // while saving. The order of the deletions is left open.
    EXPECT_THAT(Log(log.begin(), log.begin() + 3), ElementsAre("101 saved", "102 saved", "103 saved"));
    EXPECT_THAT(log, testing::IsSupersetOf({"101 deleted", "102 deleted", "103 deleted"}));
    EXPECT_EQ(CNbIdleCreate::From(deferred), nullptr);
}

TEST_F(NotebookLibraryTest, PageGoesWithItsDialogItsObjectOrItsTab)
{
    Click(WinWindowFromID(Dialog(kFirst), kRemoveButton));
    // Removing a page this way does not save it, and the next page comes to the front by itself.
    EXPECT_THAT(TakeLog(), ElementsAre("101 outlives its dialog", "101 deleted", "102 entered"));
    EXPECT_THAT(Shown(), ElementsAre(kLarge));

    EXPECT_TRUE(RyDestroyNotebookPage(Book(), kMinor));
    // The result is the number of pages reached, and only the large one is left.
    EXPECT_EQ(RySendMsgToAllNbPages(Book(), WM_NULL, 0, 0), 1u);
    // Deleting the object takes its dialog and tab along, just as losing either of those deletes
    // the object.
    delete m_window->large;
    EXPECT_THAT(TakeLog(), ElementsAre("103 deleted", "102 deleted"));
    EXPECT_THAT(RyChildren(Book()), IsEmpty());

    new CLoggingPage(*m_window, m_window->log, kFirst, "Again", BKA_MAJOR);
    const UWORD deferred = RyQueryNbPageInfo(Book(), AddDeferredPage()).data;
    RyDestroyNotebookPages(Book());
    EXPECT_THAT(TakeLog(), ElementsAre("101 deleted"));
    EXPECT_EQ(CNbIdleCreate::From(deferred), nullptr);
}

TEST_F(NotebookLibraryTest, PagesTakeTheirTextsFromResourcesAndAreReachedByTheirDialogId)
{
    static MRESULT calls;
    calls = 0;
    const PFNWP counting = [](HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2) {
        // Returning the running count lets the result tell how many pages were reached: with two
        // pages on the same dialog id, the last answer is 2.
        return message == WM_USER ? ++calls : WinDefDlgProc(dialog, message, mp1, mp2);
    };
    table::AddString(1, "Tab");
    table::AddString(2, "Status");
    // A string id without a resource gives an empty status text, and the page is inserted all the
    // same.
    const std::pair<ULONG, const char*> statusTexts[] = {{2, "Status"}, {999, ""}};
    for (auto [id, text] : statusTexts) {
        const ULONG page = RyInsertNotebookPageRes(
            m_window->Window(), Book(), NULLHANDLE, kDeferred, counting, 1, id, 0, BKA_MAJOR, this);
        EXPECT_EQ(RyQueryNbPageInfo(Book(), page).tabText, "Tab");
        EXPECT_EQ(RyQueryNbPageInfo(Book(), page).statusText, text);
    }
    EXPECT_EQ(RySendNbPageDlgMsg(Book(), kDeferred, WM_USER, 0, 0), 2u);
    EXPECT_EQ(RySendNbPageDlgMsg(Book(), 999, WM_USER, 0, 0), 0u);
}

TEST_F(NotebookLibraryTest, TabLeadsFromTheTabsToTheWindowThatFollowsTheNotebook)
{
    // The button is a sibling of the notebook. Tab from the tabs therefore leaves the notebook
    // instead of entering the page, and the rebuilt notebook has to keep its place in that order.
    const HWND button = CreateChild(m_window->Window(), WC_BUTTON, {0, 0, 40, 20});
    RyReCreateNotebook(Book(), m_window->Window(), kStyle, kNotebookId);
    Pump();
    PressKey(VK_UP, KC_ALT);
    PressKey(VK_TAB);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), button);
}

TEST_F(NotebookLibraryTest, MissingTemplateOrRefusedInsertionIsReportedAndAddsNoPage)
{
    const std::pair<USHORT, ULONG> failures[] = {{999, BKA_MAJOR}, {kFirst, RyNbPageStyle(BKA_MAJOR, BKA_NEXT)}};
    for (auto [dialog, style] : failures) {
        // The failure is reported to the user inside the page's constructor, so the Enter key that
        // answers the report has to be queued beforehand.
        WhenIdle([this] { PressKey(VK_NEWLINE); });
        const CRyNbPage page(m_window->Window(), Book(), NULLHANDLE, dialog, "Tab", "", nullptr, style);
        EXPECT_EQ(page.PageId(), 0u);
    }
    EXPECT_EQ(RyQueryNbPages(Book()).size(), 3u);
}

TEST_F(NotebookLibraryTest, ChangedPageKeepsItsDialogAndItsMinorPages)
{
    RyTurnToPageByDlgID(Book(), kLarge);
    const HWND dialog = Dialog(kLarge);
    // The new style gives the page a new id, so the page object is updated and the window is told.
    // The dialog window itself is carried over, not created again.
    const ULONG changed = RyChangeNbPage(m_window->Window(), Book(), m_window->large->PageId(), BKA_MINOR);
    EXPECT_EQ(m_window->large->PageId(), changed);
    EXPECT_THAT(m_window->announcedPages, testing::Contains(changed));
    EXPECT_EQ(Dialog(kLarge), dialog);
    EXPECT_THAT(Shown(), ElementsAre(kLarge));
    EXPECT_EQ(RyQueryNbPageInfo(Book(), changed).tabText, "Large");
    EXPECT_EQ(RyQueryNbPage(Book(), BKA_NEXT, changed, BKA_MINOR), RyQueryPageIDFromDlgID(Book(), kMinor));
    // Asking for the style the page already has changes nothing and returns the same id.
    EXPECT_EQ(RyChangeNbPage(m_window->Window(), Book(), changed, BKA_MINOR), changed);

    RyChangeNbPage(m_window->Window(), Book(), RyQueryPageIDFromDlgID(Book(), kFirst), 0);
    EXPECT_EQ(RyQueryNbPages(Book()).size(), 3u);
    EXPECT_THAT(Shown(), ElementsAre(kLarge));
}

TEST_F(NotebookLibraryTest, RebuiltNotebookKeepsItsPagesAndDefersWhatWasDeferred)
{
    AddDeferredPage();
    RyTurnToPageByDlgID(Book(), kLarge);
    const HWND old = Book();
    const HWND dialog = Dialog(kLarge);
    const HWND rebuilt = RyReCreateNotebook(old, m_window->Window(), BKS_MAJORTABRIGHT, kNotebookId);
    Pump();
    EXPECT_FALSE(RyIsWindow(old));
    EXPECT_EQ(m_window->large->Notebook(), rebuilt);
    EXPECT_EQ(m_window->announcedPages, RyQueryNbPages(rebuilt));
    EXPECT_EQ(Dialog(kLarge), dialog);
    EXPECT_THAT(Shown(), ElementsAre(kLarge));

    // The rebuild must not create the dialog of a page that nobody has visited. It appears only
    // when Alt+End turns to that page.
    EXPECT_EQ(Dialog(kDeferred), NULLHANDLE);
    PressKey(VK_END, KC_ALT);
    EXPECT_THAT(Shown(), ElementsAre(kDeferred));
}

TEST_F(NotebookLibraryTest, LentMenuWorksInThePopUpAndComesBack)
{
    table::AddMenu(1, {table::Submenu(5, "Extras", {table::Item(kLentCommand, "Extra")})});
    const HWND holder = WinLoadMenu(m_window->Window(), NULLHANDLE, 1);
    MENUITEM item;
    WinSendMsg(holder, MM_QUERYITEM, 5, MPFROMP(&item));
    m_window->menuToLend = item.hwndSubMenu;

    // The second round works only if the submenu was handed back after the first. Its owner is the
    // holder menu again each time, although it hung in the notebook's pop-up meanwhile.
    for (int round = 0; round < 2; ++round) {
        // The y value counts from the bottom, so this point lies 12 pixels below the top edge,
        // among the tabs.
        Click(Book(), {20, RectOf(Book()).Height() - 12}, VK_BUTTON2);
        for (USHORT key : {VK_END, VK_RIGHT, VK_NEWLINE})
            PressKey(key);
        EXPECT_THAT(TakeLog(), ElementsAre("command 77"));
        EXPECT_EQ(WinQueryWindow(item.hwndSubMenu, QW_OWNER), holder);
    }
}

} // namespace
} // namespace test
