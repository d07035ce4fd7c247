// Fitting a notebook's tabs to their texts and its font.
#pragma once

#include "platform/window/win.h"

// Sizes the tabs and the page buttons, and works out anew the smallest size that the owner keeps for the notebook.
void RySizeNbTabs(HWND notebook);
