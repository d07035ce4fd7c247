// From the host's events to messages, and the changes of focus and place that the user brings about. All but the
// marked ones are called without the lock, on the thread that the event was queued for.
#pragma once

#include "platform/window/internal/message_queue.h"
#include "platform/window/position.h"

namespace platform::win {

// The mouse.
void HandlePointer(const PointerMoved& event);
void HandlePointer(const PointerLeft& event);
void HandlePointer(const ButtonChanged& event, ULONG time);
void HandlePointer(const WheelTurned& event);
void SetDefaultPointer(HWND window);
POINTL PointerPosition(); // with the lock
void ForgetLastClick();   // the next press is no double click

// The keyboard. With the lock, all but the first.
void HandleKey(const KeyChanged& event);
USHORT NoteModifiers(Modifiers modifiers); // returns their KC_ flags
void NoteKey(USHORT virtualKey, bool down);
void ReleaseAllKeys();

// With the lock.
void QueueInput(Window& window, ULONG message, MPARAM mp1, MPARAM mp2);

// Whether a change is the program's, and has to be asked of the host, or has happened there already.
enum class Cause { Program, Host };

// Activates a top-level window, or the one it has been disabled for.
void Activate(HWND topLevel, Cause cause);
void Deactivate(HWND topLevel);

// Takes focus, activation and capture from a window that has gone out of sight, and from its descendants.
void TakeInputFrom(HWND window);

bool Place(SWP request, Cause cause);

} // namespace platform::win
