/*
 * Exercises the control data of the list window, that is the record and the messages that set and
 * read its fields, columns, titles and colours. CreateFrom hands a raw block to a new list, Send
 * applies or queries values on the list in m_list, and Titles and Widths read the outcome back. A
 * block starts with the record, whose offsets lead to the parts behind it, and several tests vary
 * its size, version and offsets. Messages within a test build on one another, so their order
 * counts.
 */
#include "tests/ovlist/list_test.h"

using namespace testing;

namespace {

// The parts of a block are found by byte offsets, so the sizes are fixed: 137 bytes with 4-byte
// pointers and 137 + 2 * 4 = 145 with 8-byte ones.
static_assert(sizeof(SOVListCtrlData) == 137 + 2 * (sizeof(void*) - 4) && sizeof(SOVListCol) == 6
    && sizeof(SOVListAltGroup) == 18);

class ControlData : public test::ListTest {
protected:
    // Lays the record over the start of the block, which must be at least that long.
    static SOVListCtrlData& Head(platform::Bytes& block) { return *reinterpret_cast<SOVListCtrlData*>(block.data()); }

    void CreateFrom(void* block, ULONG style = OVLS_NOTITLE)
    {
        m_list = CreateChild(m_owner, WC_OVLIST, kListRect, style, kListId, "caption", block);
        Pump();
    }

    std::string Titles()
    {
        // Each buffer has room for three letters and the terminator, so "long" reads back as
        // "lon".
        char buffers[9][4] = {};
        SLenText titles[9];
        for (int col = 0; col < 9; ++col)
            titles[col] = {sizeof buffers[col], buffers[col]};
        const SOVListColRange all{0, 8};
        std::string text;
        // The message returns the number of columns it answered for, which cuts the nine entries
        // to those in use.
        for (const SLenText& title : std::span(titles, Send(OVLM_QUERYCOLTITLES, &all, titles)))
            text += std::string(title.View()) + "|";
        return text;
    }
};

TEST_F(ControlData, EveryValueFieldCanBeSetAndRead)
{
    CreateFrom(nullptr);
    // Its id is the 3 that the loop stores in the fields, so the list finds it as its edit window
    // afterwards.
    const HWND sibling = CreateChild(m_owner, WC_STATIC, {0, 0, 5, 5}, 0, 3);
    for (ULONG field = 1; field != 0; field <<= 1) {
        const bool isValue = !(field & (OVLF_RESERVED | OVLF_COLS | OVLF_TITLES | OVLF_SELATT | OVLF_ALTATT));
        // These two take an address, which 3 is not.
        if (field == OVLF_DATAHANDLER || field == OVLF_COLORS)
            continue;
        EXPECT_EQ(Send(OVLM_SETCTLFIELD, field, 3), isValue) << std::hex << field;
        EXPECT_EQ(Send(OVLM_QUERYCTLFIELD, field), isValue ? 3 : 0) << std::hex << field;
    }
    EXPECT_FALSE(Send(OVLM_SETCTLFIELD, OVLF_XMARGIN | OVLF_YMARGIN, 9));
    EXPECT_EQ(Send(OVLM_QUERYEDITWINDOW), LONGFROMMP(sibling));

    // cb and offCols must come back as they went in, while the version is filled in by the list.
    SOVListCtrlData record{.cb = 1, .ulVersion = 0, .offCols = 77};
    Send(OVLM_QUERYCTLDATA, &record);
    EXPECT_TRUE(record.cb == 1 && record.ulVersion == ovListVersion() && !record.pUser && record.offCols == 77);
    EXPECT_TRUE(record.cBodyRows == 3 && record.cxEdgeRight == 3 && record.cyTextLine == 3 && record.chTag == 3);
}

TEST_F(ControlData, NothingIsToldDuringCreation)
{
    CreateList(Table(100, 9), OVLS_SINGLESEL, kListRect, kListId);
    EXPECT_THAT(TakeNotes({OVLN_SELECT, OVLN_SCROLLBAR, OVLN_OVERFLOW}), IsEmpty());
}

TEST_F(ControlData, ColumnsKeepWidthsAndTitlesWhenTheirNumberChanges)
{
    Create({.columns = {{10, 0, "a"}, {20, 0, "long"}, {30, 0, "c"}}}, 0);
    EXPECT_EQ(Titles(), "a|lon|c|");
    // Going down to two columns forgets the third. The two added on the way back to four are new,
    // 70 wide and without a title.
    Send(OVLM_SETCTLFIELD, OVLF_SCROLLCOLS, 2);
    Send(OVLM_SETCTLFIELD, OVLF_SCROLLCOLS, 4);
    EXPECT_EQ(Titles(), "a|lon|||");
    EXPECT_THAT(Widths(), ElementsAre(10, 20, 70, 70));

    // The range runs past the last column and is cut to columns 2 and 3. Just the flags are taken,
    // so the zero widths in the array leave the 70s alone.
    const SOVListColRange lastTwo{2, 9, OVLCOL_FLAGS};
    const SOVListCol flags[] = {{0, OVLCF_HIDDEN}, {0, 0}};
    EXPECT_EQ(Send(OVLM_SETCOLDATA, &lastTwo, flags), 2);
    // The 50 comes back as 55. The hidden column does not count towards the data width, which is
    // 55 + 20 + 70 = 145.
    Send(OVLM_SETCOLWIDTH, 0, 50);
    EXPECT_THAT(Widths(), ElementsAre(55, 20, 70, 70));
    EXPECT_EQ(Size(OVL_DATASIZE).cx, 145);

    char text[] = "xy";
    SLenText titles[] = {{2, text}, {}};
    EXPECT_EQ(Send(OVLM_SETCOLTITLES, &lastTwo, titles), 2);
    EXPECT_EQ(Titles(), "a|lon|xy||");
    // With both lengths zero the titles of all four columns go, even of the two before the range.
    titles[0].len = 0;
    Send(OVLM_SETCOLTITLES, &lastTwo, titles);
    EXPECT_EQ(Titles(), "||||");
}

TEST_F(ControlData, NewScrolledColumnsComeBeforeTheRightGroup)
{
    Create({.rightColumns = 1, .columns = {{10, 0}, {20, OVLCF_HIDDEN}, {30, OVLCF_BODYRIGHT}}}, 0);
    auto flags = [this] {
        std::vector<SOVListCol> columns(List().Columns().Total());
        const SOVListColRange all{0, 9};
        Send(OVLM_QUERYCOLDATA, &all, columns.data());
        std::vector<ULONG> flags;
        for (SOVListCol column : columns)
            flags.push_back(ULONG{column.flags});
        return flags;
    };
    // The new column goes in at index 2, so the right-hand one moves to index 3 and takes its
    // width and flag along.
    Send(OVLM_SETCTLFIELD, OVLF_SCROLLCOLS, 3);
    EXPECT_THAT(Widths(), ElementsAre(10, 20, 70, 30));
    EXPECT_THAT(flags(), ElementsAre(0, OVLCF_HIDDEN, 0, OVLCF_BODYRIGHT));
    // As many columns as before: each keeps its own, whichever group it falls in now.
    Send(OVLM_SETCTLFIELD, OVLF_RIGHTCOLS, 2);
    EXPECT_THAT(Widths(), ElementsAre(10, 20, 70, 30));
    EXPECT_THAT(flags(), ElementsAre(0, OVLCF_HIDDEN, 0, OVLCF_BODYRIGHT));
    Send(OVLM_SETCTLFIELD, OVLF_RIGHTCOLS, 1);
    // Columns leave from the end of the scrolled group, not of the list: 20 and 70 go, 30 stays.
    Send(OVLM_SETCTLFIELD, OVLF_SCROLLCOLS, 1);
    EXPECT_THAT(Widths(), ElementsAre(10, 30));
    EXPECT_THAT(flags(), ElementsAre(0, OVLCF_BODYRIGHT));
}

TEST_F(ControlData, TheLastRecordAppliedSaysHowStylesAndColoursAreRead)
{
    CreateFrom(nullptr);
    const SIZEL whole = kListRect.Size();
    const SIZEL inside{whole.cx - 4, whole.cy - 4};
    // The same list gets the older version first, then the current one. The older reading has
    // three mask words ahead of the colour and shows the whole window; the current one has four
    // and shows 4 pixels less each way.
    for (const auto& [version, size, mask] : {std::tuple{0x01000600U, whole, std::vector<LONG>{0b100, 0, 0}},
             {OVL_VERSION, inside, std::vector<LONG>{0b100, 0, 0, 0}}}) {
        SOVListCtrlData record{.ulVersion = version};
        Send(OVLM_SETCTLDATA, &record, true);
        EXPECT_EQ(Size(OVL_VISIBLESIZE), size) << std::hex << version;
        std::vector<LONG> colors = mask;
        colors.push_back(0x123456);
        EXPECT_EQ(Send(OVLM_SETCTLFIELD, OVLF_COLORS, colors.data()), 1);
        colors.back() = 0;
        Send(OVLM_QUERYCTLFIELD, OVLF_COLORS, colors.data());
        EXPECT_EQ(colors.back(), 0x123456) << std::hex << version;
    }
}

TEST_F(ControlData, TheSizeDecidesWhetherCreationTakesTheRecord)
{
    // The record asks for one row, so the row count equals the flag: 1 if it was taken, 0 if not.
    // A smaller size is not simply refused, as 7 is taken and 105 is not.
    for (const auto& [size, taken] : {std::pair{105U, false}, {106U, true}, {7U, true}}) {
        SOVListCtrlData record{.cb = size, .flMask = OVLF_BODYROWS, .cBodyRows = 1};
        CreateFrom(&record);
        EXPECT_EQ(Send(OVLM_QUERYBODYROWS), taken) << size;
    }
}

TEST_F(ControlData, OlderVersionsAreConverted)
{
    struct Case {
        ULONG version;
        ULONG partsBase;
        bool hasOptions;
    };
    constexpr ULONG kColumnsAt = 200;
    for (const Case& old : {Case{10, 109, false}, {11, 117, false}, {12, 121, true}, {13, 129, true}, {14, 0, true},
             {0x01000600, 0, true}}) {
        platform::Bytes block(kColumnsAt + sizeof(SOVListCol));
        // Up to version 13 offsets count from partsBase and not from the start of the block. For
        // version 10 offCols is 200 - 109 = 91, and the columns still lie at byte 200.
        Head(block) = {.ulVersion = old.version,
            .flMask = OVLF_SCROLLCOLS | OVLF_COLS | OVLF_OPTIONS | OVLF_TEXTLINE,
            .cScrollCols = 1,
            .offCols = kColumnsAt - old.partsBase,
            .flOptions = OVLOPT_TABMODE,
            .cyTextLine = 9};
        block[kColumnsAt] = 33;
        CreateFrom(block.data());
        EXPECT_THAT(Widths(), ElementsAre(33)) << old.version;
        EXPECT_EQ(Send(OVLM_QUERYCTLFIELD, OVLF_OPTIONS) != 0, old.hasOptions) << old.version;
        EXPECT_EQ(Send(OVLM_QUERYCTLFIELD, OVLF_TEXTLINE), 4);
        EXPECT_EQ(Size(OVL_VISIBLESIZE), kListRect.Size()) << "the border bit means the opposite";
        EXPECT_EQ(TextOf(m_list), "");
    }

    // The colour record of such a list has no high mask.
    LONG colors[] = {0b100, 0, 0, 0x123456};
    EXPECT_EQ(Send(OVLM_SETCTLFIELD, OVLF_COLORS, colors), 1);
    colors[3] = 0;
    Send(OVLM_QUERYCTLFIELD, OVLF_COLORS, colors);
    EXPECT_EQ(colors[3], 0x123456);

    SOVListCtrlData unknown{.ulVersion = 9, .flMask = OVLF_BODYROWS, .cBodyRows = 5};
    // With true, a record of a version the list does not know changes nothing; with false the same
    // record is applied.
    Send(OVLM_SETCTLDATA, &unknown, true);
    EXPECT_EQ(Send(OVLM_QUERYBODYROWS), 0);
    Send(OVLM_SETCTLDATA, &unknown, false);
    EXPECT_EQ(Send(OVLM_QUERYBODYROWS), 5);
}

TEST_F(ControlData, OffsetsAndCountsThatLeadNowhereDoNoHarm)
{
    const platform::Bytes whole = ovlist::ListTemplate{.bodyRows = 3,
        .columns = {{10, 0, "a"}, {20, 0, "b"}},
        .colors = {{33, 1}},
        .selectedAttributes = "!FB",
        .alternating = {
            {1, "!FI"}, {2, "!FU"}}}.Build();
    CreateFrom(nullptr, 0);
    // Each prefix gives its real length in cb, while offsets and counts inside it may lead past
    // its end. The last pass applies the whole block, which the checks after the loop rely on.
    for (std::size_t size = sizeof(SOVListCtrlData) + 1; size <= whole.size(); ++size) {
        platform::Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(size));
        Head(cut).cb = static_cast<ULONG>(size);
        Send(OVLM_SETCTLDATA, cut.data());
    }
    EXPECT_EQ(Titles(), "a|b|");
    EXPECT_EQ(Send(OVLM_QUERYSELATT), 3);

    SOVListCtrlData wild;
    // Every count and offset becomes a huge number. The handler stays out of the mask because the
    // list would call that address; afterwards the list must still insert, scroll and take a
    // click.
    std::memset(static_cast<void*>(&wild), 0xF0, sizeof wild);
    wild.flMask = ~(OVLF_USER | OVLF_DATAHANDLER);
    Send(OVLM_SETCTLDATA, &wild);
    Send(OVLM_INSERTBODYROWS, OVL_END, OVL_ALL);
    Send(OVLM_SCROLLTOROW, OVL_END);
    Click(m_list);
    EXPECT_EQ(Widths()[1], 20);
}

TEST_F(ControlData, WindowParametersCarryTextAndControlData)
{
    Create(Table(1, 1));
    const LONG height = Size(OVL_DATASIZE).cy;
    // The window text serves as the title, so it adds to the height and an empty one takes that
    // away again. The query returns it with its markup, cut to four characters and the terminator.
    WinSetWindowText(m_list, "!FBcaption");
    EXPECT_GT(Size(OVL_DATASIZE).cy, height);
    char text[5] = {};
    WinQueryWindowText(m_list, sizeof text, text);
    EXPECT_STREQ(text, "!FBc");
    WinSetWindowText(m_list, "");
    EXPECT_EQ(Size(OVL_DATASIZE).cy, height);

    SOVListCtrlData record{.flMask = OVLF_BODYROWS, .cBodyRows = 4};
    // WPM_CBCTLDATA alone does not apply the record, so the single row remains; WPM_CTLDATA does.
    WNDPARAMS params{.fsStatus = WPM_CBCTLDATA, .cbCtlData = sizeof record, .pCtlData = &record};
    EXPECT_TRUE(Send(WM_SETWINDOWPARAMS, &params));
    EXPECT_EQ(Send(OVLM_QUERYBODYROWS), 1);
    params.fsStatus = WPM_CTLDATA;
    EXPECT_TRUE(Send(WM_SETWINDOWPARAMS, &params));
    EXPECT_TRUE(Send(WM_QUERYWINDOWPARAMS, &params));
    EXPECT_TRUE(record.cBodyRows == 4 && record.cScrollCols == 1);
}

TEST_F(ControlData, TheOwnerMayDestroyTheListFromANotification)
{
    Create(Table(5, 2), OVLS_SINGLESEL);
    // The list goes away inside its own notification, so it must not touch its object once the
    // call returns.
    m_onNotify = [this](USHORT code, MPARAM) { return code == OVLN_SELECT && WinDestroyWindow(m_list); };
    Click(m_list, Center(3, 1));
    EXPECT_EQ(COVList::FromWindow(m_list), nullptr);
}

} // namespace
