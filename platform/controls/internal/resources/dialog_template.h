// Reads the stored form of a dialog, which table::MakeDialogTemplate writes.
#pragma once

#include "platform/controls/resource_tables.h"

namespace platform {

struct TemplateItem {
    std::string windowClass;
    std::string text;
    ULONG style = 0;
    RECTL rect; // in pixels
    USHORT id = 0;
    // Both point into the template, and are empty when the item has none. Control data has no length of its own in
    // there, so the view reaches to the end of the template.
    ByteView presParams;
    ByteView controlData;
};

// The frame and then its controls; nothing for a damaged template.
std::vector<TemplateItem> ReadDialogTemplate(ByteView bytes);

} // namespace platform
