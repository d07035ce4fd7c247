// Moves or sizes a frame as the mouse and the arrow keys say. It has the mouse and the keys for as long as it lives.
#pragma once

#include "platform/controls/internal/control.h"

namespace platform {

class FrameTracker {
public:
    // `edges` are TF_ flags.
    FrameTracker(HWND frame, USHORT edges, SIZEL minimumSize);
    ~FrameTracker();
    FrameTracker(const FrameTracker&) = delete;
    FrameTracker& operator=(const FrameTracker&) = delete;

    // Each gives where the frame is to be.
    RECTL FollowPointer();
    RECTL Step(USHORT arrowKey);
    RECTL Start() const { return m_start; }

    // The pointer for dragging these edges.
    static HPOINTER PointerFor(USHORT edges);

private:
    RECTL Tracked() const;

    HWND m_frame;
    USHORT m_edges;
    SIZEL m_minimumSize;
    RECTL m_start;
    POINTL m_pointer;
    POINTL m_offset;
};

} // namespace platform
