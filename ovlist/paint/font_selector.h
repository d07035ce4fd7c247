// The fonts of one presentation space. They die with it, so a selector lasts no longer than its space.
#pragma once

#include "ovlist/containers/sort_list.h"
#include "platform/graphics/gpi.h"

namespace ovlist {

class FontSelector {
public:
    explicit FontSelector(HPS hps);

    HPS Space() const { return m_hps; }

    // Selects "size.face" with the font flags of a cell; an empty name is the list's own font. That one also stands in
    // for a font that cannot be had.
    void SetFont(std::string_view name, ULONG flags);

private:
    std::string FontString(std::string_view name, ULONG flags);
    const SFontRecord* CreateFont(const std::string& fontString);
    std::optional<FONTMETRICS> ChooseFont(const std::string& face, ULONG size) const;
    void SetCharBox(ULONG size);
    SIZEL Resolution() const;

    HPS m_hps;
    CFontList m_fonts;
    LONG m_nextId = 1;
    std::string m_ownFont; // asked for when it is first needed
    std::string m_name;    // these two are selected
    ULONG m_flags = 0;
};

} // namespace ovlist
