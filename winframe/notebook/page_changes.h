// Giving a page or a whole notebook another style. The control allows neither, so new ones take the place of the old
// while the page windows live on.
#pragma once

#include "platform/window/win.h"

// Gives the page's new id, or 0 after an error box. The owner gets RYM_NBPAGECHANGED (old id, new id) for each page
// that is replaced on the way.
ULONG ChangeNbPage(HWND owner, HWND notebook, ULONG page, USHORT style);
// The same, and the page that was on top stays there.
ULONG RyChangeNbPage(HWND owner, HWND notebook, ULONG page, USHORT style);

// Gives the new notebook. The owner gets RYM_NBRECREATED (ULONG* new page ids in the old order, their number).
HWND RyReCreateNotebook(HWND notebook, HWND owner, ULONG style, USHORT id);
