// Merging help tables in memory.
#pragma once

#include "base/containers/mem.h"

// Adds a help table resource, with its subtables, to the table in the block, which may be empty. In the block, an
// entry refers to its subtable by the offset of that. On failure the block stays as it was.
APIRET RyLoadHelpTable(CMem& block, HMODULE module, ULONG tableId);
