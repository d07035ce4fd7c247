// The stored form of a menu: the number of items, then for each its id, style, attributes and text, followed by its
// submenu if it has one.
#pragma once

#include "platform/controls/resource_tables.h"

#include <optional>

namespace platform {

Bytes EncodeMenu(const std::vector<table::MenuItem>& items);
std::optional<std::vector<table::MenuItem>> DecodeMenu(ByteView bytes);

} // namespace platform
