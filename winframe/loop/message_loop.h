// The main thread's message loop, whose hooks turn close requests into the close protocol and drive bubble help.
#pragma once

#include "platform/window/win.h"
#include "winframe/loop/close_protocol.h"

// Runs until the frame has been closed. While `counter` is above `limit` it goes on even then, until a later WM_QUIT.
// False for no frame.
bool RyMsgLoop(HWND frame, const ULONG* counter = nullptr, ULONG limit = 0);

// Dispatches up to 100 waiting messages. Returns how often it read the queue.
ULONG RyWorkMsg(HAB anchorBlock);

// Posts the message after the delay, from a thread of its own.
bool RySleepMsg(HWND window, ULONG message, MPARAM mp1, MPARAM mp2, ULONG milliseconds);

// The loop closes windows only between two of its own messages, never inside a modal box, a menu or a handler that
// pumps the queue; until then the requests wait, and follow a frame that is rebuilt.
void RyQueueClose(const SCloseRequest& request);

// For the framework.
void RyTakeQuit(HWND window);
// A handler has returned, and may have been the one that a request was waiting for.
void RyWakeForWaitingClose();
void RyReplaceLoopFrame(HWND oldFrame, HWND newFrame);
