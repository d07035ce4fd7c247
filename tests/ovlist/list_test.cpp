/*
 * Implements the fixture that runs a list inside an owner window and turns its notifications into
 * short texts that tests can compare. A notification reaches OnOwnerMessage(), is put into words
 * by Describe() and waits in the log until TakeNotes() fetches it. Requests for data go to
 * Handle(), which finds the fixture through the user pointer and answers with the cell texts of
 * the test. The remaining helpers query or change whichever list m_list names.
 */
#include "tests/ovlist/list_test.h"

namespace test {

namespace {

struct Name {
    ULONG value;
    const char* name;
};

// Each name gets a space in front, so the result can be appended to other text as it is. The order
// is that of the table, and bits without an entry leave no trace.
std::string NamesOf(ULONG flags, std::initializer_list<Name> names)
{
    std::string text;
    for (const Name& entry : names)
        text += flags & entry.value ? std::string(" ") + entry.name : "";
    return text;
}

std::string Origin(ULONG flags)
{
    return NamesOf(flags,
        {{OVLO_MESSAGE, "message"}, {OVLO_KEYBOARD, "key"}, {OVLO_MOUSE, "mouse"}, {OVLO_INTERNAL, "internal"},
            {OVLEDIT_FOLLOWS, "follows"}, {OVLEDIT_DESTROYED, "destroyed"}, {OVLEDIT_CANCELLED, "cancelled"},
            {OVLEDIT_PASSKEY, "passkey"}, {OVLEDIT_OTHERCELL, "other"}, {OVLEDIT_VSCROLL, "vscroll"}});
}

std::string Span(LONG from, LONG to)
{
    return from == to ? std::to_string(from) : RyFormat("%d-%d", from, to);
}

std::string Cell(const char* what, MPARAM mp2)
{
    const auto& cell = *PointerFromMp<SOVListCell>(mp2);
    constexpr const char* kAreas[] = {"", "title ", "header ", "footer "};
    // OVLA_FOOTER serves as the mask of the area bits, so the order of kAreas must match the area
    // values. Body cells get no prefix.
    return RyFormat("%s %s%d,%d", what, kAreas[cell.flags & OVLA_FOOTER], cell.row, cell.col)
        + NamesOf(cell.flags, {{OVLC_TARGET, "target"}, {OVLC_TARGETABOVE, "above"}, {OVLC_TARGETBELOW, "below"}})
        + Origin(cell.flags);
}

std::string Change(const SOVListChange& change)
{
    const std::string kind = NamesOf(change.flags,
        {{OVLK_SELECTION, "select"}, {OVLK_CURSOR, "cursor"}, {OVLK_EMPHASIS1, "dotted"}, {OVLK_EMPHASIS2, "solid"}});
    // substr(1) drops the leading space from NamesOf(). At least one known kind must be set, since
    // substr(1) throws on an empty string. A result looks like "-select 10-12".
    return (change.state ? '+' : '-') + kind.substr(1) + ' ' + Span(change.rowFrom, change.rowTo)
        + Origin(change.flags);
}

std::string Describe(USHORT code, MPARAM mp2)
{
    switch (code) {
    case OVLN_SELECT: return Change(*PointerFromMp<SOVListChange>(mp2));
    case OVLN_CONTEXTMENU: return Cell("menu", mp2);
    case OVLN_ENTER: return Cell("enter", mp2);
    case OVLN_CLICK: return Cell("click", mp2);
    case OVLN_DBLCLK: return Cell("double", mp2);
    case OVLN_BUTTONUP: return Cell("button", mp2);
    case OVLN_POINTERENTER: return Cell("into", mp2);
    case OVLN_POINTERLEAVE: return Cell("out of", mp2);
    case OVLN_BEGINDRAG: return Cell("drag", mp2);
    case OVLN_DRAGOVER: return Cell("over", mp2);
    case OVLN_DRAGTARGET: return Cell("aim", mp2);
    case OVLN_DRAGLEAVE: return Cell("leave", mp2);
    case OVLN_DROP: return Cell("drop", mp2);
    case OVLN_DROPHELP: return Cell("help", mp2);
    case OVLN_BEGINEDIT: return Cell("begin", mp2);
    case OVLN_ENDEDIT: return Cell("end", mp2);
    case OVLN_CLIPPEDCELL: return Cell("clipped", mp2);
    case OVLN_SETFOCUS: return "focus";
    case OVLN_KILLFOCUS: return "no focus";
    case OVLN_COLWIDTH:
        return RyFormat(
            "width %d=%d", PointerFromMp<SOVListColWidth>(mp2)->col, PointerFromMp<SOVListColWidth>(mp2)->width);
    case OVLN_ROWSREMOVED:
        return RyFormat("removed %d+%d", PointerFromMp<SOVListRows>(mp2)->row, PointerFromMp<SOVListRows>(mp2)->count);
    // Other codes show the two halves of mp2 in hexadecimal, such as "8007:11".
    default: return RyFormat("%X:%X", SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
    }
}

} // namespace

ListTest::ListTest()
    : m_owner(CreateTopLevel({100, 100, 720, 670}))
    , m_cellText([](const SOVListData& request, ULONG col) { return RyFormat("r%u c%u", request.idx, col); })
{
    ovListRegister(Anchor());
    m_recorder.Watch(m_owner);
    m_recorder.SetHandler([this](const RecordedMessage& message) { return OnOwnerMessage(message); });
}

// The hooks refer to variables of the test, which are gone by now.
ListTest::~ListTest()
{
    m_onNotify = {};
    m_onDraw = {};
    WinDestroyWindow(m_owner);
}

ovlist::ListTemplate ListTest::Table(ULONG bodyRows, std::size_t columns, ULONG columnFlags)
{
    return {.bodyRows = bodyRows, .columns = {columns, {60, columnFlags}}};
}

// The old list goes first because the new one takes the same id. Notes sent during creation are
// dropped, so a test sees only what its own steps cause; recorded data requests are kept.
void ListTest::Create(ovlist::ListTemplate table, ULONG style, const char* text)
{
    if (m_list)
        WinDestroyWindow(m_list);
    m_list = CreateList(std::move(table), style, kListRect, kListId, text);
    Pump();
    m_notes.clear();
}

// Replaces the user pointer and the data handler of the table, and leaves m_list alone. Lists with
// an id other than kListId leave no notes, as OnOwnerMessage() ignores them.
HWND ListTest::CreateList(ovlist::ListTemplate table, ULONG style, RECTL rect, ULONG id, const char* text)
{
    table.user = this;
    table.dataHandler = Handle;
    return CreateChild(m_owner, WC_OVLIST, rect, style, id, text, table.Build().data());
}

ULONG ListTest::Handle(SOVListData* request)
{
    ListTest& test = *static_cast<ListTest*>(request->pUser);
    {
        std::lock_guard lock(test.m_requestsMutex);
        test.m_requests.push_back(*request);
    }
    if (test.m_handler)
        return test.m_handler(request);
    std::string markup;
    // Both column limits are inclusive, and "!T" ends each cell: row 3 with columns 0 and 1 gives
    // "r3 c0!Tr3 c1!T".
    for (ULONG col = request->ulStartCol; col <= request->ulEndCol; ++col)
        markup += test.m_cellText(*request, col) + "!T";
    return ovListSendText(request, markup);
}

std::optional<MRESULT> ListTest::OnOwnerMessage(const RecordedMessage& message)
{
    if (message.message == WM_DRAWITEM && m_onDraw)
        return m_onDraw(*PointerFromMp<SOVListDrawItem>(message.mp2));
    if (message.message != WM_CONTROL || SHORT1FROMMP(message.mp1) != kListId)
        return {};
    const USHORT code = SHORT2FROMMP(message.mp1);
    // The text is made before the hook runs, because a hook may change the structure behind mp2.
    m_notes.emplace_back(code, Describe(code, message.mp2));
    return m_onNotify ? m_onNotify(code, message.mp2) : 0;
}

void ListTest::SetStyle(ULONG bits, ULONG mask)
{
    WinSetWindowBits(m_list, QWL_STYLE, bits, mask);
    // Changing the window bits does not tell the list anything; this message makes it take up the
    // new style.
    Send(OVLM_SETCTLDATA);
}

LONG ListTest::SetEmphasis(SRegion range, USHORT kind, bool on)
{
    return Send(OVLM_SETEMPHASIS, &range, MPFROM2SHORT(kind, on ? kind : 0));
}

platform::Image ListTest::Picture()
{
    Pump();
    const RECTL area = RectOf(m_list);
    platform::Image picture(area.Size());
    // The list's area is moved by its own origin, so that the picture starts at 0,0 and can be
    // indexed with the list's coordinates.
    picture.Copy(Display().Windows().front().pixels, area, POINTL() - area.Origin());
    return picture;
}

SIZEL ListTest::Size(ULONG which)
{
    LONG size[2] = {};
    Send(OVLM_QUERYSIZES, size, which);
    return {size[0], size[1]};
}

std::vector<LONG> ListTest::Widths()
{
    const SOVListColRange all{0, 0xFFFFFFFF};
    // One entry for every column, hidden ones included, so the index in the result is the column
    // number.
    std::vector<SOVListCol> columns(List().Columns().Total());
    Send(OVLM_QUERYCOLDATA, &all, columns.data());
    std::vector<LONG> widths;
    for (SOVListCol column : columns)
        widths.push_back(LONG{column.width});
    return widths;
}

std::string ListTest::Selection()
{
    std::string text;
    // Each query replaces the range with the next selected one, and the search goes on behind it:
    // after 5-6 it starts at row 7. A negative result ends it.
    for (SRegion range; Send(OVLM_QUERYEMPHASIS, &range, OVLK_SELECTION) >= 0; range = {range.rowTo + 1}) {
        text += (text.empty() ? "" : " ") + Span(range.rowFrom, range.rowTo);
        // A single selection is found wherever the search starts.
        if (Send(OVLM_QUERYEMPHASISCOUNT, true, OVLK_SELECTION) == 1)
            break;
    }
    return text;
}

Notes ListTest::TakeNotes(std::initializer_list<USHORT> codes)
{
    Notes notes;
    // The whole log is emptied, including notes whose codes were not asked for. A later call
    // cannot get them back, and a call without codes simply clears the log.
    for (const auto& [code, text] : std::exchange(m_notes, {})) {
        if (std::count(codes.begin(), codes.end(), code))
            notes.push_back(text);
    }
    return notes;
}

std::vector<SOVListData> ListTest::TakeRequests()
{
    std::lock_guard lock(m_requestsMutex);
    return std::exchange(m_requests, {});
}

} // namespace test
