/*
 * The help manager is driven from outside, as an application does it: a frame window, a help table
 * and a library file are set up, messages go to the help instance, and the tests read what its
 * viewer shows. The fixture builds all of this anew for every test. Its frame procedure plays the
 * application's part: it records the errors it is told about and composes one panel on request.
 */
#include "platform/controls/controls.h"
#include "platform/help/help.h"
#include "platform/help/help_resources.h"
#include "platform/help/internal/viewer.h"
#include "platform/kernel/modules.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

using platform::HelpViewer;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// The ids after the first count upwards, so kButtonId is 11 and kBoxId is 14. The panel numbers
// below must match the @panel lines in kLibrary.
enum : USHORT { kTable = 5, kFrameId = 10, kButtonId, kOtherButtonId, kMenuItemId, kBoxId };
enum : USHORT { kErrorPanel = 1, kGeneralPanel = 100, kButtonPanel, kMenuPanel, kKeysPanel, kLongPanel };

constexpr const char* kPath = "my help.hlp";
// Library names are separated by spaces, so a name that contains one needs quotes.
constexpr const char* kQuotedPath = "\"my help.hlp\"";
// The Long panel has to stay last: the fixture appends its text to the end of the library. The
// Error panel has no text, as @dynamic marks it for the application to compose.
constexpr const char* kLibrary = R"(
@panel 100 General
@index Basics
What it is all about.
@panel 101 Dial button
@name dial
@panel 102 Menu item
@panel 103 Keys
@name keys
= Everywhere
F1 :: Shows the help for whatever has the focus, which takes more than one line to say.
Alt+F4 :: Closes the window.
= In lists
- The arrow keys move the cursor.
- Enter chooses.
@panel 1 Error
@dynamic
@panel 104 Long
)";

// Fetches a function by its ordinal, the way a program linked to the library would. The cast
// checks nothing, so the type given must be that of the function behind the ordinal.
template <typename Function>
Function* HelpEntry(ULONG ordinal)
{
    HMODULE module = NULLHANDLE;
    PFN entry = nullptr;
    EXPECT_EQ(DosLoadModule(nullptr, 0, "HELPMGR.DLL", &module), 0u);
    EXPECT_EQ(DosQueryProcAddr(module, ordinal, nullptr, &entry), 0u);
    return reinterpret_cast<Function*>(entry);
}

HDDF ComposePanel(HWND instance)
{
    const auto addText = HelpEntry<decltype(DdfText)>(85);
    const HDDF panel = HelpEntry<decltype(DdfInitialize)>(74)(instance, 0, 0);
    addText(panel, "Flowing\ntext");
    HelpEntry<decltype(DdfPara)>(75)(panel);
    HelpEntry<decltype(DdfSetFormat)>(76)(panel, 0);
    addText(panel, "Line 1\n");
    addText(panel, "Line 2");
    return panel;
}

class Help : public test::WindowTest {
protected:
    Help()
    {
        errors.clear(); // kept for the frame procedure, which has no object
        std::string library = kLibrary;
        for (int line = 0; line < 300; ++line)
            library += "Some more words for a long panel. ";
        test::WriteFile(kPath, library);
        // The frame maps to the general panel and three of its ids to panels of their own.
        // kOtherButtonId is left out on purpose of the fallback that a test relies on.
        platform::table::AddHelpTable(kTable,
            {{kFrameId, kGeneralPanel, {{kButtonId, kButtonPanel}, {kMenuItemId, kMenuPanel}, {kBoxId, kErrorPanel}}}});
        frame = CreateFrame();
        instance = CreateInstance(kQuotedPath);
        EXPECT_TRUE(WinAssociateHelpInstance(instance, frame));
    }

    // An error is recorded and still passed on to the plain frame. A request for a composed panel
    // is answered for kErrorPanel; other panels are left to the plain frame as well.
    static MRESULT FrameProcedure(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
    {
        if (message == HM_ERROR)
            errors.push_back(static_cast<ULONG>(mp1));
        if (message == HM_QUERY_DDF_DATA && mp2 == kErrorPanel)
            return ComposePanel(WinQueryHelpInstance(window));
        return plainFrame(window, message, mp1, mp2);
    }

    HWND CreateFrame()
    {
        const HWND window = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Main", WS_VISIBLE, 0, 0, 150, 100, NULLHANDLE,
            HWND_TOP, kFrameId, nullptr, nullptr);
        // The former procedure is kept for FrameProcedure, which hands on to it what it does not
        // answer.
        plainFrame = WinSubclassWindow(window, FrameProcedure);
        return window;
    }

    HWND CreateInstance(const char* names, ULONG showId = CMIC_HIDE_PANEL_ID)
    {
        HELPINIT init{.phtHelpTable = platform::HelpResourceReference(kTable),
            .pszHelpWindowTitle = "Main",
            .fShowPanelId = showId,
            .pszHelpLibraryName = names};
        return WinCreateHelpInstance(Anchor(), &init);
    }

    MRESULT Ask(ULONG message, MPARAM mp1 = 0, MPARAM mp2 = 0) { return WinSendMsg(instance, message, mp1, mp2); }
    // NULLHANDLE while no viewer is open; the tests use this to see whether one was opened or has
    // gone.
    HWND Viewer() { return HWNDFROMMP(Ask(HM_QUERY, MPFROM2SHORT(0, HMQW_COVERPAGE))); }
    HWND Part(USHORT id) { return WinWindowFromID(WinWindowFromID(Viewer(), FID_CLIENT), id); }
    std::string Shown() { return TextOf(Part(HelpViewer::kPanel)); }
    USHORT LastError() { return ERRORIDERROR(WinGetLastError(Anchor())); }

    std::vector<std::string> Topics()
    {
        const HWND list = Part(HelpViewer::kTopicList);
        std::vector<std::string> topics(WinSendMsg(list, LM_QUERYITEMCOUNT, 0, 0));
        for (std::size_t index = 0; index < topics.size(); ++index) {
            // Titles longer than 63 characters would be cut here.
            char text[64];
            WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(index, sizeof text), MPFROMP(text));
            topics[index] = text;
        }
        return topics;
    }

    static inline PFNWP plainFrame = nullptr;
    static inline std::vector<ULONG> errors;

    test::ScratchDirectory directory;
    HWND frame = NULLHANDLE;
    HWND instance = NULLHANDLE;
};

} // namespace

TEST_F(Help, ShowsPanelsByIdNameAndRole)
{
    EXPECT_EQ(Viewer(), NULLHANDLE);
    EXPECT_EQ(Ask(HM_DISPLAY_HELP, kMenuPanel, HM_RESOURCEID), 0u);
    EXPECT_EQ(Shown(), "Menu item");
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), Viewer());
    // The library spells the name "dial": case does not matter in a panel's name.
    Ask(HM_DISPLAY_HELP, MPFROMP("Dial"), HM_PANELNAME);
    EXPECT_EQ(Shown(), "Dial button");
    Ask(HM_EXT_HELP);
    EXPECT_EQ(Shown(), "General\nWhat it is all about.");
    Ask(HM_KEYS_HELP);
    EXPECT_THAT(Shown(), StartsWith("Keys"));

    // From here on the helpers talk to the new instance, since they all go through this field.
    instance = CreateInstance(kQuotedPath, CMIC_SHOW_PANEL_ID);
    Ask(HM_DISPLAY_HELP, kMenuPanel, HM_RESOURCEID);
    EXPECT_EQ(Shown(), "Menu item [102]");
}

TEST_F(Help, RequestsThatNobodyTakesFindTheirPanelInTheTable)
{
    WinSetFocus(HWND_DESKTOP, CreateChild(frame, WC_BUTTON, {0, 0, 50, 20}, 0, kButtonId));
    PressKey(VK_F1);
    EXPECT_EQ(Shown(), "Dial button");

    // This button has no entry in the table, so the frame's general panel is shown instead.
    WinSetFocus(HWND_DESKTOP, CreateChild(frame, WC_BUTTON, {0, 20, 50, 40}, 0, kOtherButtonId));
    PressKey(VK_F1);
    EXPECT_THAT(Shown(), StartsWith("General"));

    WinSendMsg(frame, WM_HELP, kMenuItemId, MPFROM2SHORT(CMDSRC_MENU, false));
    EXPECT_EQ(Shown(), "Menu item");
    PressKey(VK_F1);
    EXPECT_EQ(Shown(), "Menu item");
}

TEST_F(Help, AMessageBoxGetsAPanelThatTheApplicationComposes)
{
    // The steps are queued beforehand because WinMessageBox returns after the box is closed. The
    // first asks for help, the second checks the panel and closes the viewer, and the third closes
    // the box; with another order the keys would reach the wrong window.
    WhenIdle([&] { PressKey(VK_F1); });
    WhenIdle([&] {
        EXPECT_EQ(Shown(), "Error\nFlowing text\nLine 1\nLine 2");
        PressKey(VK_ESC);
    });
    WhenIdle([&] { PressKey(VK_ESC); });
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, frame, "Failed", "Error", kBoxId, MB_CANCEL | MB_HELP), MBID_CANCEL);
    EXPECT_EQ(Viewer(), NULLHANDLE);
}

TEST_F(Help, ContentsAndIndexLeadToPanels)
{
    Ask(HM_HELP_CONTENTS);
    // Contents follow the order of the library, without the composed Error panel. The index below
    // is sorted and has one more entry, Basics, which leads to General.
    EXPECT_THAT(Topics(), ElementsAre("General", "Dial button", "Menu item", "Keys", "Long"));
    EXPECT_THAT(Shown(), StartsWith("General"));
    PressKey(VK_DOWN);
    EXPECT_EQ(Shown(), "Dial button");

    Click(Part(HelpViewer::kIndexButton));
    EXPECT_THAT(Topics(), ElementsAre("Basics", "Dial button", "General", "Keys", "Long", "Menu item"));
    PressKey(VK_UP);
    EXPECT_THAT(Shown(), StartsWith("General"));
    PressCharacter('c', KC_ALT);
    EXPECT_EQ(Topics().front(), "General");
    PressKey(VK_TAB);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), Part(HelpViewer::kPanel));
}

TEST_F(Help, ALongPanelScrollsAndIsWrappedAgainInANarrowerWindow)
{
    Ask(HM_DISPLAY_HELP, kLongPanel, HM_RESOURCEID);
    const HWND view = Part(HelpViewer::kPanel);
    const HWND bar = WinWindowFromID(view, FID_VERTSCROLL);
    const auto position = [&] { return WinSendMsg(bar, SBM_QUERYPOS, 0, 0); };
    // The title is drawn in this colour, so finding such pixels means that the top of the panel is
    // in view.
    const auto showsTitle = [&] { return CountPixels(view, RECTL::At({}, RectOf(view).Size()), 0x000080) > 0; };
    EXPECT_TRUE(showsTitle());

    TurnWheel(view, {50, 50}, -1);
    EXPECT_GT(position(), 0u);
    PressKey(VK_END);
    const MRESULT end = position();
    EXPECT_FALSE(showsTitle());

    WinSetWindowPos(Viewer(), NULLHANDLE, 0, 0, 450, RectOf(Viewer()).Height(), SWP_SIZE);
    PressKey(VK_END);
    // A narrower window wraps the text into more lines, so the end lies further down than before.
    EXPECT_GT(position(), end);
    PressKey(VK_HOME);
    EXPECT_TRUE(showsTitle());
}

TEST_F(Help, FailuresHaveTheirCodes)
{
    test::WriteFile("bad.hlp", "no help");
    EXPECT_EQ(CreateInstance("missing.hlp"), NULLHANDLE);
    EXPECT_EQ(LastError(), HMERR_OPEN_LIB_FILE);
    EXPECT_EQ(CreateInstance("bad.hlp"), NULLHANDLE);
    EXPECT_EQ(LastError(), HMERR_INVALID_LIB_FILE);
    // A frame is not a help instance, so it is refused in that place.
    EXPECT_FALSE(WinAssociateHelpInstance(frame, frame));
    EXPECT_EQ(LastError(), HMERR_INVALID_ASSOC_HELP_INST);
    EXPECT_FALSE(WinAssociateHelpInstance(instance, CreateTopLevel()));
    EXPECT_EQ(LastError(), HMERR_NO_FRAME_WND_IN_CHAIN);
    EXPECT_FALSE(WinDestroyHelpInstance(frame));
    EXPECT_EQ(LastError(), HMERR_INVALID_DESTROY_HELP_INST);

    EXPECT_EQ(Ask(HM_DISPLAY_HELP, 999, HM_RESOURCEID), HMERR_PANEL_NOT_FOUND);
    // The table has no entry for a frame with this id, so the general help finds no item.
    WinSetWindowUShort(frame, QWS_ID, 999);
    Ask(HM_EXT_HELP);
    EXPECT_EQ(Ask(HM_SET_HELP_LIBRARY_NAME, MPFROMP("")), 0u);
    Ask(HM_HELP_INDEX);
    // The codes arrive at the frame in the order of the three requests. The first was also
    // returned to its caller.
    EXPECT_THAT(errors, ElementsAre(HMERR_PANEL_NOT_FOUND, HMERR_HELPITEM_NOT_FOUND, HMERR_DATABASE_NOT_OPEN));
    EXPECT_EQ(Viewer(), NULLHANDLE);
}

TEST_F(Help, SeveralLibrariesActAsOne)
{
    test::WriteFile("a.hlp", "@panel 7 Seven");
    test::WriteFile("b.hlp", "@panel 8 Eight");
    // The new names replace the fixture's library. The topics are joined in the order in which the
    // files are named.
    EXPECT_EQ(Ask(HM_SET_HELP_LIBRARY_NAME, MPFROMP("a.hlp .\\b.hlp")), 0u);
    Ask(HM_HELP_CONTENTS);
    EXPECT_THAT(Topics(), ElementsAre("Seven", "Eight"));
}

TEST_F(Help, TheInstanceOutlivesItsViewerAndItsFrameButNotTheOtherWayRound)
{
    Ask(HM_EXT_HELP);
    RequestClose(Viewer());
    EXPECT_EQ(Viewer(), NULLHANDLE);

    Ask(HM_EXT_HELP);
    // The viewer goes with its frame, but the instance stays and can be associated with another
    // one.
    WinDestroyWindow(frame);
    EXPECT_EQ(Viewer(), NULLHANDLE);

    frame = CreateFrame();
    const HWND child = CreateChild(frame, WC_BUTTON, {0, 0, 50, 20});
    EXPECT_EQ(WinQueryHelpInstance(child), NULLHANDLE);
    // Associating a child sets the instance for the frame above it, which is why both the frame
    // and the child find it.
    EXPECT_TRUE(WinAssociateHelpInstance(instance, child));
    EXPECT_EQ(WinQueryHelpInstance(frame), instance);
    Ask(HM_EXT_HELP);
    const HWND viewer = Viewer();
    EXPECT_EQ(WinQueryWindow(viewer, QW_OWNER), frame);

    // Destroying the instance closes its viewer and ends the association, while the frame and its
    // child live on.
    EXPECT_TRUE(WinDestroyHelpInstance(instance));
    EXPECT_FALSE(WinIsWindow(Anchor(), viewer));
    EXPECT_EQ(WinQueryHelpInstance(child), NULLHANDLE);
}
