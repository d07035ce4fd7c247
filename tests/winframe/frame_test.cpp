/*
 * Takes frames through their life: creation around a dialog or a plain client, rebuilding, changes
 * to menus and title bar, owned frames, and the end of the message loop. A test typically makes a
 * main object, opens its frame, sends the messages that a user's action would cause and then asks
 * the platform what became of the windows. Where the order of calls matters, the events that the
 * sample classes note are compared as a list. Calls that put up a message box do not return until
 * it is answered, so the answer is arranged with WhenIdle beforehand.
 */
#include "tests/winframe/framework_test.h"

#include "platform/controls/resource_tables.h"
#include "winframe/drawing/text.h"

using namespace test;
using namespace platform::table;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

using Frame = FrameworkTest;

// Returns the ids in the order in which the items stand in the menu, separators included, so that
// a test can check positions as well as presence.
std::vector<USHORT> ItemIds(HWND menu)
{
    std::vector<USHORT> ids(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0));
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = SHORT1FROMMR(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, i, 0));
    return ids;
}

TEST_F(Frame, OpensAroundItsDialogWithTheFocusOnTheFirstControl)
{
    const CRyWinHolder main(NewMain());
    const HWND frame = Open(*main);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), main->Item(kField));
    EXPECT_EQ(RectOf(main->Client()).Size(), kSampleSize);
    // The flags passed in hold no FCF_SIZEBORDER, so the sizing border has to come from the
    // creation of the frame itself.
    EXPECT_TRUE(RyStyle(frame) & FS_SIZEBORDER);
    EXPECT_EQ(RyQueryMainFrame(main->Item(kButton)), frame);
    EXPECT_EQ(MenuText(main->SystemSubmenu(), kCommandDefaultSize), "~Default size");

    // The client is first made wider and lower than its 200 by 150, so that the command has
    // something to restore.
    ResizeClient(*main, {400, 90});
    WinSendMsg(frame, WM_COMMAND, kCommandDefaultSize, 0);
    EXPECT_EQ(RectOf(main->Client()).Size(), kSampleSize);
}

TEST_F(Frame, TheIconGoesWithItsFrame)
{
    platform::table::AddIcon(7, "g=00FF00\ngg\ngg");
    const CRyWinHolder main(NewMain());
    const HWND first = main->CreateFrameDlg({.flags = kStandardFrame, .title = "Sample", .iconId = 7}, kSampleDialog);
    const auto firstIcon = static_cast<HPOINTER>(WinSendMsg(first, WM_QUERYICON, 0, 0));
    ASSERT_NE(firstIcon, NULLHANDLE);

    // Rebuilt, and then destroyed: each time the icon that it showed is given back.
    const HWND second = main->CreateFrameDlg({.flags = kStandardFrame, .title = "Sample", .iconId = 7}, kSampleDialog);
    const auto secondIcon = static_cast<HPOINTER>(WinSendMsg(second, WM_QUERYICON, 0, 0));
    // The call serves as a probe: it fails because the handle is no longer valid. If it succeeded,
    // the frame would have left its old icon behind.
    EXPECT_FALSE(WinDestroyPointer(firstIcon));
    WinDestroyWindow(second);
    EXPECT_FALSE(WinDestroyPointer(secondIcon));
}

TEST_F(Frame, AGermanSystemMenuGetsGermanItems)
{
    const CRyWinHolder main(NewMain());
    Open(*main);
    // The wording of the Close item decides the language of the items inserted after it. It must
    // therefore be changed before the two calls below; the English label that Open put in is
    // replaced by the first of them.
    WinSendMsg(main->SystemSubmenu(), MM_SETITEMTEXT, SC_CLOSE, MPFROMP("S~chließen"_cp850));
    main->InsertDefaultItem(kCommandDefaultSize);
    main->WindowTop(0, kFlagOn);
    EXPECT_EQ(MenuText(main->SystemSubmenu(), kCommandDefaultSize), "~Standardgröße"_cp850);
    EXPECT_EQ(MenuText(main->SystemSubmenu(), kCommandWindowTop), "Fenster vor");
}

TEST_F(Frame, AMissingTemplateIsReportedAndLeavesTheFrameAsItIs)
{
    const CRyWinHolder main(NewMain());
    const HWND frame = Open(*main);
    // Arranged before the creation, which waits inside the message box until this answers it.
    WhenIdle([] {
        EXPECT_THAT(BoxText(), StartsWith("Die Resource \"999\" konnte nicht geladen werden.\nErrorID = "));
        Answer(MBID_CANCEL);
    });
    EXPECT_EQ(main->CreateFrameDlg({.frameId = 999}), NULLHANDLE);
    EXPECT_TRUE(RyIsWindow(frame));
}

// Returning true from the creation message tells the platform to give the window up, so the frame
// ends up without a client.
class Unwilling : public SampleWindow {
public:
    using SampleWindow::SampleWindow;

    MRESULT Create(const CREATESTRUCT*) override { return true; }
};

TEST_F(Frame, AClientThatCannotBeCreatedIsReportedAndEndsTheLoop)
{
    const CRyWinHolder main(NewMain<Unwilling>());
    std::string report;
    WhenIdle([&report] {
        // Copied before the answer, because the box and its text are gone afterwards.
        report = BoxText();
        Answer(MBID_CANCEL);
    });
    const HWND frame = main->CreateFrameWin({.flags = kStandardFrame, .title = "Plain"});
    EXPECT_THAT(report, StartsWith("Das Client-Fenster 'Plain' konnte nicht erstellt werden.\nErrorID = "));
    // No step is given, so nothing in the test ends the loop. It has to end because of the failed
    // creation, or the test would hang here.
    RunLoop(frame, {});
    EXPECT_FALSE(RyIsWindow(frame));
}

// Rebuilds the frame from inside its own command, while the old frame is still in the middle of
// handling WM_COMMAND.
class Switching : public SampleDialog {
public:
    using SampleDialog::SampleDialog;

    void Command(USHORT, USHORT, bool) override
    {
        CreateFrameDlg({.flags = kStandardFrame, .title = "Other", .windowName = "Other"}, kOtherDialog);
    }
};

TEST_F(Frame, IsRebuiltFromItsOwnCommandAndKeepsItsOwnedFramesAndItsLoop)
{
    const CRyWinHolder main(NewMain<Switching>());
    const HWND oldFrame = Open(*main);
    SampleDialog* child = OpenChild(*main, "Child");
    // Being on top makes the child a window owned by the main frame. The platform destroys owned
    // windows along with their owner, so the rebuild has to hand the child over to the new frame.
    child->WindowTop(kFlagOn, kFlagOn);
    main->ToggleTitlebar(false);
    // A hidden title bar is not found among the children of its frame, so its handle is kept here
    // to check that the rebuild destroys it too.
    const HWND oldTitleBar = main->TitleBar();

    RunLoop(oldFrame,
        {[&] { WinPostMsg(oldFrame, WM_COMMAND, kButton, 0); },
            [&] {
                // The prefix stays "Main" although the new frame was given the name "Other",
                // because Noting copies the name once, in its constructor.
                EXPECT_THAT(TakeEvents(), ElementsAre("Main.save", "Main.destroy"));
                EXPECT_FALSE(RyIsWindow(oldFrame) || RyIsWindow(oldTitleBar));
                EXPECT_EQ(RyWindowId(main->Window()), kOtherDialog);
                EXPECT_EQ(WinQueryWindow(child->Frame(), QW_OWNER), main->Frame());
                EXPECT_GT(main->QueryPrfSize("Main.Frame"), 0U);
                // The loop was started with the old frame, and must still end properly when the
                // new one is closed.
                WinPostMsg(NULLHANDLE, WM_QUIT, 0, 0);
            }});
    // TakeEvents emptied the list in the step above, so this is the closing alone. Both windows
    // are asked before either is saved, and the child is gone before its main window is saved.
    // Main itself is not deleted yet, since the holder still has it.
    EXPECT_THAT(events,
        ElementsAre("Main.asked by system", "Child.asked by system", "Child.save", "Child.destroy", "Child.deleted",
            "Main.save", "Main.destroy"));
}

TEST_F(Frame, TheMarkBesideTheTitleKeepsAnOwnedFrameOnTop)
{
    const CRyWinHolder main(NewMain());
    Open(*main);
    SampleDialog* child = OpenChild(*main, "Child");
    EXPECT_THAT(main->ChildFrames(), ElementsAre(child->Frame()));
    // The list of child frames is separate from ownership in the platform's sense: a child can be
    // listed and still have no owner window.
    EXPECT_EQ(WinQueryWindow(child->Frame(), QW_OWNER), NULLHANDLE);

    const HWND buttons = WinWindowFromID(child->Frame(), FID_MINMAX);
    RECTL mark;
    WinSendMsg(buttons, MM_QUERYITEMRECT, kCommandWindowTop, MPFROMP(&mark));
    EXPECT_EQ(mark.Size(), (SIZEL{child->TitleBarHeight(), child->TitleBarHeight()}));
    // The picture is not compared in detail; it is enough that the number of white pixels differs
    // once the mark is on.
    const int whiteWhenOff = CountPixels(buttons, mark, 0xFFFFFF);
    Click(buttons, mark.Center());
    EXPECT_EQ(WinQueryWindow(child->Frame(), QW_OWNER), main->Frame());
    EXPECT_TRUE(WinIsMenuItemChecked(child->SystemSubmenu(), kCommandWindowTop));
    EXPECT_NE(CountPixels(buttons, mark, 0xFFFFFF), whiteWhenOff);

    DestroyWindow(child->Window());
    EXPECT_THAT(main->ChildFrames(), testing::IsEmpty());
    // The first child began without an owner. This one has the same name and is on top at once, so
    // the state has outlived the window.
    EXPECT_EQ(WinQueryWindow(OpenChild(*main, "Child")->Frame(), QW_OWNER), main->Frame());
}

TEST_F(Frame, WithoutItsTitleBarTheClientKeepsItsSizeAndTheSystemCommandsWork)
{
    const CRyWinHolder main(NewMain());
    const HWND frame = Open(*main);
    const RECTL before = RectOf(frame);

    EXPECT_FALSE(main->ToggleTitlebar(false));
    EXPECT_EQ(RectOf(main->Client()).Size(), kSampleSize);
    // The frame gives up exactly the height of the title bar, which is why the client can keep its
    // size.
    EXPECT_EQ(RectOf(frame).Height(), before.Height() - main->TitleBarHeight());

    WinSendMsg(frame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(RyStyle(frame) & WS_MINIMIZED);
    RyActivateWindow(frame);
    EXPECT_EQ(WinWindowFromID(frame, FID_TITLEBAR), NULLHANDLE);
    EXPECT_EQ(RectOf(main->Client()).Size(), kSampleSize);

    // Set while the bar is hidden; the text must not be lost but appear when the bar comes back.
    main->SetSubTitle("meanwhile");
    EXPECT_TRUE(main->ToggleTitlebar(true));
    EXPECT_EQ(RectOf(frame), before);
    EXPECT_EQ(TextOf(WinWindowFromID(frame, FID_TITLEBAR)), "Sample - meanwhile");
}

TEST_F(Frame, ALongTitleIsShortenedInTheMiddle)
{
    const CRyWinHolder main(NewMain());
    Open(*main);
    const std::string title = "Beginning of a title that has a far end";
    main->SetTitle(title.c_str());
    main->SetTitleShortPos(8);
    const std::string shown = TextOf(main->TitleBar());
    // The position counts the characters kept before the dots: 8 leaves "Beginnin". What follows
    // the dots is the end of the title.
    EXPECT_THAT(shown, testing::AllOf(StartsWith("Beginnin..."), EndsWith(" end")));
    EXPECT_LT(RyTextSize(CRyWindowSpace(main->TitleBar()), shown).cx, RectOf(main->TitleBar()).Width());

    // 500 lies beyond the 39 characters of the title, which is then shown whole, even if it does
    // not fit.
    main->SetTitleShortPos(500);
    EXPECT_EQ(TextOf(main->TitleBar()), title);
    main->SetTitleShortPos(8);
    // In the wider frame the whole title fits, so the same position 8 no longer shortens it. The
    // text has to be worked out again on resizing.
    ResizeClient(*main, {600, 150});
    EXPECT_EQ(TextOf(main->TitleBar()), title);
}

TEST_F(Frame, MenuItemsAreInsertedRelabelledAndMadeTheDefault)
{
    AddMenu(1, {Item(1, "One"), Separator(), Submenu(2, "Two", {Item(21, "A"), Item(22, "B")})});
    const HWND menu = WinLoadMenu(CreateTopLevel(), NULLHANDLE, 1);
    const USHORT separator = ItemIds(menu)[1];

    EXPECT_EQ(RyInsertMenuItem(menu, NULLHANDLE, 2, kMenuBeforeItem, 3, "Three"), MenuInsertion::Inserted);
    EXPECT_EQ(RyInsertMenuItem(menu, NULLHANDLE, 2, kMenuAfterItem, 4, "Four"), MenuInsertion::Inserted);
    EXPECT_EQ(RyInsertMenuItem(menu, NULLHANDLE, 0, kMenuAtPosition, 4, "Vier"), MenuInsertion::Relabelled);
    // Item 3 was inserted before item 2, yet it stands in front of the separator that precedes
    // item 2, so the separator stays with its item. The third call found id 4 already there and
    // only changed its text, without moving it to position 0.
    EXPECT_THAT(ItemIds(menu), ElementsAre(1, 3, separator, 2, 4));
    EXPECT_EQ(MenuText(menu, 4), "Vier");
    EXPECT_FALSE(RySetCheckMenuItem(menu, 4, true, true));

    RySetDefaultMenuItemID(menu, 2, 21);
    RySetDefaultMenuItemID(menu, 2, 22);
    // The default item of a submenu is its checked one, so choosing 22 must take the mark from 21.
    EXPECT_FALSE(WinIsMenuItemChecked(menu, 21));
    EXPECT_TRUE(WinIsMenuItemChecked(menu, 22));
}

class Commanded : public SampleDialog {
public:
    using SampleDialog::SampleDialog;

    void Command(USHORT id, USHORT, bool) override { Note("command " + std::to_string(id)); }
    // A different menu is noted under another name, so that it cannot pass for the exchanged one
    // in the lists below.
    void InitMenu(USHORT, HWND menu) override { Note(menu == ExchangedMenu() ? "opens" : "other opens"); }
    void MenuEnd(USHORT, HWND menu) override { Note(menu == ExchangedMenu() ? "ends" : "other ends"); }
};

TEST_F(Frame, AnExchangedSystemMenuHoldsTheFormerOneAndServesAsContextMenu)
{
    AddMenu(3000, {Item(3001, "~First"), Submenu(3004, "~Window")});
    const CRyWinHolder main(NewMain<Commanded>());
    Open(*main);
    main->ExchangeSysMenu(3000, 3004);
    // The menu defined above has no such item, so finding it shows that the framework's own items
    // are reached through the new menu.
    EXPECT_EQ(MenuText(main->ExchangedMenu(), kCommandDefaultLayout), "Default ~layout");

    Click(main->SystemMenu());
    // The letter is the mnemonic of "~First", which has id 3001. The menu is noted as ended before
    // its command arrives.
    PressCharacter('f');
    EXPECT_THAT(TakeEvents(), ElementsAre("Main.opens", "Main.ends", "Main.command 3001"));

    // With the title bar hidden, the same menu opened as a context menu must give the same three
    // events in the same order.
    main->ToggleTitlebar(false);
    EXPECT_TRUE(RyContextSysMenu(main.Get(), main->Window(), NULLHANDLE, NULLHANDLE));
    PressCharacter('f');
    EXPECT_THAT(TakeEvents(), ElementsAre("Main.opens", "Main.ends", "Main.command 3001"));
}

} // namespace
