#include "base/text/string.h"
#include "ovlist/list.h"

namespace {

constexpr ULONG kTabColumn = 1;
constexpr ULONG kColoredColumn = 5;

constexpr std::string_view kAreaLetters = "THBF";

char GroupLetter(ULONG flags)
{
    return (flags & OVLG_MASK) == OVLG_LEFT ? 'H' : (flags & OVLG_MASK) == OVLG_RIGHT ? 'F' : 'B';
}

std::string DemonstrationCell(const SOVListData& request, const ovlist::ListSnapshot& list, ULONG col)
{
    const char tag = list.syntax.tag;
    const char area = kAreaLetters[ovlist::AreaIndex(request.ulFlags & OVLA_MASK)];
    const char group = GroupLetter(request.ulFlags);
    const auto digits = static_cast<int>(std::to_string(list.rows.Total()).size());
    if (col == kColoredColumn) {
        return RyFormat("%c %cCFff0000%cFS%0*u%cR-%c %cCF00ff00%cFU%u%cT", area, tag, tag, digits, request.idx, tag,
            group, tag, tag, col, tag);
    }
    return RyFormat("%c %0*u%c(%0*u)-%c %u%cT", area, digits, request.idx, col == kTabColumn ? '\t' : ' ', digits,
        list.rows.RowFromBodyRow(request.idx, request.ulFlags), group, col, tag);
}

} // namespace

ULONG DummyDataHandler(SOVListData* request)
{
    COVList* list = COVList::FromWindow(request->hwnd);
    if (!list)
        return OVLE_NOLIST;
    const ovlist::ListSnapshot snapshot = list->Snapshot();
    std::string markup;
    for (ULONG col = request->ulStartCol; col <= request->ulEndCol; ++col)
        markup += DemonstrationCell(*request, snapshot, col);
    return ovListSendText(request, markup);
}
