// The windows of other running instances, as WinQuerySwitchList names them. Called without the lock.
#pragma once

#include "platform/window/types.h"

namespace platform::win {

bool IsForeignWindow(HWND window);
bool ActivateForeignWindow(HWND window);

} // namespace platform::win
