// A frame's input while it is moved or sized.
#include "platform/controls/internal/frame/frame_window.h"

#include "platform/controls/internal/windows.h"

namespace platform {

bool Frame::StartTracking(USHORT edges)
{
    // Tracking is refused while one is running, for a frame that isn't top-level, and for a
    // minimized or maximized one.
    if (m_tracker || !IsTopLevel(Window()) || HasStyle(WS_MINIMIZED | WS_MAXIMIZED))
        return false;
    m_tracker.emplace(Window(), edges, MinimumSize());
    return true;
}

// Gives whether the message was one for tracking.
bool Frame::Track(ULONG message, MPARAM mp1, MPARAM mp2)
{
    // The caller must have checked that m_tracker is set. Mouse messages without a case of their
    // own are swallowed, so they do nothing else during tracking.
    switch (message) {
    case WM_MOUSEMOVE: PlaceWindow(Window(), m_tracker->FollowPointer()); return true;
    case WM_BUTTON1UP:
    case WM_BUTTON2UP: EndTrackingAt(m_tracker->FollowPointer()); return true;
    case WM_CHAR: TrackKey({mp1, mp2}); return true;
    default: return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
    }
}

void Frame::TrackKey(const KeyEvent& key)
{
    if (!key.IsDown())
        return;
    // Esc puts the frame back where it started, while Enter just leaves it where the last step
    // placed it.
    if (key.virtualKey == VK_ESC)
        EndTrackingAt(m_tracker->Start());
    else if (key.virtualKey == VK_NEWLINE || key.virtualKey == VK_ENTER)
        m_tracker.reset();
    else
        PlaceWindow(Window(), m_tracker->Step(key.virtualKey));
}

void Frame::EndTrackingAt(const RECTL& rect)
{
    // The tracker ends before the window is placed. The rectangle outlives it, because Start and
    // FollowPointer return copies.
    m_tracker.reset();
    PlaceWindow(Window(), rect);
}

bool Frame::PointAtBorder() const
{
    USHORT edges = EdgesUnderPointer();
    return edges && WinSetPointer(HWND_DESKTOP, FrameTracker::PointerFor(edges));
}

bool Frame::DragBorder()
{
    USHORT edges = EdgesUnderPointer();
    // Sent as a message instead of calling StartTracking, so that a subclass can see it or step
    // in.
    return edges && WinSendMsg(Window(), WM_TRACKFRAME, edges, 0);
}

} // namespace platform
