// The hooks that the message loop sets on its queue.
#pragma once

#include "platform/window/win.h"

// Turns WM_CLOSE into a WM_QUIT for the frame, and tells a dialog when a combo box opens or closes.
void SendMsgHook(HAB anchorBlock, SMHSTRUCT* message, bool fromOtherThread);

// Hands WM_QUIT to the loop, keeps keys from disabled dialogs, drives bubble help and reports context-menu requests.
bool _RyInputHook(HAB anchorBlock, QMSG* message, ULONG options);
