// The list control: a grid of rows and columns whose texts its owner supplies on demand. This is all an owner includes.
#pragma once

#include "ovlist/control_data.h"
#include "ovlist/data_request.h"
#include "ovlist/list_template.h"
#include "ovlist/messages.h"
#include "ovlist/records.h"
#include "ovlist/styles.h"

inline constexpr char WC_OVLIST[] = "ovListClass";

// The window words at offsets 0 and 4 (QWL_USER) belong to the owner.
bool ovListRegister(HAB anchorBlock);

// The version of the control data that the list writes and expects.
ULONG ovListVersion();

// Convert between absolute rows and rows counted within an area (OVLA_*). OVLE_NOLIST for a window that is no list.
ULONG ovListRowFromBodyRow(HWND list, ULONG row, ULONG areaFlags);
ULONG ovListBodyRowFromRow(HWND list, ULONG row, ULONG* area);
