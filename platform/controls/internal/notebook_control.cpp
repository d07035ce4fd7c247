#include "platform/controls/internal/notebook_control.h"

#include "platform/controls/internal/windows.h"

#include <utility>

namespace platform {

namespace {

// Posted by the notebook to itself. The first page comes to the top by being inserted; the owner hears of that later,
// when it has had the time to fill the page.
constexpr ULONG kAnnounceTopPage = 0x0370;

constexpr auto kInvalid = static_cast<MRESULT>(BOOKERR_INVALID_PARAMETERS);

ULONG PageId(MPARAM mp)
{
    return static_cast<ULONG>(mp);
}

MRESULT CopyText(const std::string& text, const BOOKTEXT* buffer)
{
    if (!buffer || !buffer->pString || buffer->textLen == 0)
        return text.size();
    return CopyToBuffer(text, static_cast<LONG>(buffer->textLen), buffer->pString);
}

} // namespace

MRESULT NotebookControl::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_PRESPARAMCHANGED: Resized(); break;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK: Press(MousePoint(mp1)); return true;
    case WM_BUTTON1UP: Release(); return true;
    case WM_CONTEXTMENU: return OpenMenu(MousePoint(mp1), SHORT2FROMMP(mp2) != 0);
    case WM_COMMAND: ChooseFromMenu(SHORT1FROMMP(mp1)); return 0;
    case WM_HELP: Help(mp1, mp2); return 0;
    case kAnnounceTopPage:
        if (!m_topAnnounced && m_top)
            Select(m_top);
        return 0;
    case BKM_CALCPAGERECT: return ConvertRect(PointerFromMp<RECTL>(mp1), SHORT1FROMMP(mp2) != 0);
    case BKM_INSERTPAGE: return InsertPage(PageId(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
    case BKM_DELETEPAGE: return DeletePages(PageId(mp1), SHORT1FROMMP(mp2));
    case BKM_TURNTOPAGE: return TurnTo(PageId(mp1));
    case BKM_QUERYPAGECOUNT: return m_pages.Count(PageId(mp1), SHORT1FROMMP(mp2));
    case BKM_QUERYPAGEID: return QueryPageId(PageId(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
    case BKM_SETDIMENSIONS: return SetDimensions({SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)}, SHORT1FROMMP(mp2));
    case BKM_SETNOTEBOOKCOLORS: return SetPageColor(LONGFROMMP(mp1), SHORT1FROMMP(mp2));
    case BKM_QUERYPAGEDATA:
    case BKM_QUERYPAGESTYLE:
    case BKM_QUERYPAGEWINDOWHWND:
    case BKM_QUERYSTATUSLINETEXT:
    case BKM_QUERYTABTEXT: {
        Page* page = m_pages.Find(PageId(mp1));
        return page ? HandlePageMessage(message, *page, mp2) : kInvalid;
    }
    case BKM_SETPAGEDATA:
    case BKM_SETPAGEWINDOWHWND:
    case BKM_SETSTATUSLINETEXT:
    case BKM_SETTABTEXT: {
        Page* page = m_pages.Find(PageId(mp1));
        return page && HandlePageMessage(message, *page, mp2);
    }
    }
    return Control::Handle(message, mp1, mp2);
}

MRESULT NotebookControl::HandlePageMessage(ULONG message, Page& page, MPARAM mp2)
{
    switch (message) {
    case BKM_QUERYPAGEDATA: return page.data;
    case BKM_QUERYPAGESTYLE: return page.style;
    case BKM_QUERYPAGEWINDOWHWND: return page.window;
    case BKM_QUERYSTATUSLINETEXT: return CopyText(page.statusText, PointerFromMp<BOOKTEXT>(mp2));
    case BKM_QUERYTABTEXT: return CopyText(page.tabText, PointerFromMp<BOOKTEXT>(mp2));
    case BKM_SETPAGEDATA: page.data = mp2; break;
    case BKM_SETPAGEWINDOWHWND: SetPageWindow(page, HWNDFROMMP(mp2)); break;
    case BKM_SETSTATUSLINETEXT: page.statusText = mp2 ? PointerFromMp<const char>(mp2) : ""; break;
    case BKM_SETTABTEXT: page.tabText = mp2 ? PointerFromMp<const char>(mp2) : ""; break;
    }
    Invalidate();
    return true;
}

void NotebookControl::Resized()
{
    Invalidate();
    const RECTL pageRect = Layout().page;
    if (std::exchange(m_pageRect, pageRect) == pageRect)
        return;
    ArrangePageWindows();
    Notify(BKN_NEWPAGESIZE);
}

ULONG NotebookControl::InsertPage(ULONG reference, USHORT style, USHORT order)
{
    const ULONG id = m_pages.Insert(reference, style, order);
    if (id && !m_top) {
        m_top = id;
        m_topAnnounced = false;
        WinPostMsg(Window(), kAnnounceTopPage, 0, 0);
    }
    Invalidate();
    return id;
}

// The pages are gone before the owner hears of them, so it may delete more in answer.
bool NotebookControl::DeletePages(ULONG id, USHORT extent)
{
    const ULONG before = m_pages.Search(id, BKA_PREV);
    const std::vector<Page> removed = m_pages.Remove(id, extent);
    Invalidate();
    if (m_top && !m_pages.Find(m_top)) {
        const ULONG after = m_pages.Search(before, before ? BKA_NEXT : BKA_FIRST);
        Select(after ? after : m_pages.Search(0, BKA_LAST));
    }
    for (const Page& page : removed) {
        if (page.window && WinIsChild(WinQueryFocus(HWND_DESKTOP), page.window))
            TakeFocus();
        if (page.window)
            WinShowWindow(page.window, false);
        const DELETENOTIFY notice{Window(), page.window, page.data};
        if (!Notify(BKN_PAGEDELETED, MPFROMP(&notice)))
            break;
    }
    return !removed.empty() || extent == BKA_ALL;
}

MRESULT NotebookControl::QueryPageId(ULONG id, USHORT order, USHORT rank) const
{
    if (order == BKA_TOP)
        return m_top;
    if ((order == BKA_NEXT || order == BKA_PREV) && !m_pages.Find(id))
        return kInvalid;
    return m_pages.Search(id, order, rank);
}

void NotebookControl::SetPageWindow(Page& page, HWND window)
{
    page.window = window;
    if (window && WinQueryWindow(window, QW_PARENT) != Window())
        WinSetParent(window, Window(), true);
    ArrangePageWindows();
}

bool NotebookControl::SetDimensions(SIZEL size, USHORT part)
{
    switch (part) {
    case BKA_MAJORTAB: m_dimensions.majorTab = size; break;
    case BKA_MINORTAB: m_dimensions.minorTab = size; break;
    case BKA_PAGEBUTTON: m_dimensions.pageButton = size; break;
    default: return false;
    }
    Resized();
    return true;
}

bool NotebookControl::SetPageColor(LONG color, USHORT part)
{
    if (part != BKA_BACKGROUNDPAGECOLOR)
        return false;
    m_pageColor = color < 0 ? StandardColor(color) : color;
    Invalidate();
    return true;
}

bool NotebookControl::ConvertRect(RECTL* rect, bool toPage) const
{
    if (!rect)
        return false;
    const RECTL outer = Bounds();
    const RECTL page = Layout().page;
    const LONG sign = toPage ? 1 : -1;
    rect->xLeft += sign * (page.xLeft - outer.xLeft);
    rect->yBottom += sign * (page.yBottom - outer.yBottom);
    rect->xRight += sign * (page.xRight - outer.xRight);
    rect->yTop += sign * (page.yTop - outer.yTop);
    return true;
}

// Asks the owner, which may refuse the turn or name another page.
bool NotebookControl::TurnTo(ULONG id)
{
    PAGESELECTNOTIFY pending{Window(), m_top, id};
    if (!m_pages.Find(id) || !Notify(BKN_PAGESELECTEDPENDING, MPFROMP(&pending)) || !m_pages.Find(pending.ulPageIdNew))
        return false;
    Select(pending.ulPageIdNew);
    return true;
}

void NotebookControl::Select(ULONG id)
{
    const Page* old = m_pages.Find(m_top);
    const bool hidesFocus = old && old->window && id != m_top && WinIsChild(WinQueryFocus(HWND_DESKTOP), old->window);
    const PAGESELECTNOTIFY notice{Window(), std::exchange(m_top, id), id};
    m_topAnnounced = true;
    if (hidesFocus)
        TakeFocus();
    Invalidate();
    ArrangePageWindows();
    if (id && IsAlive())
        Notify(BKN_PAGESELECTED, MPFROMP(&notice));
}

// Works on a copy, since the windows may change the pages while they are placed.
void NotebookControl::ArrangePageWindows()
{
    for (const Page& page : std::vector(m_pages.All())) {
        if (!page.window || WinQueryWindow(page.window, QW_PARENT) != Window())
            continue;
        if (page.id == m_top && page.style & BKA_AUTOPAGESIZE)
            PlaceWindow(page.window, Layout().page);
        WinShowWindow(page.window, page.id == m_top);
    }
}

std::vector<NotebookControl::Tab> NotebookControl::Tabs() const
{
    std::vector<Tab> tabs;
    const auto addRow = [&](const TabRow& row, const std::vector<ULONG>& pages, USHORT rank) {
        for (std::size_t index = 0; index < pages.size() && !row.area.IsEmpty(); ++index) {
            const bool raised = pages[index] == m_pages.TabOf(m_top, rank);
            tabs.push_back({pages[index], row.TabRect(index, pages.size(), raised), row.side, raised});
        }
    };
    const NotebookLayout layout = Layout();
    addRow(layout.majorTabs, m_pages.MajorPages(), BKA_MAJOR);
    addRow(layout.minorTabs, m_pages.MinorPages(m_top), BKA_MINOR);
    return tabs;
}

} // namespace platform
