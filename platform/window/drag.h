// The records that describe a drag to its targets, inside this process.
#pragma once

#include "platform/graphics/handles.h"
#include "platform/window/types.h"

using HSTR = LHANDLE;

struct DRAGITEM {
    HWND hwndItem = NULLHANDLE;
    UWORD ulItemID = 0;
    HSTR hstrType = NULLHANDLE;
    HSTR hstrSourceName = NULLHANDLE;
    HSTR hstrTargetName = NULLHANDLE;
};

struct DRAGINFO {
    USHORT usOperation = 0;
    HWND hwndSource = NULLHANDLE;
    SHORT xDrop = 0; // on the desktop
    SHORT yDrop = 0;
    USHORT cditem = 0;
};

// The record lives until the allocation and every successful access have been paired with DrgFreeDraginfo. A pointer
// that is no such record fails with PMERR_NOT_DRAGGING and is not read.
DRAGINFO* DrgAllocDraginfo(ULONG itemCount);
bool DrgAccessDraginfo(DRAGINFO* info);
bool DrgFreeDraginfo(DRAGINFO* info);
DRAGITEM* DrgQueryDragitemPtr(DRAGINFO* info, ULONG index);

HSTR DrgAddStrHandle(const char* text);
ULONG DrgQueryStrName(HSTR string, ULONG size, char* buffer);
bool DrgDeleteDraginfoStrHandles(DRAGINFO* info);

// For a target that draws its emphasis.
HPS DrgGetPS(HWND window);
bool DrgReleasePS(HPS space);
