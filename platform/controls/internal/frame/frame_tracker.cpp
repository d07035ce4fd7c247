/*
 * Works out where a frame goes while it is being moved or sized. The constructor records the
 * starting rectangle and takes the input, and the destructor gives it back. Mouse moves and arrow
 * keys add to one shared offset, which Tracked applies to the starting rectangle within the
 * limits. The tracker returns rectangles and leaves placing the window to its caller.
 */
#include "platform/controls/internal/frame/frame_tracker.h"

#include "platform/controls/frame.h"
#include "platform/controls/internal/windows.h"
#include "platform/window/system_classes.h"

#include <utility>

namespace platform {
namespace {

constexpr LONG kKeyStep = 8;
constexpr USHORT kSideEdges = TF_LEFT | TF_RIGHT;
constexpr USHORT kTopAndBottom = TF_TOP | TF_BOTTOM;

// The edge is the one an arrow key takes hold of if no edge on its axis is held yet.
struct Arrow {
    USHORT key;
    POINTL step;
    USHORT edge;
    USHORT axis;
};

constexpr Arrow kArrows[] = {
    {VK_LEFT, {-kKeyStep, 0}, TF_LEFT, kSideEdges},
    {VK_RIGHT, {kKeyStep, 0}, TF_RIGHT, kSideEdges},
    {VK_UP, {0, kKeyStep}, TF_TOP, kTopAndBottom},
    {VK_DOWN, {0, -kKeyStep}, TF_BOTTOM, kTopAndBottom},
};

// All four edges together mean a move. That case and the one where no edge is chosen yet both get
// the move pointer.
LONG ShapeFor(USHORT edges)
{
    switch (edges) {
    case TF_LEFT:
    case TF_RIGHT: return SPTR_SIZEWE;
    case TF_TOP:
    case TF_BOTTOM: return SPTR_SIZENS;
    case TF_LEFT | TF_TOP:
    case TF_RIGHT | TF_BOTTOM: return SPTR_SIZENWSE;
    case TF_RIGHT | TF_TOP:
    case TF_LEFT | TF_BOTTOM: return SPTR_SIZENESW;
    default: return SPTR_MOVE;
    }
}

} // namespace

// The mask keeps the four edge bits and drops TF_SETPOINTERPOS, which would otherwise spoil the
// comparisons of m_edges.
FrameTracker::FrameTracker(HWND frame, USHORT edges, SIZEL minimumSize)
    : m_frame(frame)
    , m_edges(edges & TF_MOVE)
    , m_minimumSize(minimumSize)
    , m_start(ScreenRectOf(frame))
    , m_pointer(PointerPosition())
{
    SeizeInput(frame);
    if (edges & TF_SETPOINTERPOS)
        WinSetPointer(HWND_DESKTOP, PointerFor(m_edges));
}

FrameTracker::~FrameTracker()
{
    ReleaseInput(m_frame);
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, false));
}

HPOINTER FrameTracker::PointerFor(USHORT edges)
{
    return WinQuerySysPointer(HWND_DESKTOP, ShapeFor(edges), false);
}

RECTL FrameTracker::FollowPointer()
{
    POINTL previous = std::exchange(m_pointer, PointerPosition());
    // Sizing by command starts without an edge. The first real pointer movement then takes the
    // right and bottom ones.
    if (!m_edges && m_pointer != previous)
        m_edges = TF_RIGHT | TF_BOTTOM;
    // The travel is added up, so steps made with the keys are kept when the mouse moves.
    m_offset = m_offset + (m_pointer - previous);
    WinSetPointer(HWND_DESKTOP, PointerFor(m_edges));
    return Tracked();
}

RECTL FrameTracker::Step(USHORT arrowKey)
{
    for (const Arrow& arrow : kArrows) {
        if (arrow.key != arrowKey)
            continue;
        // If sizing starts without an edge, Left takes the left edge and moves it by 8; a
        // following Right moves that same edge back. In a move all edges are set, so none is
        // added.
        if (!(m_edges & arrow.axis))
            m_edges |= arrow.edge;
        m_offset = m_offset + arrow.step;
    }
    return Tracked();
}

// Always computed from the start, so limits applied to one result don't build up in the next.
RECTL FrameTracker::Tracked() const
{
    // The title bar must stay within reach.
    LONG highest = std::max(WorkArea().yTop, m_start.yTop);
    RECTL moved = m_start.Moved(m_offset);
    // Only a frame that is too high is pulled back: with a limit of 600, a top at 620 gives -20,
    // and one at 580 gives 0.
    if (m_edges == TF_MOVE)
        return moved.Moved({0, std::min(highest - moved.yTop, 0)});

    RECTL rect = m_start;
    // The opposite edge stays put: with the right edge at 300 and a minimum width of 100, the left
    // one stops at 200.
    if (m_edges & TF_LEFT)
        rect.xLeft = std::min(moved.xLeft, rect.xRight - m_minimumSize.cx);
    if (m_edges & TF_RIGHT)
        rect.xRight = std::max(moved.xRight, rect.xLeft + m_minimumSize.cx);
    if (m_edges & TF_BOTTOM)
        rect.yBottom = std::min(moved.yBottom, rect.yTop - m_minimumSize.cy);
    // The minimum height is applied last, so it wins over the upper limit.
    if (m_edges & TF_TOP)
        rect.yTop = std::max(std::min(moved.yTop, highest), rect.yBottom + m_minimumSize.cy);
    return rect;
}

} // namespace platform
