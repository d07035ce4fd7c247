// The pages of a notebook in their order, and the sections that major and minor pages make of them.
#pragma once

#include "platform/controls/notebook.h"

#include <string>
#include <vector>

namespace platform {

struct Page {
    ULONG id = 0;
    USHORT style = 0;
    LHANDLE window = NULLHANDLE;
    UWORD data = 0;
    std::string tabText;
    std::string statusText;
};

class PageList {
public:
    const std::vector<Page>& All() const { return m_pages; }
    // The pointer holds until the next insertion or removal.
    Page* Find(ULONG id);
    const Page* Find(ULONG id) const;

    // Gives the new id, or 0 when the order or the page that it refers to is unknown.
    ULONG Insert(ULONG reference, USHORT style, USHORT order);
    // Takes pages out as BKM_DELETEPAGE describes.
    std::vector<Page> Remove(ULONG id, USHORT extent);

    // The first or last page, or the one after or before `id`, of the given rank (0 for any). 0 when there is none.
    ULONG Search(ULONG id, USHORT order, USHORT rank = 0) const;
    // The pages from `id` (0: the first) up to the next one of the rank BKA_MAJOR or BKA_MINOR, or to BKA_END.
    std::size_t Count(ULONG id, USHORT until) const;
    // The page whose tab of that rank stands for the given page; 0 when there is none.
    ULONG TabOf(ULONG id, USHORT rank) const;
    std::vector<ULONG> MajorPages() const;
    // The minor pages of the section that holds the given page.
    std::vector<ULONG> MinorPages(ULONG id) const;

private:
    using Iterator = std::vector<Page>::const_iterator;

    Iterator Locate(ULONG id) const;
    Iterator SectionEnd(Iterator start, USHORT rank) const;

    std::vector<Page> m_pages;
};

} // namespace platform
