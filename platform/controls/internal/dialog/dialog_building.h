// Makes a dialog's windows, for WinCreateDlg and for dialogs that are laid out in pixels.
#pragma once

#include "platform/controls/internal/resources/dialog_template.h"

namespace platform {

// The first item is the frame.
HWND CreateDialog(HWND parent, HWND owner, PFNWP procedure, std::span<const TemplateItem> items, void* parameters);

} // namespace platform
