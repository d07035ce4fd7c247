// Loads the resources that are not windows. resource_tables.h makes them.
#pragma once

#include "platform/window/win.h"

// Gives the length; a text too long is cut, and a missing one gives 0 and an empty buffer.
LONG WinLoadString(HAB hab, HMODULE module, ULONG id, LONG size, char* buffer);
HACCEL WinLoadAccelTable(HAB hab, HMODULE module, ULONG id);
