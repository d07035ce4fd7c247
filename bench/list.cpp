// Paging down a list through rows that it has not fetched yet, to be judged against CairoPage.

#include "ovlist/ovlist.h"
#include "platform/display/memory_display.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr SIZEL kListSize{600, 420};
constexpr LONG kRowPitch = 17;
// 420 / 17 gives 24 whole rows, and the 12 pixels left over show part of one more, which makes 25.
constexpr LONG kRowsPerPage = kListSize.cy / kRowPitch + 1;

// Answers a request for one row with a piece of markup per column. The row number is cut to four
// digits, so a piece like "row 9999 c6!T" has 13 characters, and six of them take 78 of the 256
// bytes.
ULONG SupplyRow(SOVListData* request)
{
    char markup[256];
    std::size_t length = 0;
    for (ULONG col = request->ulStartCol; col <= request->ulEndCol; ++col)
        length += std::snprintf(markup + length, sizeof markup - length, "row %u c%u!T", request->idx % 10000, col);
    return ovListSendText(request, {markup, length});
}

HWND CreateList(ULONG rows)
{
    platform::Bytes controlData = ovlist::ListTemplate{.dataHandler = SupplyRow,
        .bodyRows = rows,
        .columns = {6, {100}},
        .lines = {.body = 1},
        .margins = {2, 0}}.Build();
    const HWND list = WinCreateWindow(HWND_DESKTOP, WC_OVLIST, "",
        WS_VISIBLE | OVLS_NOTITLE | OVLS_PROTECTED | OVLS_NOBORDER | OVLS_VSCROLLNEVER, 0, 0, kListSize.cx,
        kListSize.cy, NULLHANDLE, HWND_TOP, 1, controlData.data(), nullptr);
    WinSetPresParam(list, PP_FONTNAMESIZE, sizeof "10.Helv", "10.Helv");
    // These 16 and the body line of 1 from the template add up to kRowPitch.
    WinSendMsg(list, OVLM_SETROWHEIGHT, OVLA_BODY, kRowPitch - 1);
    // Handles what the creation left in the queue, so that it does not fall into the first round.
    for (QMSG message; WinPeekMsg(NULLHANDLE, &message, NULLHANDLE, 0, 0, PM_REMOVE);)
        WinDispatchMsg(NULLHANDLE, &message);
    return list;
}

// Even the shorter list is longer than the row cache, so no page is still there when its turn comes again.
void ListPage(benchmark::State& state)
{
    platform::InstallDisplay(std::make_shared<platform::MemoryDisplay>());
    const HAB anchor = WinInitialize(0);
    const HMQ queue = WinCreateMsgQueue(anchor, 0);
    ovListRegister(anchor);
    const auto rows = static_cast<ULONG>(state.range(0));
    const HWND list = CreateList(rows);

    ULONG top = 0;
    for ([[maybe_unused]] auto round : state) {
        // Wraps before a page would run past the end: with 10000 rows the modulus is 9975, so top
        // goes from 0 to 9950 and then starts again.
        top = (top + kRowsPerPage) % (rows - kRowsPerPage);
        WinSendMsg(list, OVLM_SCROLLTOROW, top, 0);
        // Paints at once; otherwise the painting would stay pending and go untimed.
        WinUpdateWindow(list);
    }

    WinDestroyMsgQueue(queue);
    WinTerminate(anchor);
}
BENCHMARK(ListPage)->Arg(10000)->Arg(1000000);

} // namespace
