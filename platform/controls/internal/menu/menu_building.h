// Makes a menu's windows from a table of items.
#pragma once

#include "platform/controls/resource_tables.h"

namespace platform {

// A hidden menu whose parent is also its owner.
HWND CreateMenu(HWND parent, ULONG id, ULONG style, const std::vector<table::MenuItem>& items);

} // namespace platform
