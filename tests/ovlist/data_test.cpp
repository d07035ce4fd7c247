/*
 * Checks how the list gets its cell data from a handler: which requests it makes, which answers it
 * takes, and what becomes of faults, error codes and late answers. The list calls the handler with
 * a request, the fixture keeps a copy of it, and the draw hook stores the painted texts in
 * m_shown, so that Asked and Shown can read both back. Many DataThread tests hold the handler at a
 * gate, change the list meanwhile and open the gate afterwards; their outcome depends on that
 * order.
 */
#include "base/thread/sem.h"
#include "base/thread/thread.h"
#include "tests/ovlist/list_test.h"
#include "tests/support/scratch_directory.h"

#include <atomic>

using namespace testing;

namespace {

constexpr LONG kRed = 0xFF0000;

class Data : public test::ListTest {
protected:
    // The owner is handed the text of each cell that has one.
    void CreateReadable(ovlist::ListTemplate table, ULONG style)
    {
        // With this flag the list passes the text of the column's cells to the draw hook, which is
        // the source of m_shown.
        for (ovlist::ColumnTemplate& column : table.columns)
            column.flags |= OVLCF_OWNERDRAWTEXT;
        m_onDraw = [this](const SOVListDrawItem& item) {
            // item.row counts within its area, so it is turned into one numbering for the whole
            // list. With a title and two header rows, body row 0 is stored under 3.
            m_shown[{List().Rows().RowFromBodyRow(item.row, item.area), item.col}] = item.text;
            return false;
        };
        // Emptied before the new list paints, so that a text of the previous one cannot pass for
        // its own.
        m_shown.clear();
        Create(std::move(table), style);
    }

    // A cell that has not been painted gives an empty string, which the waits in the tests rely
    // on.
    std::string Shown(LONG row, LONG col) { return m_shown[{row, col}]; }

    // Such as "B3 0-2": area, row and columns.
    test::Notes Asked()
    {
        // Painting is what raises the requests, so waiting messages are handled before the
        // requests are taken.
        Pump();
        test::Notes asked;
        for (const SOVListData& request : TakeRequests())
            asked.push_back(RyFormat(
                "%c%u %u-%u", "BTHF"[request.ulFlags & OVLA_MASK], request.idx, request.ulStartCol, request.ulEndCol));
        return asked;
    }

    void Repaint()
    {
        WinInvalidateRect(m_list, nullptr, false);
        Pump();
    }

    std::map<std::pair<LONG, LONG>, std::string> m_shown;
};

TEST_F(Data, EachGroupOfARowIsAskedForOnce)
{
    auto table = Table(1, 4);
    table.headerRows = table.footerRows = table.leftColumns = table.rightColumns = 1;
    Create(table, 0);
    const std::vector<SOVListData> requests = TakeRequests();
    // Title, header, body and footer times three column groups. They come row by row, so request 7
    // = 2 * 3 + 1 is the middle group of the body row, columns 1 to 2.
    ASSERT_EQ(requests.size(), 12U);
    EXPECT_THAT(requests[3],
        FieldsAre(
            m_list, kListId, this, OVLA_HEADER | OVLG_LEFT | OVLD_PAINT, 1, 0, 0, nullptr, 0, 0, OVL_NOALTGROUP, 0));
    EXPECT_THAT(requests[7], FieldsAre(_, _, _, OVLA_BODY | OVLD_PAINT, 0, 1, 2, _, _, _, _, _));
    EXPECT_THAT(requests[11], FieldsAre(_, _, _, OVLA_FOOTER | OVLG_RIGHT | OVLD_PAINT, 0, 3, 3, _, _, _, _, _));
    // The answers have been kept, so painting again asks for nothing.
    Repaint();
    EXPECT_THAT(Asked(), IsEmpty());
}

TEST_F(Data, MessagesDropJustTheirRows)
{
    auto table = Table(3, 1);
    table.headerRows = table.footerRows = 2;
    Create(table, 0);
    Asked();
    struct Case {
        LONG area;
        ULONG message;
        LONG mp1, mp2;
        test::Notes asked;
    };
    // The cases run on one list, so inserted and removed rows carry over. Row numbers count from
    // the area set before and run on into the next one: two rows from body row 2 of 3 are B2 and
    // F0, and absolute row 2 is H2, after the title and H1. Inserting and SETROWCOUNT also drop
    // the footers, while the remaining body rows keep their data if the last argument is true.
    const Case cases[] = {
        {OVLA_BODY, OVLM_UPDATETITLE, 0, 0, {"T0 0-0"}},
        {OVLA_BODY, OVLM_UPDATEHEADER, 1, 9, {"H2 0-0"}},
        {OVLA_BODY, OVLM_UPDATEBODYROWS, 1, OVL_ALL, {"B1 0-0", "B2 0-0"}},
        {OVLA_BODY, OVLM_UPDATEBODYROWS, 7, 1, {}},
        {OVLA_BODY, OVLM_UPDATEFOOTER, 1, 9, {"F1 0-0"}},
        {OVLA_BODY, OVLM_REFRESHCELL, 3, 0, {"B0 0-0"}},
        {OVLA_BODY, OVLM_UPDATEROWS, 0, 1, {"B0 0-0"}},
        {OVLA_FOOTER, OVLM_UPDATEROWS, 0, 1, {"F0 0-0"}},
        {OVLA_BODY, OVLM_UPDATEROWS, 2, 2, {"B2 0-0", "F0 0-0"}},
        {OVLA_HEADER, OVLM_UPDATEROWS, 1, 2, {"H2 0-0", "B0 0-0"}},
        {OVLA_FOOTER, OVLM_INSERTROWS, 0, 1, {}},
        {OVLA_ABSOLUTE, OVLM_UPDATEROWS, 2, 2, {"H2 0-0", "B0 0-0"}},
        {OVLA_BODY, OVLM_INSERTROWS, OVL_END, 1, {"B3 0-0", "F0 0-0", "F1 0-0"}},
        {OVLA_BODY, OVLM_SETROWCOUNT, 2, true, {"F0 0-0", "F1 0-0"}},
        {OVLA_BODY, OVLM_SETROWCOUNT, 1, false, {"B0 0-0", "F0 0-0", "F1 0-0"}},
    };
    for (const Case& entry : cases) {
        Send(OVLM_SETROWAREA, entry.area);
        Send(entry.message, entry.mp1, entry.mp2);
        EXPECT_EQ(Asked(), entry.asked) << std::hex << entry.message;
    }
}

TEST_F(Data, TheRowBufferHoldsOneRowAndTakesAnswersThatStartAtColumnZero)
{
    m_handler = [](SOVListData* request) {
        // Whatever columns were asked for, the answer holds all three, split at !T, and the start
        // column is set back to match it.
        request->ulStartCol = 0;
        return ovListSendText(request, RyFormat("name%u!Tb!Tc", request->idx));
    };
    auto table = Table(2, 3);
    table.leftColumns = 1;
    CreateReadable(table, OVLS_NOTITLE | OVLS_ROWBUFFER);
    EXPECT_EQ(Shown(1, 0) + Shown(1, 1) + Shown(1, 2), "name1bc");
    Asked();
    Repaint();
    // The buffer has room for one row, so painting two rows pushes each out in turn and both are
    // asked for again.
    EXPECT_THAT(Asked(), ElementsAre("B0 0-0", "B0 1-2", "B1 0-0", "B1 1-2"));
}

TEST_F(Data, ColumnsThatAreNotAnsweredAreAskedForAFewTimesOnly)
{
    // Only column 0 is ever delivered; a request that starts further right gets no answer but
    // still reports success.
    m_handler = [](SOVListData* request) { return request->ulStartCol == 0 ? ovListSendText(request, "a!T") : 0; };
    Create(Table(1, 3));
    for (int paint = 0; paint < 5; ++paint)
        Repaint();
    // After the first request, columns 1 to 2 are asked for four more times. The last repaint
    // brings no further request, so a silent handler is not called without end.
    EXPECT_THAT(Asked(), ElementsAre("B0 0-2", "B0 1-2", "B0 1-2", "B0 1-2", "B0 1-2"));
}

TEST_F(Data, EveryRequestCarriesTheAlternatingValuesOfItsRow)
{
    auto table = Table(200, 1);
    table.alternating = {{.rows = 1}, {.rows = 2}};
    Create(table);
    WinSetFocus(HWND_DESKTOP, m_list);
    // The key makes the list ask for the rows out of sight too, and each of the 200 just once.
    PressKey(VK_DOWN, KC_CTRL);
    const std::vector<SOVListData> requests = TakeRequests();
    EXPECT_EQ(requests.size(), 200U);
    for (const SOVListData& request : requests) {
        const ULONG inPeriod = request.idx % 3;
        // The groups of 1 and 2 rows repeat every 3 rows. Row 5 gives 5 / 3 = 1 full period and 5
        // % 3 = 2, hence group 1 and its second row: 1, 1, 1.
        EXPECT_THAT(
            request, FieldsAre(_, _, _, _, _, _, _, _, _, request.idx / 3, inPeriod ? 1 : 0, inPeriod == 2 ? 1 : 0));
    }
}

TEST_F(Data, WrongAnswersAreRefused)
{
    void* reserved = nullptr;
    void* page = nullptr;
    // The first block is reserved but not committed, the second is one readable page, so an answer
    // can fail either for its start or for its length.
    DosAllocMem(&reserved, platform::kPageSize, PAG_READ);
    DosAllocMem(&page, platform::kPageSize, PAG_READ | PAG_COMMIT);
    std::vector<ULONG> results;
    m_handler = [&](SOVListData* request) {
        auto answer = [&](auto change) {
            // Each attempt starts from a fresh copy with a single field changed, so the results
            // match the calls in order. The good answer at the end closes the request.
            SOVListData record = *request;
            change(record);
            results.push_back(ovListSendData(&record));
        };
        answer([&](SOVListData& record) { record.hwnd = m_owner; });
        answer([](SOVListData& record) { record.idx = 1; });
        answer([](SOVListData& record) { record.ulStartCol = 2; });
        answer([](SOVListData& record) { record.ulEndCol = 2; });
        answer([](SOVListData& record) { record.ulLen = 1; });
        answer([&](SOVListData& record) { record.pData = static_cast<char*>(reserved), record.ulLen = 1; });
        answer([&](SOVListData& record) { record.pData = static_cast<char*>(page), record.ulLen = 0x7FFFFFFF; });
        return ovListSendText(request, "");
    };
    Create(Table(1, 1), OVLS_NOTITLE | OVLS_PROTECTED);
    EXPECT_THAT(results,
        ElementsAre(
            OVLE_NOLIST, OVLE_ROW, OVLE_STARTCOL, OVLE_ENDCOL, OVLE_BADPOINTER, OVLE_NOTCOMMITTED, OVLE_SHORTMEM));
    // Once the handler has returned, its request is over, and even a well-formed answer comes too
    // late.
    EXPECT_EQ(ovListSendText(&TakeRequests().front(), "late"), OVLE_NOREQUEST);
    DosFreeMem(reserved);
    DosFreeMem(page);
}

TEST_F(Data, AnErrorCodeShowsInWhiteOnBlack)
{
    // The text is delivered first, but the code returned afterwards replaces it on the screen.
    m_handler = [](SOVListData* request) { return ovListSendText(request, "half done") + 5; };
    CreateReadable(Table(1, 1), OVLS_NOTITLE);
    EXPECT_EQ(Shown(0, 0), "Errorcode from  Handler 00000005");
    EXPECT_EQ(Pixel(m_list, CellRect(0, 0).Origin()), 0);
    CreateReadable(Table(1, 1), OVLS_NOTITLE | OVLS_PROTECTED);
    // The wording differs from the unprotected case by one space, and both are compared exactly.
    EXPECT_EQ(Shown(0, 0), "Errorcode from Handler 00000005");
}

TEST_F(Data, AHandlerThatFaultsIsLoggedAndTheListLivesOn)
{
    test::ScratchDirectory directory;
    void* reserved = nullptr;
    DosAllocMem(&reserved, platform::kPageSize, PAG_READ);
    m_handler = [&](SOVListData* request) {
        // Rows 0 and 2 read memory that is not committed, row 1 answers, and row 3 throws, which
        // appears under another exception number.
        if (request->idx == 3)
            throw APIRET{5};
        return request->idx % 2 == 0 ? *static_cast<volatile ULONG*>(reserved) : ovListSendText(request, "fine");
    };
    for (ULONG style : {OVLS_PROTECTED, OVLS_PROTECTED | OVLS_DATATHREAD}) {
        // Removed in each round, so that the pattern below sees the entries of one style alone.
        std::filesystem::remove("ovList.log");
        CreateReadable(Table(4, 1), OVLS_NOTITLE | style);
        // Row 3 is waited for as the last of the four; the checks after it expect the others to be
        // there.
        ASSERT_TRUE(PumpUntil([&] { return !Shown(3, 0).empty(); }));
        EXPECT_THAT(Shown(0, 0), MatchesRegex("XCPT_ACCESS_VIOLATION at [0-9A-F]{8}"));
        EXPECT_EQ(Shown(1, 0), "fine");
        EXPECT_EQ(Shown(2, 0), Shown(0, 0));
        EXPECT_THAT(Shown(3, 0), StartsWith("XCPT_00020000 at "));
        // Two full entries, for rows 0 and 2, then the start of the one for row 3. Row 1 leaves
        // none.
        EXPECT_THAT(test::ReadFile("ovList.log"),
            MatchesRegex(
                "(\nException occured [0-9.]+ at [0-9:,]+ TID = [0-9]+ PID = [0-9]+\n"
                "        id = 00000007 = 7\n[^\n]+\n       idx =        [02]   ulFlags = 00001000\n[^\n]+\n[^\n]+\n"
                + Shown(0, 0) + "\nP1 = 00000001P2 = [0-9A-F]{8}\nEAX = ([^\n]+\n)+-{64}\n){2}\nException.*"));
    }
    DosFreeMem(reserved);
}

TEST_F(Data, AHandlerThatFaultsGivesBackWhatItHeld)
{
    test::ScratchDirectory directory;
    HMTX mutex = NULLHANDLE;
    DosCreateMutexSem(nullptr, &mutex, 0, false);
    void* reserved = nullptr;
    DosAllocMem(&reserved, platform::kPageSize, PAG_READ);
    auto isFree = [&] {
        APIRET result = ERROR_TIMEOUT;
        // The thread that owns a mutex could request it again, so a new thread has to try. The
        // starting value counts as not free in case the request does not run.
        auto request = [&] {
            result = DosRequestMutexSem(mutex, SEM_IMMEDIATE_RETURN);
            DosReleaseMutexSem(mutex);
        };
        RyWaitThread(RyCreateThread(nullptr, request, 0), kWaitForever);
        return result == NO_ERROR;
    };
    m_handler = [&](SOVListData* request) -> ULONG {
        CString text("row %u", request->idx);
        CSem lock(&mutex);
        // Faults while both the string and the lock exist, so their destructors must run for the
        // mutex to come free.
        const ULONG unreadable = *static_cast<volatile ULONG*>(reserved);
        return unreadable + ovListSendText(request, text.Text());
    };
    for (ULONG style : {OVLS_PROTECTED, OVLS_PROTECTED | OVLS_DATATHREAD}) {
        CreateReadable(Table(1, 1), OVLS_NOTITLE | style);
        ASSERT_TRUE(PumpUntil([&] { return !Shown(0, 0).empty(); }));
        EXPECT_THAT(Shown(0, 0), StartsWith("XCPT_ACCESS_VIOLATION at "));
        EXPECT_TRUE(isFree()) << style;
    }
    // Its data thread ends with it, before the handler's locals go.
    WinDestroyWindow(m_list);
    DosCloseMutexSem(mutex);
    DosFreeMem(reserved);
}

TEST_F(Data, TitlesNeverReachTheHandlerAndWithoutOneTheListDemonstratesItself)
{
    auto table = Table(117, 2);
    table.headerRows = 2;
    table.columns[1].title = "!FBsecond";
    CreateReadable(table, 0);
    EXPECT_EQ(Shown(0, 1), "second");
    // The title comes from the template and is shown without its markup, so no request for it
    // reaches the handler.
    EXPECT_THAT(Asked(), Not(Contains(StartsWith("T"))));

    Send(OVLM_SETCTLFIELD, OVLF_DATAHANDLER, nullptr);
    Pump();
    // Body row 0 is row 3 of the whole list, after the title and two headers. The list makes up
    // this text itself now that it has no handler.
    EXPECT_EQ(Shown(3, 0) + "|" + Shown(3, 1), "B 000 (003)-B 0|B 000\t(003)-B 1");
    EXPECT_EQ(Send(OVLM_QUERYCTLFIELD, OVLF_DATAHANDLER), 0);
}

TEST_F(Data, RowChangesWaitUntilThePaintIsOver)
{
    Create(Table(2, 1));
    std::vector<LONG> seen;
    m_handler = [&](SOVListData* request) {
        // Runs on the first call only, as the inserted rows lead to further calls. Elements in
        // braces are evaluated from left to right, so the count is read after the insertion was
        // requested.
        if (seen.empty())
            seen = {Send(OVLM_INSERTBODYROWS, 0, 3), Send(OVLM_QUERYBODYROWS)};
        return ovListSendText(request, "x");
    };
    Send(OVLM_UPDATEBODYROWS, 0, 1);
    Pump();
    // Inside the handler the insertion returns 0 and the count stays at 2; it becomes 2 + 3 = 5
    // once painting is done.
    EXPECT_THAT(seen, ElementsAre(0, 2));
    EXPECT_EQ(Send(OVLM_QUERYBODYROWS), 5);
}

class DataThread : public Data {
protected:
    static constexpr ULONG kStyle = OVLS_NOTITLE | OVLS_DATATHREAD;

    // The gate starts closed. Once posted it stays open, as nothing here resets it, so later
    // requests pass straight through.
    DataThread() { DosCreateEventSem(nullptr, &m_gate, 0, false); }
    ~DataThread() override
    {
        // The list goes first, which ends its data thread, because the handler uses the gate and
        // the members of this class, and these are gone before the base class is torn down.
        WinDestroyWindow(m_list);
        DosCloseEventSem(m_gate);
    }

    // The handler reads the version, then waits at the gate.
    void CreateGated(ULONG rows)
    {
        m_cellText = [this](const SOVListData& request, ULONG) {
            // Read before the wait, so an answer held at the gate carries the version from when it
            // was asked for.
            const int version = m_version;
            m_thread = platform::CurrentThreadId();
            DosWaitEventSem(m_gate, SEM_INDEFINITE_WAIT);
            return RyFormat("r%u v%d", request.idx, version);
        };
        CreateReadable(Table(rows, 1), kStyle);
        // A thread id other than 0 means that the handler has been entered and has its version.
        ASSERT_TRUE(PumpUntil([this] { return m_thread != 0; }));
    }

    HEV m_gate = NULLHANDLE;
    std::atomic<TID> m_thread = 0;
    std::atomic<int> m_version = 1;
};

TEST_F(DataThread, DropsRequestsForRowsThatAreGoneOrOutOfSight)
{
    CreateGated(100);
    EXPECT_NE(m_thread, platform::CurrentThreadId());
    // Row 0 is being answered at the gate while the view moves on and the list shrinks to 82 rows,
    // so what was queued for the old view is out of date before the gate opens.
    Send(OVLM_SCROLLTOROW, 80);
    Send(OVLM_SETROWCOUNT, 82, true);
    Pump();
    const LONG top = TopRow();
    DosPostEventSem(m_gate);
    ASSERT_TRUE(PumpUntil([&] { return Shown(81, 0) == "r81 v1"; }));
    const std::vector<SOVListData> requests = TakeRequests();
    // The first request was already with the handler and is left out; the others must lie between
    // the top row and row 81.
    EXPECT_THAT(std::span(requests).subspan(1), Each(Field(&SOVListData::idx, AllOf(Ge(top), Lt(82)))));
}

TEST_F(DataThread, AnAnswerThatWasOvertakenByAnUpdateIsNotShown)
{
    CreateGated(1);
    m_version = 2;
    Send(OVLM_UPDATEBODYROWS, 0, 1);
    DosPostEventSem(m_gate);
    // Waits for any text and not for the right one, so that a v1 painted even briefly would fail
    // the test.
    ASSERT_TRUE(PumpUntil([&] { return !Shown(0, 0).empty(); }));
    EXPECT_EQ(Shown(0, 0), "r0 v2");
}

TEST_F(DataThread, ShowsATextRangeOnceItHasArrived)
{
    CreateGated(100);
    const SOVListTextRange range{70, 0, 0, 2};
    // Row 70 has not been fetched yet, so the message returns false, and the list shows the range
    // later by itself.
    EXPECT_FALSE(Send(OVLM_SHOWTEXT, &range));
    DosPostEventSem(m_gate);
    EXPECT_TRUE(PumpUntil([&] { return Shown(70, 0) == "r70 v1"; }));
}

TEST_F(DataThread, OneThatHangsInAProtectedHandlerIsKilledAndEnds)
{
    test::ScratchDirectory directory;
    CreateGated(1);
    // The second argument is the mask of bits to change: this sets the protection and takes the
    // data thread away while its handler still waits at the closed gate.
    SetStyle(OVLS_PROTECTED, OVLS_PROTECTED | OVLS_DATATHREAD);
    EXPECT_EQ(platform::WaitForThreadEnd(m_thread, platform::kNever), NO_ERROR);

    // Set back to 0 so that the wait below sees the id of the new thread.
    m_thread = 0;
    SetStyle(OVLS_DATATHREAD, OVLS_DATATHREAD);
    ASSERT_TRUE(PumpUntil([this] { return m_thread != 0; }));
    SetStyle(0, OVLS_DATATHREAD);
    EXPECT_EQ(platform::WaitForThreadEnd(m_thread, platform::kNever), NO_ERROR);
    // Ending a thread in this way must not be logged as a fault of the handler.
    EXPECT_FALSE(std::filesystem::exists("ovList.log"));

    // Without a data thread the handler runs in this thread, so the gate has to be open before
    // messages are handled, or the test would wait on itself.
    DosPostEventSem(m_gate);
    Pump();
    EXPECT_EQ(Shown(0, 0), "r0 v1");
}

TEST_F(DataThread, OneThatWasGivenUpChangesNothingWhenItComesBack)
{
    // The first thread waits where no kill reaches it, the next one at the gate.
    std::atomic<TID> stuck = 0;
    std::atomic<bool> released = false;
    m_cellText = [&](const SOVListData& request, ULONG) {
        const int version = m_version;
        TID none = 0;
        // The first caller finds 0 and enters its id; later threads fail to and go to the gate.
        // none must be 0 for each call, because a failed exchange overwrites it.
        if (stuck.compare_exchange_strong(none, platform::CurrentThreadId())) {
            released.wait(false);
        } else {
            m_thread = platform::CurrentThreadId();
            DosWaitEventSem(m_gate, SEM_INDEFINITE_WAIT);
        }
        return RyFormat("r%u v%d", request.idx, version);
    };
    CreateReadable(Table(1, 1), kStyle);
    ASSERT_TRUE(PumpUntil([&] { return stuck != 0; }));
    SetStyle(0, OVLS_DATATHREAD);
    // The first thread is still stuck, so from here on two threads exist for one list, and only
    // the new one may deliver.
    SetStyle(OVLS_DATATHREAD, OVLS_DATATHREAD);
    ASSERT_TRUE(PumpUntil([this] { return m_thread != 0; }));

    m_version = 2;
    // Both waiting answers carry version 1 now. The stuck thread is let go and seen to its end
    // first, so its late answer has had every chance to do damage before the gate opens.
    Send(OVLM_UPDATEBODYROWS, 0, 1);
    released = true;
    released.notify_all();
    EXPECT_EQ(platform::WaitForThreadEnd(stuck, platform::kNever), NO_ERROR);
    DosPostEventSem(m_gate);
    ASSERT_TRUE(PumpUntil([&] { return !Shown(0, 0).empty(); }));
    EXPECT_EQ(Shown(0, 0), "r0 v2");
}

TEST_F(DataThread, KeepsUpWhileRowsAndColumnsChange)
{
    // The text depends on row and column alone, so the picture does not depend on the order in
    // which answers came in.
    m_cellText = [](const SOVListData& request, ULONG col) { return RyFormat("!CB%06X%u/%u", kRed, request.idx, col); };
    auto table = Table(500, 12);
    table.leftColumns = 1;
    Create(table, kStyle);
    for (LONG step = 0; step < 150; ++step) {
        Send(OVLM_SCROLLTOROW, step * 37 % 400);
        Send(OVLM_SETSCROLLPOS, false, step * 53 % 300);
        // Even steps remove three rows and odd steps insert three, so after 150 steps there are
        // 500 again, as in the table that the comparison list is built from.
        Send(step % 2 ? OVLM_INSERTBODYROWS : OVLM_REMOVEBODYROWS, step, 3);
        Send(OVLM_UPDATEBODYROWS, TopRow(), 2);
        Pump();
    }
    const HWND threaded = m_list;
    // A list without a data thread at the same scroll position gives the expected picture. m_list
    // is switched for a while, because Send and Picture work on it.
    m_list = CreateList(table, OVLS_NOTITLE, kListRect.Moved({0, 300}), 8);
    Send(OVLM_SETSCROLLPOS, false, WinSendMsg(threaded, OVLM_QUERYSCROLLPOS, false, 0));
    Send(OVLM_SETSCROLLPOS, true, WinSendMsg(threaded, OVLM_QUERYSCROLLPOS, true, 0));
    const platform::Image expected = Picture();
    m_list = threaded;
    // Answers may still be on their way, so the pictures are compared until they match or the wait
    // runs out.
    EXPECT_TRUE(PumpUntil([&] { return Picture() == expected; }));
}

} // namespace
