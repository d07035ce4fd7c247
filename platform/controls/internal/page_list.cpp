/*
 * Keeps the pages in one vector whose order is the order of the book. Sections are not stored but
 * found by scanning for pages with major or minor style bits, so inserting or removing pages
 * leaves nothing else to update. Locate turns an id into a position, and FirstOfRank and
 * SectionEnd scan from there.
 */
#include "platform/controls/internal/page_list.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace platform {

namespace {

// Ids are never used twice, so that a stale one cannot name a page of another notebook.
ULONG NewPageId()
{
    // The first id given is 1, which keeps 0 free to mean that there is no page.
    static std::atomic<ULONG> last = 0;
    return ++last;
}

// Takes forward or reverse iterators, so one search serves both directions. A rank of several bits
// matches a page that has at least one of them.
template <typename Iterator>
ULONG FirstOfRank(Iterator first, Iterator last, USHORT rank)
{
    auto found = std::find_if(first, last, [rank](const Page& page) { return rank == 0 || page.style & rank; });
    return found == last ? 0 : found->id;
}

} // namespace

Page* PageList::Find(ULONG id)
{
    return const_cast<Page*>(std::as_const(*this).Find(id));
}

const Page* PageList::Find(ULONG id) const
{
    auto found = Locate(id);
    return found == m_pages.end() ? nullptr : &*found;
}

ULONG PageList::Insert(ULONG reference, USHORT style, USHORT order)
{
    auto place = Locate(reference);
    // First and last ignore the reference. Otherwise it must exist, so ++place cannot step past
    // the end. BKA_PREV needs no step, as insert puts the new page before the place.
    if (order == BKA_FIRST)
        place = m_pages.begin();
    else if (order == BKA_LAST)
        place = m_pages.end();
    else if (place == m_pages.end() || (order != BKA_NEXT && order != BKA_PREV))
        return 0;
    else if (order == BKA_NEXT)
        ++place;
    return m_pages.insert(place, Page{.id = NewPageId(), .style = style})->id;
}

std::vector<Page> PageList::Remove(ULONG id, USHORT extent)
{
    if (extent == BKA_ALL)
        return std::exchange(m_pages, {});
    auto first = Locate(id);
    if (first == m_pages.end())
        return {};
    // Major wins when both bits are set. In the order major, minor, plain, minor, major, BKA_TAB
    // takes four pages from the first page but two from the second.
    const USHORT rank = first->style & BKA_MAJOR ? BKA_MAJOR : first->style & BKA_MINOR;
    auto last = extent == BKA_TAB && rank != 0 ? SectionEnd(first, rank) : first + 1;
    std::vector<Page> removed(first, last);
    m_pages.erase(first, last);
    return removed;
}

ULONG PageList::Search(ULONG id, USHORT order, USHORT rank) const
{
    if (order == BKA_FIRST)
        return FirstOfRank(m_pages.begin(), m_pages.end(), rank);
    if (order == BKA_LAST)
        return FirstOfRank(m_pages.rbegin(), m_pages.rend(), rank);
    auto from = Locate(id);
    if (from == m_pages.end())
        return 0;
    if (order == BKA_NEXT)
        return FirstOfRank(from + 1, m_pages.end(), rank);
    // The reversed iterator begins with the page before `from`, so the page itself is not a
    // candidate.
    return order == BKA_PREV ? FirstOfRank(std::make_reverse_iterator(from), m_pages.rend(), rank) : 0;
}

std::size_t PageList::Count(ULONG id, USHORT until) const
{
    auto first = id == 0 ? m_pages.begin() : Locate(id);
    if (first == m_pages.end())
        return 0;
    return (until == BKA_END ? m_pages.end() : SectionEnd(first, until)) - first;
}

ULONG PageList::TabOf(ULONG id, USHORT rank) const
{
    auto page = Locate(id);
    if (page == m_pages.end())
        return 0;
    // Going back from page + 1 includes the page itself. A major page also stops the search, so
    // for major, minor, major, plain the last page gets 0 as its minor tab, not the one of the
    // earlier section.
    const Page* tab = Find(FirstOfRank(std::make_reverse_iterator(page + 1), m_pages.rend(), rank | BKA_MAJOR));
    return tab && tab->style & rank ? tab->id : 0;
}

std::vector<ULONG> PageList::MajorPages() const
{
    std::vector<ULONG> ids;
    for (const Page& page : m_pages) {
        if (page.style & BKA_MAJOR)
            ids.push_back(page.id);
    }
    return ids;
}

std::vector<ULONG> PageList::MinorPages(ULONG id) const
{
    // SectionEnd steps past its start, which must therefore be a real page. Pages before the first
    // major one form a section that begins at the front.
    if (m_pages.empty())
        return {};
    const ULONG major = TabOf(id, BKA_MAJOR);
    auto first = major ? Locate(major) : m_pages.begin();
    std::vector<ULONG> ids;
    std::for_each(first, SectionEnd(first, BKA_MAJOR), [&ids](const Page& page) {
        if (page.style & BKA_MINOR)
            ids.push_back(page.id);
    });
    return ids;
}

PageList::Iterator PageList::Locate(ULONG id) const
{
    return std::find_if(m_pages.begin(), m_pages.end(), [id](const Page& page) { return page.id == id; });
}

// A major page also ends a minor section.
PageList::Iterator PageList::SectionEnd(Iterator start, USHORT rank) const
{
    return std::find_if(start + 1, m_pages.end(), [rank](const Page& page) { return page.style & (rank | BKA_MAJOR); });
}

} // namespace platform
