// Where a frame's border and parts are.
#include "platform/controls/internal/frame/frame_window.h"

#include "platform/controls/internal/menu/menu_window.h"
#include "platform/controls/internal/windows.h"

#include <utility>

namespace platform {
namespace {

constexpr LONG kWidestBorder = 32;
constexpr LONG kCornerReach = 20;
constexpr LONG kSmallestInside = 8;

LONG SystemValue(LONG index)
{
    return WinQuerySysValue(HWND_DESKTOP, index);
}

// A missing bar, or a window that is no Menu, takes no room.
LONG BarWidth(HWND bar)
{
    std::shared_ptr<Menu> menu = bar ? Control::From<Menu>(bar) : nullptr;
    return menu ? menu->PreferredSize().cx : 0;
}

void PlacePart(HWND part, const RECTL& rect)
{
    if (part)
        PlaceWindow(part, rect, SWP_SHOW);
}

} // namespace

HWND Frame::Part(USHORT id) const
{
    HWND part = WinWindowFromID(Window(), id);
    // A menu that was loaded into the frame and then served as a pop-up is no menu bar.
    return id == FID_MENU && part && !HasWindowStyle(part, MS_ACTIONBAR) ? NULLHANDLE : part;
}

// The first matching style wins. The sizing border belongs to this frame and can be changed, while
// the others are system values.
POINTL Frame::Border() const
{
    if (HasStyle(FS_SIZEBORDER))
        return m_sizingBorder;
    if (HasStyle(FS_DLGBORDER))
        return {SystemValue(SV_CXDLGFRAME), SystemValue(SV_CYDLGFRAME)};
    if (HasStyle(FS_BORDER))
        return {SystemValue(SV_CXBORDER), SystemValue(SV_CYBORDER)};
    return {};
}

// One of the three parts is enough to give the row its full height.
LONG Frame::TitleRowHeight() const
{
    return Part(FID_TITLEBAR) || Part(FID_SYSMENU) || Part(FID_MINMAX) ? SystemValue(SV_CYTITLEBAR) : 0;
}

// The fields are widths, not coordinates. With a border of 4, a title row of 20 and a menu of 18,
// the result is 4, 4, 4 and 42 at the top.
RECTL Frame::Margins() const
{
    POINTL border = Border();
    return {border.x, border.y, border.x, border.y + TitleRowHeight() + (Part(FID_MENU) ? SystemValue(SV_CYMENU) : 0)};
}

void Frame::SetSizingBorder(POINTL size)
{
    // At least 1, so that there is still an edge to take hold of: 0 becomes 1, and 50 becomes 32.
    m_sizingBorder = {std::clamp(size.x, 1, kWidestBorder), std::clamp(size.y, 1, kWidestBorder)};
    Invalidate();
    Format();
}

void Frame::Format()
{
    if (HasStyle(WS_MINIMIZED))
        return;
    RECTL inside = Bounds().Inflated(-Border().x, -Border().y);
    // A frame narrower than its two borders gets an empty inside, not a reversed one.
    inside.xRight = std::max(inside.xRight, inside.xLeft);
    // The y axis points up, so the rows are stacked downwards from the top. In a frame 100 high
    // with margins as 4 and 42, and a title row of 20, the title lies at 76 to 96, the menu at 58
    // to 76 and the client at 4 to 58.
    LONG titleBottom = inside.yTop - TitleRowHeight();
    LONG clientTop = Bounds().yTop - Margins().yTop;
    FormatTitleRow({inside.xLeft, titleBottom, inside.xRight, inside.yTop});
    PlacePart(Part(FID_MENU), {inside.xLeft, clientTop, inside.xRight, titleBottom});

    inside.yTop = std::max(clientTop, inside.yBottom);
    PlacedClient client{Part(FID_CLIENT), inside};
    // The client is placed again only when its window or rectangle has changed. A missing client
    // is remembered too, so one added later differs and gets placed.
    if (std::exchange(m_client, client) != client && client.window)
        PlaceWindow(client.window, client.rect);
}

void Frame::FormatTitleRow(RECTL row) const
{
    HWND systemMenu = Part(FID_SYSMENU);
    HWND buttons = Part(FID_MINMAX);
    // When room is short, the system menu is served first and the title shrinks to nothing. In a
    // row of 50 with bars of 20 and 40, the title is empty at 20 and the buttons get 20 to 50.
    LONG titleLeft = std::min(row.xLeft + BarWidth(systemMenu), row.xRight);
    LONG titleRight = std::max(row.xRight - BarWidth(buttons), titleLeft);
    PlacePart(systemMenu, {row.xLeft, row.yBottom, titleLeft, row.yTop});
    PlacePart(Part(FID_TITLEBAR), {titleLeft, row.yBottom, titleRight, row.yTop});
    PlacePart(buttons, {titleRight, row.yBottom, row.xRight, row.yTop});
}

SIZEL Frame::MinimumSize() const
{
    RECTL margins = Margins();
    LONG buttons = BarWidth(Part(FID_SYSMENU)) + BarWidth(Part(FID_MINMAX));
    return {
        margins.xLeft + margins.xRight + buttons + kSmallestInside, margins.yBottom + margins.yTop + kSmallestInside};
}

// As TF_ flags. Near a corner, both of its edges count.
USHORT Frame::EdgesUnderPointer() const
{
    if (!HasStyle(FS_SIZEBORDER) || HasStyle(WS_MAXIMIZED))
        return 0;
    RECTL outside = ScreenRectOf(Window());
    POINTL point = PointerPosition();
    // The pointer must be on the border itself: inside the frame, but not inside its inner edge.
    if (!outside.Contains(point) || outside.Inflated(-m_sizingBorder.x, -m_sizingBorder.y).Contains(point))
        return 0;

    // A corner reaches 20 pixels along each edge, but at most a third of the frame unless the
    // border is wider. In a frame 45 high with a border of 4 the reach is 15, so a point 2 from
    // the left and 10 from the bottom gives both TF_LEFT and TF_BOTTOM.
    RECTL middle = outside.Inflated(-std::max(std::min(kCornerReach, outside.Width() / 3), m_sizingBorder.x),
        -std::max(std::min(kCornerReach, outside.Height() / 3), m_sizingBorder.y));
    return (point.x < middle.xLeft ? TF_LEFT : 0) | (point.x >= middle.xRight ? TF_RIGHT : 0)
        | (point.y < middle.yBottom ? TF_BOTTOM : 0) | (point.y >= middle.yTop ? TF_TOP : 0);
}

} // namespace platform
