/*
 * Runs a scroll bar that reports to its owner. Press notes the held part, Follow and Repeat act
 * while it is held, and Release ends the hold. Track and Thumb work out spans along the bar from
 * its size, range and position, and PartRect turns them into rectangles for both painting and hit
 * tests, so what is seen and what is hit agree. Line and page commands do not move the thumb; the
 * owner does that by setting the position, while dragging moves it directly.
 */
#include "platform/controls/internal/scroll_bar_control.h"

#include <algorithm>
#include <utility>

namespace platform {

using painter::Direction;

namespace {

constexpr LONG kSmallestThumb = 10;
constexpr USHORT kParts[] = {SB_LINEUP, SB_LINEDOWN, SB_SLIDERTRACK, SB_PAGEUP, SB_PAGEDOWN};

// value * numerator / denominator, rounded.
LONG Scale(LONG value, LONG numerator, LONG denominator)
{
    // The product is formed in 64 bits, as it may not fit in a LONG. Adding half the denominator
    // rounds: 160 * 1 / 3 becomes (160 + 1) / 3 = 53. A denominator of 0 or less gives 0.
    return denominator <= 0 ? 0 : static_cast<LONG>((std::int64_t{value} * numerator + denominator / 2) / denominator);
}

} // namespace

MRESULT ScrollBarControl::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_QUERYDLGCODE: return DLGC_SCROLLBAR;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK: Press(MousePoint(mp1)); return true;
    case WM_MOUSEMOVE: Follow(MousePoint(mp1)); break;
    case WM_TIMER: Repeat(); return 0;
    case WM_BUTTON1UP: Release(); return true;
    case SBM_SETSCROLLBAR: SetRange(SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)); return true;
    // The cast restores the sign: 0xFFFF means -1, and without it would arrive as 65535 and be
    // clamped to the last position.
    case SBM_SETPOS: SetPosition(static_cast<SHORT>(SHORT1FROMMP(mp1))); return true;
    case SBM_QUERYPOS: return MRFROMSHORT(m_position);
    case SBM_QUERYRANGE: return MRFROM2SHORT(m_first, m_last);
    case SBM_SETTHUMBSIZE: SetThumbSize(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)); return true;
    }
    return Control::Handle(message, mp1, mp2);
}

bool ScrollBarControl::Key(const KeyEvent& key)
{
    const bool vertical = HasStyle(SBS_VERT);
    const std::pair<USHORT, USHORT> commands[] = {{vertical ? VK_UP : VK_LEFT, SB_LINEUP},
        {vertical ? VK_DOWN : VK_RIGHT, SB_LINEDOWN}, {VK_PAGEUP, SB_PAGEUP}, {VK_PAGEDOWN, SB_PAGEDOWN}};
    for (auto [virtualKey, command] : commands) {
        if (key.virtualKey == virtualKey) {
            // Releasing the key ends the scrolling, as releasing the mouse button does for an
            // arrow or page area.
            Send(key.IsDown() ? command : SB_ENDSCROLL);
            return true;
        }
    }
    return false;
}

void ScrollBarControl::SetRange(SHORT position, SHORT first, SHORT last)
{
    // std::clamp in SetPosition needs first <= last. The position comes last of all, so that it is
    // held against the new range.
    last = std::max(first, last);
    if (first != m_first || last != m_last)
        Invalidate();
    m_first = first;
    m_last = last;
    SetPosition(position);
}

void ScrollBarControl::SetPosition(LONG position)
{
    position = std::clamp(position, m_first, m_last);
    if (std::exchange(m_position, position) != position)
        Invalidate();
}

void ScrollBarControl::SetThumbSize(USHORT visible, USHORT total)
{
    if (visible != m_visible || total != m_total)
        Invalidate();
    m_visible = visible;
    m_total = total;
}

void ScrollBarControl::Send(USHORT command) const
{
    WinSendMsg(Owner(), HasStyle(SBS_VERT) ? WM_VSCROLL : WM_HSCROLL, Id(), MPFROM2SHORT(m_position, command));
}

void ScrollBarControl::Press(POINTL point)
{
    if (!CanScroll())
        return;
    m_pointer = point;
    m_heldPart = PartAt(point);
    Invalidate();
    if (m_heldPart == SB_SLIDERTRACK) {
        // Remembers how far into the thumb it was gripped, so that it does not jump to the pointer
        // at the first movement.
        m_grip = Offset(point) - Thumb().start;
        m_hold.Begin();
    } else if (m_heldPart) {
        m_hold.BeginRepeating();
        Send(m_heldPart);
    }
}

void ScrollBarControl::Follow(POINTL point)
{
    if (!m_heldPart || std::exchange(m_pointer, point) == point)
        return;
    if (m_heldPart != SB_SLIDERTRACK) {
        Invalidate();
        return;
    }
    const Span track = Track();
    const Span thumb = Thumb();
    // The inverse of the calculation in Thumb. With a track from 20 to 180, a thumb 40 long and a
    // range of 0 to 60, travel is 120. A thumb gripped 5 from its start and dragged to 105 gives
    // 105 - 5 - 20 = 80, and so position 40. SetPosition clamps a drag beyond either end.
    const LONG travel = (track.end - track.start) - (thumb.end - thumb.start);
    const LONG before = m_position;
    if (travel > 0)
        SetPosition(m_first + Scale(Offset(point) - m_grip - track.start, m_last - m_first, travel));
    if (m_position != before)
        Send(SB_SLIDERTRACK);
}

// Paging stops by itself when the thumb has reached the pointer.
void ScrollBarControl::Repeat()
{
    m_hold.Repeat();
    if (m_heldPart && IsPressed(m_heldPart))
        Send(m_heldPart);
}

void ScrollBarControl::Release()
{
    // The part is cleared before the owner is told, because WinSendMsg returns only after the
    // owner has handled the message. A button release without a held part sends nothing.
    const USHORT part = std::exchange(m_heldPart, 0);
    if (!part)
        return;
    m_hold.End();
    Invalidate();
    Send(part == SB_SLIDERTRACK ? SB_SLIDERPOSITION : SB_ENDSCROLL);
}

LONG ScrollBarControl::Length() const
{
    return HasStyle(SBS_VERT) ? Bounds().Height() : Bounds().Width();
}

LONG ScrollBarControl::Thickness() const
{
    return HasStyle(SBS_VERT) ? Bounds().Width() : Bounds().Height();
}

LONG ScrollBarControl::Offset(POINTL point) const
{
    // Window coordinates run upwards while offsets count from the top: in a bar 200 high, y = 199
    // gives 0 and y = 0 gives 199.
    return HasStyle(SBS_VERT) ? Length() - 1 - point.y : point.x;
}

ScrollBarControl::Span ScrollBarControl::Track() const
{
    // Arrows are square until the bar gets too short, then they share it: at thickness 20 and
    // length 30 both take 15 and the track is empty.
    const LONG arrow = std::min(Thickness(), Length() / 2);
    return {arrow, Length() - arrow};
}

// Empty when there is nothing to scroll or no room for it.
ScrollBarControl::Span ScrollBarControl::Thumb() const
{
    const Span track = Track();
    const LONG room = track.end - track.start;
    // The empty span in the middle splits the track evenly between the two page areas. Returning
    // here also ensures that room is at least kSmallestThumb, as the clamp below requires.
    if (!CanScroll() || room < kSmallestThumb)
        return {Length() / 2, Length() / 2};
    // Without a total the thumb is as long as the bar is thick. With 160 of room, 1 visible of 4
    // gives 40.
    const LONG length = std::clamp(m_total > 0 ? Scale(room, m_visible, m_total) : Thickness(), kSmallestThumb, room);
    const LONG start = track.start + Scale(room - length, m_position - m_first, m_last - m_first);
    return {start, start + length};
}

RECTL ScrollBarControl::PartRect(USHORT part) const
{
    // The thumb's span is the result for SB_SLIDERTRACK, and the page areas are what lies between
    // it and the arrows.
    Span span = Thumb();
    switch (part) {
    case SB_LINEUP: span = {0, Track().start}; break;
    case SB_LINEDOWN: span = {Track().end, Length()}; break;
    case SB_PAGEUP: span = {Track().start, span.start}; break;
    case SB_PAGEDOWN: span = {span.end, Track().end}; break;
    }
    const Direction start = HasStyle(SBS_VERT) ? Direction::Up : Direction::Left;
    return painter::Strip(painter::WithoutStrip(Bounds(), start, span.start), start, span.end - span.start);
}

USHORT ScrollBarControl::PartAt(POINTL point) const
{
    for (USHORT part : kParts) {
        if (PartRect(part).Contains(point))
            return part;
    }
    // 0 also means in m_heldPart that nothing is held, so a press that hits no part starts no
    // hold.
    return 0;
}

void ScrollBarControl::Paint(HPS hps)
{
    const Direction start = HasStyle(SBS_VERT) ? Direction::Up : Direction::Left;
    const bool disabled = !CanScroll();
    const painter::Rgb track = Color(PP_BACKGROUNDCOLOR, SYSCLR_SCROLLBAR, Inherit::No);
    for (USHORT page : {SB_PAGEUP, SB_PAGEDOWN})
        painter::Fill(hps, PartRect(page), IsPressed(page) ? painter::kShadow : track);
    painter::ArrowButton(hps, PartRect(SB_LINEUP), start, {disabled, IsPressed(SB_LINEUP)});
    painter::ArrowButton(hps, PartRect(SB_LINEDOWN), painter::Opposite(start), {disabled, IsPressed(SB_LINEDOWN)});

    const RECTL thumb = PartRect(SB_SLIDERTRACK);
    if (thumb.IsEmpty())
        return;
    const RECTL face = painter::ButtonFace(hps, thumb, {}, Color(PP_FOREGROUNDCOLOR, SYSCLR_BUTTONMIDDLE, Inherit::No));
    if (HasFocus())
        painter::FocusOutline(hps, face);
}

} // namespace platform
