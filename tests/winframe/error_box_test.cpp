/*
 * Checks the error boxes, the help behind them, and the texts for return codes and window system
 * errors. A box blocks its caller until it is answered, so the tests queue callbacks with WhenIdle
 * before they raise it; the callbacks read the box and press its buttons from within its own loop.
 * The ErrorBox fixture wraps this in Texts and PressHelp, and OpenWithHelp gives a dialog a small
 * help library and a table that leads to its panels. The tests named Help use the same fixture.
 */
#include "tests/winframe/framework_test.h"

#include "base/text/string.h"
#include "platform/help/help_resources.h"
#include "winframe/error/error_texts.h"
#include "winframe/error/error_window.h"
#include "winframe/help/help_table.h"

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr USHORT kHelpTable = 5;
constexpr USHORT kBoxHelpId = 77;

class ErrorBox : public FrameworkTest {
public:
    // The texts of the next boxes, which are all cancelled.
    std::vector<std::string> Texts(int count, const std::function<void()>& report, USHORT button = MBID_CANCEL)
    {
        std::vector<std::string> texts;
        // One answer is queued for each expected box before the report starts. The count has to
        // match the boxes that come: one box too many would find no answer and keep the report
        // from returning, and the callbacks refer to the local list.
        for (int i = 0; i < count; ++i) {
            WhenIdle([&texts, button] {
                texts.push_back(BoxText());
                Answer(button);
            });
        }
        report();
        return texts;
    }

    HWND OpenWithHelp(CRyDlg& dialog, const char* library)
    {
        WriteFile("sample.hlp", "@panel 1 Return code\n@dynamic\n\n@panel 2 General\n@name main\nAbout the sample.\n");
        // Leads from the box's help id 77 to panel 1, whose content is produced for the return
        // code at hand, and from the dialog itself to panel 2. The library file is written under a
        // fixed name, so a test can pass another name to have it missing.
        platform::table::AddHelpTable(kHelpTable, {{kSampleDialog, 2, {{kBoxHelpId, 1}}}});
        const SFrameSetup setup{.flags = kStandardFrame,
            .title = "Sample",
            .frameId = kSampleDialog,
            .help = {library, kHelpTable, kHelpReportFailures}};
        const HWND frame = dialog.CreateFrameDlg(setup);
        Pump();
        return frame;
    }

    struct SHelped {
        std::string panel;
        std::string otherBox; // the text of another box that came up meanwhile
    };

    // Presses Help on the box that the report shows, and cancels it, and another box that may have come up.
    SHelped PressHelp(const std::function<void()>& report)
    {
        HWND box = NULLHANDLE;
        SHelped helped;
        WhenIdle([&] {
            box = Box();
            // Posted, so that this callback returns before Help is handled; the second one then
            // finds the panel already shown.
            WinPostMsg(box, WM_COMMAND, MPFROMSHORT(MBID_HELP), MPFROM2SHORT(CMDSRC_PUSHBUTTON, false));
        });
        WhenIdle([&] {
            // Read while the box is still up, because its help instance goes away with it.
            helped.panel = AllText(Viewer(WinQueryHelpInstance(box)));
            if (Box() != box && WinWindowFromID(Box(), kMessageBoxTextId)) {
                helped.otherBox = BoxText();
                Answer(MBID_CANCEL);
            }
            // Dismissed by its handle, as the topmost box need not be this one.
            WinDismissDlg(box, MBID_CANCEL);
        });
        report();
        return helped;
    }

    static HWND Viewer(HWND instance)
    {
        return HWNDFROMMP(WinSendMsg(instance, HM_QUERY, MPFROM2SHORT(0, HMQW_COVERPAGE), 0));
    }

    // The texts of a window and of everything in it.
    static std::string AllText(HWND window)
    {
        // Collects depth first, with a line break before each child's text, so that a test can
        // search the whole viewer without knowing its inner windows.
        std::string text = TextOf(window);
        for (HWND child : RyChildren(window))
            text += "\n" + AllText(child);
        return text;
    }
};

TEST_F(ErrorBox, BelongsToTheNearestVisibleAncestorAndGivesTheFocusBack)
{
    const CRyWinHolder main(NewMain());
    Open(*main);
    WinShowWindow(main->Item(kButton), false);
    WhenIdle([&] {
        // The button is hidden and cannot own the box, so the dialog above it does. There is one
        // more window between the box and the dialog, hence the two steps up.
        EXPECT_EQ(WinQueryWindow(WinQueryWindow(Box(), QW_OWNER), QW_OWNER), main->Window());
        EXPECT_EQ(WinWindowFromID(Box(), MBID_HELP), NULLHANDLE);
        Answer(MBID_NO);
    });
    EXPECT_EQ(RyErrorBox(main->Item(kButton), "Text", "Title", 0, MB_YESNO), MBID_NO);
    // The hidden button does not get the focus; it returns to the field.
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), main->Item(kField));
}

TEST_F(ErrorBox, NothingIsShownForNoErrorOrDuringCleanUp)
{
    EXPECT_EQ(RyErrorMsg(NULLHANDLE, NO_ERROR, "Title", nullptr, nullptr), 0U);
    EXPECT_EQ(RyErrorMsg(NULLHANDLE, ERROR_MR_UN_ACC_MSGF, "Title", nullptr, nullptr), 0U);
    RyEnterThreadCleanup();
    EXPECT_EQ(RyErrorBox(NULLHANDLE, "Text", "Title", 0, MB_OK), 0U);
    // The state belongs to the thread, so without this the boxes of later tests on it would stay
    // away too.
    RyLeaveThreadCleanup();
}

TEST_F(ErrorBox, AReturnCodeIsToldWithItsFunctionAndContext)
{
    constexpr APIRET kWithOneInsert = 127;
    constexpr APIRET kUnknown = 54321;
    // Returns an action that runs after this call has ended, so it holds copies of its arguments.
    const auto report = [](APIRET code, const char* function, const char* file = nullptr) {
        return [=] { RyErrorMsg(0x12345, code, "Title", function, "thing", 0, 0, file); };
    };

    // The message's own line end would stand as a blank line before the context.
    EXPECT_THAT(Texts(1, report(ERROR_FILE_NOT_FOUND, "DosOpen")),
        ElementsAre(
            "In der Funktion 'DosOpen' ist ein Fehler aufgetreten.\n\nThe file was not found.\n\nKontext = thing"));
    // Without a function name, "thing" fills the gap in the message text instead of being added as
    // a context line.
    EXPECT_THAT(Texts(1, report(kWithOneInsert, nullptr)), ElementsAre("The library has no function thing."));
    // The library knows no such message, so a first box reports the failed lookup and a second one
    // tells the bare number. With a missing message file, as below, the number comes alone.
    EXPECT_THAT(Texts(2, report(kUnknown, nullptr)),
        ElementsAre(StartsWith("In der Funktion 'DosGetMessage'"), StartsWith("Returncode 54321")));
    EXPECT_THAT(
        Texts(1, report(ERROR_FILE_NOT_FOUND, nullptr, "missing.msg")), ElementsAre(StartsWith("Returncode 2")));
}

TEST_F(ErrorBox, AppearsFromAThreadWithoutAQueueAndExplainsTheReturnCode)
{
    const CRyWinHolder main(NewMain());
    const HWND frame = OpenWithHelp(*main, "sample.hlp");
    std::atomic<ULONG> answer = 0;
    const TID thread = RyCreateThread(
        nullptr,
        [&] {
            const ULONG result = RyErrorMsg(frame, ERROR_FILE_NOT_FOUND, "Title", nullptr, nullptr, kBoxHelpId);
            // The thread has to be without a message queue again afterwards; if one were left, the
            // answer would be MBID_ERROR and the wait for MBID_CANCEL below would fail.
            answer = RyHasMsgQueue() ? MBID_ERROR : result;
        },
        0x10000);
    ASSERT_TRUE(PumpUntil([] { return WinWindowFromID(Box(), MBID_HELP) != NULLHANDLE; }));

    const HWND box = Box();
    const HWND instance = WinQueryHelpInstance(box);
    // The box has a help instance of its own, which must be gone once the box is.
    EXPECT_NE(instance, main->HelpInstance());
    Answer(MBID_HELP);
    ASSERT_TRUE(PumpUntil([&] { return WinIsWindowVisible(Viewer(instance)); }));
    EXPECT_THAT(AllText(Viewer(instance)), HasSubstr("Informationen zum Returncode 2"));

    WinSendDlgItemMsg(box, MBID_CANCEL, BM_CLICK, true, 0);
    EXPECT_TRUE(PumpUntil([&] { return answer == MBID_CANCEL; }));
    RyWaitThread(thread, kWaitForever);
    EXPECT_FALSE(RyIsWindow(instance));
}

TEST_F(ErrorBox, HelpIsFoundFromTheGivenWindowAlsoWhenItIsHidden)
{
    const CRyWinHolder withHelp(NewMain());
    const HWND frame = OpenWithHelp(*withHelp, "sample.hlp");
    // A hidden frame cannot own the box, yet the help still has to be looked up from the frame
    // that was given.
    for (bool shown : {true, false}) {
        WinShowWindow(frame, shown);
        const SHelped helped =
            PressHelp([&] { RyErrorMsg(frame, ERROR_FILE_NOT_FOUND, "Title", nullptr, nullptr, kBoxHelpId); });
        EXPECT_THAT(helped.panel, HasSubstr("Informationen zum Returncode 2")) << shown;
        EXPECT_THAT(helped.panel, HasSubstr("Check the spelling")) << shown;
    }
}

TEST_F(ErrorBox, HelpIsNotOfferedWhereThereIsNone)
{
    const CRyWinHolder main(NewMain());
    const HWND frame = Open(*main);
    for (HWND owner : {frame, NULLHANDLE}) {
        // Starts as true, so that the test also fails if the callback does not run.
        bool offered = true;
        WhenIdle([&] {
            offered = WinWindowFromID(Box(), MBID_HELP) != NULLHANDLE;
            Answer(MBID_CANCEL);
        });
        RyErrorMsg(owner, ERROR_FILE_NOT_FOUND, "Title", nullptr, nullptr, kBoxHelpId);
        EXPECT_FALSE(offered) << owner;
    }
}

TEST_F(ErrorBox, HelpOnACodeWithoutAdviceShowsThePanelAndNoFurtherBox)
{
    constexpr APIRET kWithoutAdvice = 54321;
    const CRyWinHolder main(NewMain());
    const HWND frame = OpenWithHelp(*main, "sample.hlp");
    // The code has no further explanation. The panel must then do with the heading, and no second
    // box may complain about the missing text.
    const SHelped helped =
        PressHelp([&] { RyErrorBox(frame, "Text", "Title", kBoxHelpId, MB_CANCEL, kWithoutAdvice); });
    EXPECT_EQ(helped.otherBox, "");
    EXPECT_THAT(helped.panel, HasSubstr("Informationen zum Returncode 54321"));
}

TEST_F(ErrorBox, AThreadOfItsOwnShowsARequestAndSignalsWhenItIsDone)
{
    RyErrorRequest request{"Text", "Title", HWND_DESKTOP, 0, MB_YESNO};
    // The event has to exist before the thread starts, since the thread signals it when the box is
    // answered. The result may be read only after that.
    DosCreateEventSem(nullptr, &request.done, 0, false);
    const TID thread = RyCreateThread(nullptr, _ErrorThread, 0x10000, &request);
    ASSERT_TRUE(PumpUntil([] { return WinWindowFromID(Box(), MBID_NO) != NULLHANDLE; }));
    Answer(MBID_NO);

    EXPECT_EQ(DosWaitEventSem(request.done, SEM_INDEFINITE_WAIT), NO_ERROR);
    EXPECT_EQ(request.result, MBID_NO);
    // The thread works on the local request, so it must have ended before the event is closed and
    // the request goes out of scope.
    RyWaitThread(thread, kWaitForever);
    DosCloseEventSem(request.done);
}

// The panel functions are loaded once for the process, and the lacking help manager would stay for the tests after
// this one: so it runs in a process of its own, started afresh, and reports what it saw by its exit code.
TEST_F(ErrorBox, AHelpManagerThatLacksAFunctionIsReportedOnce)
{
    // With this style the child process runs the program anew up to this test, instead of going on
    // from a copy of the present state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto askTwice = [] {
        for (int request = 0; request < 2; ++request) {
            if (RyHM_QUERY_DDF_DATA(NULLHANDLE, NULLHANDLE, "Title", ERROR_FILE_NOT_FOUND) != NULLHANDLE)
                std::fputs("a panel\n", stderr);
        }
    };
    const auto reportOnce = [&] {
        // Offers one function alone, so that the lookup of the next one, DdfPara, fails.
        platform::RegisterBuiltinModule("HELPMGR", {{ORD_DDFINITIALIZE, reinterpret_cast<PFN>(DdfInitialize)}});
        // A single answer is queued for two requests: the second has to fail silently, or its box
        // would wait forever.
        for (const std::string& text : Texts(1, askTwice, MBID_OK))
            std::fprintf(stderr, "box: %s\n", text.c_str());
        // _exit runs no destructors and flushes no streams, so the output is pushed out first.
        std::fflush(stderr);
        _exit(0);
    };
    // The pattern spans the whole output, so a second box or a line "a panel" would make the test
    // fail.
    EXPECT_EXIT(reportOnce(), testing::ExitedWithCode(0), "^box: can't laod DdfPara from HELPMGR.DLL\n$");
}

TEST_F(ErrorBox, TheWindowSystemsLastErrorIsDescribed)
{
    WinCreateWindow(HWND_DESKTOP, "Unheard", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
    EXPECT_EQ(CRyPMError(Anchor()).Text(),
        "ErrorID = 00081044\nNo window class of that name has been registered.\n\nAdditional infomation:\nUnheard");
    // Reading the last error also clears it, so the next object finds 0.
    WinGetLastError(Anchor());
    EXPECT_EQ(CRyPMError(Anchor()).Text(), "ErrorID = 00000000\n");

    const std::pair<ULONG, const char*> cases[] = {{0x81001, "An invalid window handle was specified."},
        {0x1006, "unknown ErrorID"}, {0x2120, "The graphics engine reported error 2120."}};
    for (const auto& [id, expected] : cases) {
        // Starts with a text, to show that it is replaced and not added to.
        CString text("former");
        RyPMErrorText(id, text);
        EXPECT_EQ(text.View(), expected);
    }
}

using Help = ErrorBox;

TEST_F(Help, AMissingLibraryIsReportedAndTheWindowDoesWithout)
{
    const CRyWinHolder main(NewMain());
    EXPECT_THAT(Texts(
                    1, [&] { OpenWithHelp(*main, "missing.hlp"); }, MBID_OK),
        ElementsAre(StartsWith("Hilfedatei(en) 'missing.hlp' nicht gefunden \nErrorID = 00082003\n"
                               "The library file cannot be opened.")));
    EXPECT_EQ(main->HelpInstance(), NULLHANDLE);
    EXPECT_TRUE(WinIsWindowVisible(main->Frame()));
}

TEST_F(Help, ShowsPanelsSurvivesARebuildAndNamesItsErrors)
{
    const CRyWinHolder main(NewMain());
    OpenWithHelp(*main, "sample.hlp");
    const HWND instance = main->HelpInstance();
    RyWmHelpName(main->Window(), 0, 0, "main");
    EXPECT_THAT(AllText(Viewer(instance)), HasSubstr("About the sample."));

    OpenWithHelp(*main, "sample.hlp");
    // A second build of the frame keeps the help instance, and the panel that it shows stays open.
    EXPECT_EQ(WinQueryHelpInstance(main->Window()), instance);
    EXPECT_TRUE(WinIsWindowVisible(Viewer(instance)));
    EXPECT_THAT(Texts(
                    1,
                    [&] {
                        RyWmHelpId(main->Window(), 0, 0, 404);
                        // The unknown panel is reported by way of a message, so the box comes up
                        // only while pumping.
                        Pump();
                    },
                    MBID_OK),
        ElementsAre("HMERR_PANEL_NOT_FOUND"));
    EXPECT_THAT(Texts(
                    1, [&] { RyHmErr(main->Window(), 0x2012); }, MBID_OK),
        ElementsAre("HMERR_unbekannt"));

    const HWND button = CreateChild(main->Window(), WC_BUTTON, {}, BS_HELP);
    EXPECT_NE(main->SetHelp("", kHelpTable, "Title", 0), NULLHANDLE);
    // Setting the help anew replaces the instance and destroys the former one.
    EXPECT_FALSE(RyIsWindow(instance));
    main->DestroyHelpInstance();
    // Without a help instance a button of the style BS_HELP has no use and is hidden.
    main->SetHelpInstance(NULLHANDLE);
    EXPECT_FALSE(WinIsWindowVisible(button));
}

TEST(HelpTable, TwoResourcesAreMergedWithTheirSubtables)
{
    platform::table::AddHelpTable(1, {{10, 11, {{12, 13}}}});
    platform::table::AddHelpTable(2, {{20, 21, {{22, 23}}}});
    CMem block;
    EXPECT_EQ(RyLoadHelpTable(block, NULLHANDLE, 1), NO_ERROR);
    EXPECT_EQ(RyLoadHelpTable(block, NULLHANDLE, 2), NO_ERROR);
    EXPECT_NE(RyLoadHelpTable(block, NULLHANDLE, 3), NO_ERROR);

    std::vector<USHORT> words(block.Length() / sizeof(USHORT));
    std::memcpy(words.data(), block.Data(), block.Length());
    // Each entry takes four words: window id, a two-word offset to its subtable, and panel id. Two
    // entries and an empty one to end the list make 12 words or 24 bytes, so the first subtable
    // lies at 24. It consists of the entry size 2, the pair 12 and 13, and a closing 0, which are
    // 8 bytes, and so the second lies at 32. Merging thus has to adjust the offsets. The failed
    // third load leaves no trace.
    EXPECT_THAT(words, ElementsAre(10, 24, 0, 11, 20, 32, 0, 21, 0, 0, 0, 0, 2, 12, 13, 0, 2, 22, 23, 0));
}

} // namespace
