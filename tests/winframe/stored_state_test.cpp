/*
 * Checks that a window's placement, title bar state, colours and fonts survive in the profile, and
 * that unusable stored data does no harm to a new window. Some tests open a window, change it, let
 * its holder end and then open a second one that reads what the first stored. Others write a
 * handmade record under the window's key before opening it, with Words and Record supplying the
 * bytes. The tests of presentation parameters alone pass blocks straight between
 * RyCapturePresParams and RySetAllPresParams.
 */
#include "tests/winframe/framework_test.h"

#include "winframe/profile/placement.h"

using namespace test;
using platform::Bytes;

namespace {

using StoredState = FrameworkTest;

// kRyWd opens the current frame record and kRyWn the older one. kDlgD opens the block of colours
// and fonts, which also follows the placement inside a current frame record.
constexpr ULONG kDlgD = 0x44676C44;
constexpr ULONG kRyWd = 0x64577952;
constexpr ULONG kRyWn = 0x6E577952;

// The list takes 64-bit numbers so that negative coordinates and unsigned constants can stand side
// by side in braces without narrowing. Each one is then written as a ULONG of four bytes.
Bytes Words(std::initializer_list<std::int64_t> words)
{
    platform::ByteWriter writer;
    for (std::int64_t word : words)
        writer.Write(static_cast<ULONG>(word));
    return writer.Take();
}

// Builds a current record: twelve words of placement, holding a size rather than a far corner,
// then the head of a block whose length is 0 and which therefore carries no looks.
Bytes Record(LONG x, LONG y, LONG cx, LONG cy, ULONG flags = SWP_SHOW, LONG border = 4)
{
    return Words({kRyWd, 100, flags, x, y, cx, cy, border, border, 0, 0, 0, kDlgD, 100, 0});
}

TEST_F(StoredState, AWindowComesBackWithItsPlacementTitleBarColoursAndFonts)
{
    const RECTL place{30, 40, 430, 300};
    {
        // The holder ends with this inner block, so the first window has stored its state before
        // the second one is opened.
        const CRyWinHolder main(NewMain());
        const HWND frame = Open(*main);
        SetColor(main->Window(), PP_BACKGROUNDCOLOR, 0x102030);
        SetColor(main->Item(kButton), PP_FOREGROUNDCOLOR, 0x405060);
        SetColor(main->TitleBar(), PP_ACTIVECOLOR, 0x708090);
        // The length passed includes the terminating zero, as sizeof counts it.
        WinSetPresParam(main->Item(kList), PP_FONTNAMESIZE, sizeof "12.Courier", "12.Courier");
        main->ToggleTitlebar(false);
        RyPlace(frame, place);
    }

    const CRyWinHolder main(NewMain());
    const HWND frame = Open(*main);
    EXPECT_EQ(RectOf(frame), place);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), frame);
    EXPECT_FALSE(main->IsTitleBarShown());
    EXPECT_EQ(OwnColor(main->Window(), PP_BACKGROUNDCOLOR), 0x102030U);
    EXPECT_EQ(OwnColor(main->Item(kButton), PP_FOREGROUNDCOLOR), 0x405060U);
    EXPECT_EQ(OwnColor(main->TitleBar(), PP_ACTIVECOLOR), 0x708090U);
    EXPECT_EQ(OwnFont(main->Item(kList)), "12.Courier");

    // The default layout gives up the title bar state, colours and fonts, but leaves the window
    // where it is. Just the origin is compared, not the size.
    WinSendMsg(frame, WM_COMMAND, kCommandDefaultLayout, 0);
    EXPECT_TRUE(main->IsTitleBarShown());
    EXPECT_EQ(RectOf(frame).Origin(), place.Origin());
    EXPECT_FALSE(OwnColor(main->Window(), PP_BACKGROUNDCOLOR) || OwnColor(main->Client(), PP_BACKGROUNDCOLOR)
        || OwnColor(main->TitleBar(), PP_ACTIVECOLOR));
    EXPECT_EQ(OwnFont(main->Item(kList)), "");
}

TEST_F(StoredState, AMaximisedFrameRemembersTheWayBack)
{
    const RECTL place{30, 40, 430, 300};
    {
        const CRyWinHolder main(NewMain());
        // The frame gets its normal place before it is maximised. The record must therefore carry
        // both that rectangle and the maximised state, or SC_RESTORE on the second window could
        // not return to it.
        RyPlace(Open(*main), place);
        WinSendMsg(main->Frame(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    }
    const CRyWinHolder main(NewMain());
    EXPECT_TRUE(RyStyle(Open(*main)) & WS_MAXIMIZED);
    WinSendMsg(main->Frame(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(RectOf(main->Frame()), place);
}

TEST_F(StoredState, ARecordIsWrittenInItsStoredForm)
{
    const CRyWinHolder main(NewMain());
    const HWND frame = Open(*main);
    RyPlace(frame, {30, 40, 430, 300});
    SetColor(frame, PP_BORDERCOLOR, 0xABCDEF);
    // Without its font the title bar adds nothing to the block, which leaves the border colour as
    // the sole entry with content.
    WinRemovePresParam(main->TitleBar(), PP_FONTNAMESIZE);
    const LONG border = RyBorderSize(frame).cx;

    // 92 bytes are 23 words of four: twelve for the placement and eleven for the block.
    EXPECT_EQ(main->StoreFrameWindow("X"), 92U);
    // The far corner 430, 300 is stored as the size 400 by 260. In the block, 32 is the number of
    // bytes after its three-word head, and 12 the bytes of the entry after its own length:
    // attribute, value length 4 and value. The zeros are entries without content.
    EXPECT_EQ(main->QueryPrfBytes("X.Frame"),
        Words({kRyWd, 100, RyPosition(frame).fl, 30, 40, 400, 260, border, border, 0, 0, 0, //
            kDlgD, 100, 32, 12, PP_BORDERCOLOR, 4, 0xABCDEF, 0, 0, 0, 0}));
    EXPECT_EQ(main->QueryPrfBytes("X.Frame.Toggle"), Words({1}));
}

TEST_F(StoredState, AFrameComesBackVisibleOnTheScreenOrElseAtItsDefaultSize)
{
    Bytes cutShort = Record(10, 20, 300, 200);
    // One byte less than the twelve words of placement, which take 48 bytes.
    cutShort.resize(47);
    const struct {
        const char* what;
        Bytes record;
        // Without an expected rectangle the record must be refused, and the window opens with its
        // default client size.
        std::optional<RECTL> expected;
    } cases[] = {
        {"left of the screen", Record(-20, -9, 300, 200), RECTL{0, 0, 300, 200}},
        {"beyond its corner", Record(0x7FFFFFFF, 700, 300, 200), RECTL{728, 572, 1028, 772}},
        {"larger than it", Record(10, 10, 3000, 2000), RECTL{-4, -4, 1028, 772}},
        {"hidden", Record(10, 20, 300, 200, SWP_HIDE), RECTL{10, 20, 310, 220}},
        {"other version", Words({kRyWd, 99, 0, 10, 20, 300, 200, 4, 4, 0, 0, 0}), RECTL{10, 20, 310, 220}},
        {"no size", Record(10, 20, 0, 200), {}},
        {"absurd size", Record(10, 20, 300, 0x7FFFFFFF), {}},
        {"absurd border", Record(10, 20, 300, 200, SWP_SHOW, -1), {}},
        {"short", cutShort, {}},
        {"other magic", Words({kDlgD, 100, 0, 10, 20, 300, 200, 4, 4, 0, 0, 0}), {}},
    };
    // The expected numbers fit a screen of 1024 by 768 with the border of 4 allowed to hang over:
    // 1028 - 300 = 728. An x of 0x7FFFFFFF plus a width of 300 would overflow a signed 32-bit
    // number. A hidden record still opens visibly, and another version number does not spoil the
    // placement.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const CRyWinHolder main(NewMain());
        main->WritePrfBytes("Main.Frame", row.record);
        EXPECT_TRUE(WinIsWindowVisible(Open(*main)));
        if (row.expected)
            EXPECT_EQ(RectOf(main->Frame()), *row.expected);
        else
            EXPECT_EQ(RectOf(main->Client()).Size(), kSampleSize);
    }
}

TEST_F(StoredState, ARecordThatIsLongerThanItsBlockGivesOnlyItsPlacement)
{
    const CRyWinHolder main(NewMain());
    // The block announces 16 bytes, which its one entry fills, yet another word follows. The
    // lengths disagree, so the looks are dropped while the placement is still used.
    main->WritePrfBytes("Main.Frame",
        Words({kRyWd, 100, 0, 10, 20, 300, 200, 4, 4, 0, 0, 0, //
            kDlgD, 100, 16, 12, PP_BORDERCOLOR, 4, 0x222222, 0}));
    EXPECT_EQ(RectOf(Open(*main)), (RECTL{10, 20, 310, 220}));
    EXPECT_FALSE(OwnColor(main->Frame(), PP_BORDERCOLOR));
}

TEST_F(StoredState, TheOlderRecordIsRead)
{
    const CRyWinHolder main(NewMain());
    // The older form has no version word, and its lengths include themselves: 40 covers ten words
    // with its own, and each 16 covers four. The order differs too, as the system menu comes
    // before the frame.
    main->WritePrfBytes("Main.Frame",
        Words({kRyWn, 0, 10, 20, 300, 200, 4, 4, 0, 0, 0, //
            40, 0, 16, PP_MENUBACKGROUNDCOLOR, 4, 0x111111, 16, PP_BORDERCOLOR, 4, 0x222222}));
    EXPECT_EQ(RectOf(Open(*main)), (RECTL{10, 20, 310, 220}));
    EXPECT_EQ(OwnColor(main->SystemMenu(), PP_MENUBACKGROUNDCOLOR), 0x111111U);
    EXPECT_EQ(OwnColor(main->Frame(), PP_BORDERCOLOR), 0x222222U);
}

class StartsHidden : public SampleDialog {
public:
    using SampleDialog::SampleDialog;

    // Clearing SWP_SHOW in the placement is what keeps the window hidden. The note tells whether
    // the placement came from the profile or was the proposal.
    bool CreateWndSize(bool stored, SWP& placement) override
    {
        Note(stored ? "stored" : "proposed");
        placement.fl &= ~SWP_SHOW;
        return true;
    }
};

TEST_F(StoredState, AWindowMayChooseToStartHidden)
{
    // The first round finds no record and gets a proposal. Its window stores one when the holder
    // ends, which the second round then reads, so the order of the two names matters.
    for (const char* offer : {"Main.proposed", "Main.stored"}) {
        const CRyWinHolder main(NewMain<StartsHidden>());
        EXPECT_FALSE(WinIsWindowVisible(Open(*main)));
        EXPECT_FALSE(RectOf(main->Client()).IsEmpty());
        EXPECT_EQ(events.back(), offer);
    }
}

TEST_F(StoredState, SavingAndApplyingSkipTheSameWindows)
{
    WinRegisterClass(Anchor(), "RyListClass", WinDefWindowProc, 0, 0);
    const HWND root = CreateTopLevel();
    const HWND last = CreateChild(root, WC_STATIC, {});
    const HWND list = CreateChild(root, "RyListClass", {});
    // The spin button takes no part, but the entry field inside it does.
    const HWND spin = CreateChild(root, WC_SPINBUTTON, {0, 0, 60, 20}, SPBS_MASTER, 7);
    // The child of the list counts with the id 1000 but not with 900, and a window inside a nested
    // frame is left out. The last saved window is the entry field inside the spin button.
    const HWND saved[] = {root, last, CreateChild(list, WC_BUTTON, {}, 0, 1000), CreateChild(root, WC_SCROLLBAR, {}),
        WinQueryWindow(spin, QW_TOP)};
    const HWND skipped[] = {
        CreateChild(list, WC_BUTTON, {}, 0, 900), CreateChild(CreateChild(root, WC_FRAME, {}), WC_STATIC, {}), spin};
    // The colour is taken from the window handle, so that an entry that reaches the wrong window
    // shows up in the comparison below.
    for (HWND window : saved)
        SetColor(window, PP_FOREGROUNDCOLOR, window & 0xFFFF);
    WinSetPresParam(saved[3], PP_FONTNAMESIZE, sizeof "8.Helv", "8.Helv");
    WinSetPresParam(saved[4], PP_FONTNAMESIZE, sizeof "12.Courier", "12.Courier");
    const Bytes block = RyCapturePresParams(root);

    for (HWND window : saved)
        SetColor(window, PP_FOREGROUNDCOLOR, 3);
    WinSetPresParam(saved[4], PP_FONTNAMESIZE, sizeof "8.Helv", "8.Helv");
    for (HWND window : skipped)
        SetColor(window, PP_FOREGROUNDCOLOR, 1);
    // An empty block removes the looks of the windows that take part. The skipped ones must keep
    // their colour 1, which is checked further down.
    RySetAllPresParams(root, {});
    EXPECT_FALSE(OwnColor(last, PP_FOREGROUNDCOLOR));
    // This colour is not in the block. Applying the block has to remove it, since a block replaces
    // the looks of a window and does not merge with them.
    SetColor(last, PP_BACKGROUNDCOLOR, 2);
    RySetAllPresParams(root, block);

    for (HWND window : saved)
        EXPECT_EQ(OwnColor(window, PP_FOREGROUNDCOLOR), window & 0xFFFF);
    for (HWND window : skipped)
        EXPECT_EQ(OwnColor(window, PP_FOREGROUNDCOLOR), 1U);
    EXPECT_FALSE(OwnColor(last, PP_BACKGROUNDCOLOR));
    // The scroll bar gets its colour back but not its font, unlike the entry field.
    EXPECT_EQ(OwnFont(saved[3]), "");
    EXPECT_EQ(OwnFont(saved[4]), "12.Courier");

    // The target comes first and the source second. The source has just its foreground colour
    // left, hence one copied parameter.
    EXPECT_EQ(RyCopyPresParams(skipped[0], last), 1U);
    EXPECT_EQ(OwnColor(skipped[0], PP_FOREGROUNDCOLOR), OwnColor(last, PP_FOREGROUNDCOLOR));
}

// Looks stored while the walk did not go below a spin button have no entry for its entry field. Each of their entries
// still reaches the window that it was taken from, and the entry field keeps what it has.
TEST_F(StoredState, LooksStoredWithoutTheEntryFieldOfASpinButtonStayWithTheirWindows)
{
    struct STree {
        HWND root;
        HWND before;
        HWND entry;
        HWND after;
    };
    // Both trees come from the same function, so their windows are met in the same order.
    auto build = [&] {
        const HWND root = CreateTopLevel();
        const HWND before = CreateChild(root, WC_STATIC, {});
        const HWND spin = CreateChild(root, WC_SPINBUTTON, {0, 0, 60, 20}, SPBS_MASTER, 7);
        return STree{root, before, WinQueryWindow(spin, QW_TOP), CreateChild(root, WC_STATIC, {})};
    };
    const STree old = build();
    SetColor(old.before, PP_FOREGROUNDCOLOR, 0x11);
    SetColor(old.after, PP_FOREGROUNDCOLOR, 0x22);
    // Destroying the entry field before the capture yields a block without an entry for it, while
    // the tree built next has one.
    WinDestroyWindow(old.entry);
    const Bytes stored = RyCapturePresParams(old.root);

    const STree now = build();
    SetColor(now.entry, PP_FOREGROUNDCOLOR, 0x33);
    RySetAllPresParams(now.root, stored);
    EXPECT_EQ(OwnColor(now.before, PP_FOREGROUNDCOLOR), 0x11U);
    EXPECT_EQ(OwnColor(now.after, PP_FOREGROUNDCOLOR), 0x22U);
    EXPECT_EQ(OwnColor(now.entry, PP_FOREGROUNDCOLOR), 0x33U);
}

TEST_F(StoredState, ABlockThatIsDamagedOrOfAnotherVersionChangesNothing)
{
    const HWND window = CreateTopLevel();
    SetColor(window, PP_FOREGROUNDCOLOR, 1);
    const Bytes whole = Words({kDlgD, 100, 16, 12, PP_FOREGROUNDCOLOR, 4, 2});

    // The damage in turn: a negative value length, an entry longer than the block, an unknown
    // attribute, and a block without its opening number.
    std::vector<Bytes> damaged{Words({kDlgD, 100, 16, 12, PP_FOREGROUNDCOLOR, -1, 2}),
        Words({kDlgD, 100, 16, 99, PP_FOREGROUNDCOLOR, 4, 2}), Words({kDlgD, 100, 16, 12, 77, 4, 2}), Words({3, 0})};
    // Cuts the block after every byte from 1 to 27. Length 0 is left out because an empty block is
    // a valid request to remove looks.
    for (std::size_t length = 1; length < whole.size(); ++length)
        damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    for (const Bytes& block : damaged)
        EXPECT_EQ(RySetAllPresParams(window, block), kPresParamsDamaged) << block.size();
    // Another version is no damage: nothing is applied and the count is 0.
    EXPECT_EQ(RySetAllPresParams(window, Words({kDlgD, 101, 4, 0})), 0U);
    EXPECT_EQ(OwnColor(window, PP_FOREGROUNDCOLOR), 1U);

    // The undamaged block is applied at the end, which proves that the refusals above came from
    // the damage and not from the block itself.
    EXPECT_EQ(RySetAllPresParams(window, whole), 1U);
    EXPECT_EQ(OwnColor(window, PP_FOREGROUNDCOLOR), 2U);
}

TEST_F(StoredState, DamagedLooksOfADialogAreDroppedAndNothingIsStoredOverThem)
{
    const CRyWinHolder main(NewMain());
    // The head announces 999 bytes but none follow. The entry is written before the window opens,
    // so that opening it meets the damage; closing it must then leave nothing behind under any of
    // the three keys.
    main->WritePrfBytes("Main.Client.0064", Words({kDlgD, 100, 999}));
    WinDestroyWindow(Open(*main));
    for (const char* key : {"Main.Client.0064", "Main.Ori.Client.0064", "Main.Frame"})
        EXPECT_EQ(main->QueryPrfSize(key), 0U) << key;
}

} // namespace
