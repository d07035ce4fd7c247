// The top-level windows' side on the host: their host windows, their pixels on the way to the screen, and the events
// that come back.
#pragma once

#include "platform/window/internal/message_queue.h"

namespace platform::win {

// Called without the lock. The first opens the display, or ends the process.
void ConnectToHost();
void DisconnectFromHost();

// Gives a child of the desktop its host window, takes it from any other, and brings bounds and states up to date.
void SyncHost(Window& window);
void SyncHostOwner(Window& window);
void ReleaseHost(Window& window);

Window* FindByHost(HostWindow id);

// Shows what was drawn on a top-level window, or on all those of a queue.
void Present(Window& topLevel);
void PresentAll(const Queue& queue);

// Queues an event for the thread that it concerns.
void RouteEvent(const HostEvent& event);

// Acts on an event on that thread, without the lock.
void HandleEvent(const TimedEvent& event);

} // namespace platform::win
