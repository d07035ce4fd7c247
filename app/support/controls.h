// Small services for the program's dialogs.
#pragma once

#include "platform/controls/controls.h"

#include <string>

inline bool IsClick(USHORT buttonCode)
{
    return buttonCode == BN_CLICKED || buttonCode == BN_DBLCLICKED;
}

// Empty for a control that does not exist.
std::string ControlText(HWND dialog, USHORT id);

void CopyToClipboard(HAB anchorBlock, const std::string& text);
