#include "app/trace/trace_window.h"

#include "app/main_window/main_window.h"
#include "app/support/controls.h"
#include "base/text/string.h"
#include "base/thread/sem.h"
#include "base/trap/trap_frame.h"
#include "resources/main_window_ids.h"

namespace {

constexpr LONG kLockTimeout = 1000;
constexpr ULONG kLockFailureHertz = 1000;
constexpr ULONG kLockFailureMilliseconds = 50;
// Scroll bars count in 16 bits.
constexpr ULONG kWidestColumn = 30000;

constexpr ULONG kLayoutRules[] = {
    ids::kTraceList | kLayoutStretchX | kLayoutStretchY,
    ids::kAutoScrollBox | kLayoutSizeX | kLayoutSizeY,
    ids::kClearTraceButton | kLayoutSizeX | kLayoutSizeY,
};

ULONG TraceDataHandler(SOVListData* request)
{
    const auto& trace = *static_cast<const CTrace*>(request->pUser);
    return ovListSendText(request, PlainCell(trace.Lines().At(request->idx)));
}

} // namespace

CTrace::CTrace(CMain& owner, CTrace*& ownerSlot)
    : m_owner(owner)
    , m_ownerSlot(ownerSlot)
    , m_mailbox(AnchorBlock())
{
    DosCreateMutexSem(nullptr, &m_mutex, 0, false);
}

CTrace::~CTrace()
{
    m_ownerSlot = nullptr;
    StopRedirection();
    DosCloseMutexSem(m_mutex);
}

void CTrace::Open()
{
    SFrameSetup setup{
        .owner = m_owner.Frame(),
        .flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_HIDEBUTTON | FCF_MAXBUTTON | FCF_ACCELTABLE,
        .title = "Morvex Trace",
        .frameId = ids::kTraceFrame,
        .iconId = ids::kProgramIcon,
    };
    CreateFrameDlg(setup, ids::kTraceDialog);
    WinEnableMenuItem(SystemMenu(), SC_CLOSE, false);
    m_open = true;
    StartRedirection();
}

CListView CTrace::List() const
{
    return {Window(), ids::kTraceList};
}

MRESULT CTrace::InitDlg(HWND)
{
    CRyTrapFrame frame("CTrace::InitDlg");
    RySetControlFlags(Window(), kLayoutRules);
    const auto& options = m_owner.Settings().trace;
    WinCheckButton(Window(), ids::kAutoScrollBox, options.autoScroll);
    WinCheckButton(Window(), ids::kExtendedSelectionBox, options.extendedSelection);
    WinCheckButton(Window(), ids::kJumpToEndBox, options.jumpToEnd);
    List().SetDataHandler(TraceDataHandler, this);
    ApplySelectionMode();
    return 0;
}

bool CTrace::CreateWndSize(bool /*stored*/, SWP& placement)
{
    // The window starts hidden unless the trace switch is on.
    if (m_owner.Settings().trace.shown)
        return false;
    placement.fl &= ~(SWP_SHOW | SWP_ACTIVATE);
    return true;
}

MRESULT CTrace::Default(ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message != WM_SHOW)
        return CRyDlg::Default(message, mp1, mp2);
    // The notice was posted, so the frame knows better than mp1.
    if (m_open)
        m_owner.ShowTrace(WinIsWindowVisible(Frame()));
    return 0;
}

void CTrace::Command(USHORT id, USHORT, bool)
{
    CRyTrapFrame frame("CTrace::Command");
    if (id == ids::kClearTraceButton)
        Clear();
    else if (id == ids::kCopyTraceButton || id == ids::kCopyTraceKey)
        CopySelection();
}

void CTrace::CtrlButton(USHORT id, USHORT code, MPARAM)
{
    if (!IsClick(code))
        return;
    auto& options = m_owner.Settings().trace;
    bool checked = WinQueryButtonCheckstate(Window(), id);
    if (id == ids::kAutoScrollBox) {
        options.autoScroll = checked;
    } else if (id == ids::kExtendedSelectionBox) {
        options.extendedSelection = checked;
        ApplySelectionMode();
    } else if (id == ids::kJumpToEndBox) {
        options.jumpToEnd = checked;
        if (checked)
            List().ScrollToRow(OVL_END);
    }
}

void CTrace::ApplySelectionMode()
{
    List().SetStyle(m_owner.Settings().trace.extendedSelection ? OVLS_EXTENDEDSEL : OVLS_MULTIPLESEL, OVLS_SELMASK);
}

void CTrace::Print(std::string_view text)
{
    CRyTrapFrame frame("CTrace::Print");
    platform::MustComplete mustComplete;
    try {
        CSem lock(&m_mutex, kLockTimeout);
        m_arrivals.emplace_back(text);
        if (m_arrivals.size() == 1)
            m_mailbox.Post([this] { TakeArrivals(); });
    } catch (APIRET rc) {
        ReportLockFailure(rc);
    }
}

void CTrace::ReportLockFailure(APIRET rc)
{
    DosBeep(kLockFailureHertz, kLockFailureMilliseconds);
    PID process = 0;
    TID thread = 0;
    ULONG count = 0;
    DosQueryMutexSem(m_mutex, &process, &thread, &count);
    std::string line = RyFormat("Semaphore Error %u, pid = %u, tid = %u, ulCount = %u", rc, process, thread, count);
    m_mailbox.Post([this, line] {
        m_lines.AddText(line);
        ShowLinesFrom(m_lines.Count() - 1);
        List().ScrollToRow(OVL_END);
    });
}

void CTrace::TakeArrivals()
{
    std::vector<std::string> texts;
    {
        CSem lock(&m_mutex);
        texts.swap(m_arrivals);
    }
    std::size_t first = m_lines.Count();
    for (const std::string& text : texts)
        m_lines.AddText(text);
    ShowLinesFrom(first);
}

void CTrace::ShowLinesFrom(std::size_t first)
{
    CListView list = List();
    LONG top = std::max(list.TopRow(), 0);
    WidenForLinesFrom(first);
    list.SetRowCount(m_lines.Count(), CListView::CachedRows::Keep);

    const auto& options = m_owner.Settings().trace;
    if (options.jumpToEnd)
        list.ScrollToRow(OVL_END);
    else if (options.autoScroll)
        list.ScrollToRow(top + static_cast<LONG>(m_lines.Count() - first));
}

void CTrace::WidenForLinesFrom(std::size_t first)
{
    CListView list = List();
    ULONG width = 0;
    for (std::size_t index = first; index < m_lines.Count(); ++index) {
        std::string_view line = m_lines.At(index);
        width = std::max<ULONG>(width, LONGFROMMR(list.Send(OVLM_QUERYTEXTSPACE, MPFROMP(line.data()), line.size())));
    }
    width = std::min(width, kWidestColumn);

    std::vector<SOVListCol> columns = list.Columns(1);
    if (columns.empty() || columns[0].width >= width)
        return;
    columns[0].width = static_cast<USHORT>(width);
    list.SetColumns(columns, OVLCOL_WIDTHS);
}

void CTrace::Clear()
{
    List().SetRowCount(0);
    m_lines = {};
}

void CTrace::CopySelection() const
{
    CListView list = List();
    auto findRange = [&](SRegion& range) {
        return LONGFROMMR(list.Send(OVLM_QUERYEMPHASIS, MPFROMP(&range), OVLK_SELECTION)) >= 0;
    };

    CTraceExcerpt excerpt;
    bool hasRoom = true;
    for (SRegion range; hasRoom && findRange(range); range = {range.rowTo + 1}) {
        for (LONG row = range.rowFrom; hasRoom && row <= range.rowTo; ++row)
            hasRoom = excerpt.Add(m_lines.At(row));
    }
    if (!excerpt.Text().empty())
        CopyToClipboard(AnchorBlock(), excerpt.Text());
}
