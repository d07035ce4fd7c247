// Where a menu's items lie, and painting them there.
#include "platform/controls/internal/menu/menu_window.h"

#include "platform/controls/internal/frame/frame_painter.h"
#include "platform/controls/internal/menu/menu_painter.h"
#include "platform/controls/internal/windows.h"

namespace platform {

using painter::kMenuBorder;

SIZEL Menu::PreferredSize()
{
    LayOut();
    return m_size.value_or(SIZEL{});
}

// Lays the items out if needed and answers in the window's coordinates. An index out of range,
// such as kNone, gives an empty rectangle.
RECTL Menu::ItemRect(int index)
{
    LayOut();
    return index < 0 || index >= Count() ? RECTL{} : m_items[index].rect;
}

int Menu::ItemAt(POINTL point)
{
    for (int index = 0; index < Count(); ++index) {
        if (ItemRect(index).Contains(point))
            return index;
    }
    return kNone;
}

// Items of a bar are left out, because they open their submenu even if it has a default item.
bool Menu::HasDefaultChoice(const MenuEntry& item) const
{
    std::shared_ptr<Menu> submenu = item.submenu && !IsBar() ? From<Menu>(item.submenu) : nullptr;
    return submenu && submenu->DefaultItem();
}

// The arrow column at the right opens the submenu and the rest of the item stands for the default.
// For an item that ends at x = 150, points below 130 choose the default.
bool Menu::IsOnDefaultChoice(int index, POINTL point)
{
    std::optional<MenuEntry> item = Item(index);
    return item && HasDefaultChoice(*item) && point.x < ItemRect(index).xRight - painter::kMenuArrowWidth;
}

void Menu::LayOut()
{
    // A size that is present marks the layout as valid, so the work is done once until the layout
    // is forgotten.
    if (m_size)
        return;
    // Stands in while the owner measures, so that it may ask about the items.
    m_size.emplace();
    std::vector<SIZEL> sizes;
    HPS hps = WinGetPS(Window());
    for (int index = 0; index < Count(); ++index)
        sizes.push_back(Measure(hps, *Item(index)));
    WinReleasePS(hps);

    // The owner may have inserted or deleted items while it was measuring. The list is fitted to
    // the present count, so that the loops below can index it.
    sizes.resize(m_items.size());
    if (IsBar())
        LayOutBar(sizes);
    else
        LayOutColumns(sizes);
}

SIZEL Menu::Measure(HPS hps, const MenuEntry& item) const
{
    SIZEL size;
    // Title buttons come first because such a menu may be a bar too. A separator asks for no
    // width, since it is stretched to its column.
    if (HasStyle(MS_TITLEBUTTON))
        size.cx = size.cy = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
    else if (IsBar())
        size = {painter::MenuBarItemWidth(hps, item.text), WinQuerySysValue(HWND_DESKTOP, SV_CYMENU)};
    else if (item.style & MIS_SEPARATOR)
        size = {0, painter::kMenuSeparatorHeight};
    else
        size = painter::MenuItemSize(hps, item.text);
    if (!(item.style & MIS_OWNERDRAW))
        return size;

    // The owner finds the standard size in the rectangle and may change it. If it leaves an empty
    // rectangle, the standard size holds.
    OWNERITEM request{Window(), hps, item.attributes, item.attributes, RECTL::At({}, size), item.id, item.handle};
    WinSendMsg(Recipient(), WM_MEASUREITEM, Id(), MPFROMP(&request));
    return request.rclItem.IsEmpty() ? size : request.rclItem.Size();
}

void Menu::LayOutBar(const std::vector<SIZEL>& sizes)
{
    // Items of widths 40 and 50 start at 0 and 40 and make a bar 90 wide, as high as its tallest
    // item.
    SIZEL total;
    for (int index = 0; index < Count(); ++index) {
        m_items[index].rect = RECTL::At({total.cx, 0}, sizes[index]);
        total = {total.cx + sizes[index].cx, std::max(total.cy, sizes[index].cy)};
    }
    m_size = total;
}

// The items hang down from the line y = 0, and are raised once the height is known.
void Menu::LayOutColumns(const std::vector<SIZEL>& sizes)
{
    SIZEL total;
    for (int first = 0, end = 0; first < Count(); first = end) {
        LONG width = sizes[first].cx;
        // The search for a break starts behind the column's first item. That item's own break has
        // already started this column, and each round takes at least one item.
        for (end = first + 1; end < Count() && !(m_items[end].style & MIS_BREAK); ++end)
            width = std::max(width, sizes[end].cx);
        LONG height = 0;
        for (int index = first; index < end; ++index) {
            height += sizes[index].cy;
            m_items[index].rect = RECTL::At({total.cx, -height}, {width, sizes[index].cy});
        }
        total = {total.cx + width, std::max(total.cy, height)};
    }
    // One shift for all columns lines up their tops, as y grows upwards. Heights of 20, 7 and 20
    // put the bottoms at -20, -27 and -47. Raised by 3 + 47 they lie at 30, 23 and 3, in a menu 53
    // high.
    for (MenuEntry& item : m_items)
        item.rect = item.rect.Moved({kMenuBorder, kMenuBorder + total.cy});
    m_size = SIZEL{total.cx + 2 * kMenuBorder, total.cy + 2 * kMenuBorder};
}

// The top left corner stays where it is, as far as the screen allows.
void Menu::FitOpenWindow()
{
    // Cleared before anything else, so that later changes can post again. The menu may have been
    // closed since the request was posted.
    m_fitPosted = false;
    if (!HasStyle(WS_VISIBLE))
        return;
    RECTL old = ScreenRectOf(Window());
    SIZEL size = PreferredSize();
    // The bottom follows from the old top: a top at 500 and a new height of 120 put it at 380.
    PlaceWindow(Window(), KeptWithin(RECTL::At({old.xLeft, old.yTop - size.cy}, size), ScreenRect()));
}

void Menu::Paint(HPS hps)
{
    LayOut();
    painter::Rgb background = Color(PP_MENUBACKGROUNDCOLOR, SYSCLR_MENU);
    if (IsBar())
        painter::Fill(hps, Bounds(), background);
    else
        painter::MenuPanel(hps, Bounds(), background);
    for (int index = 0; index < Count(); ++index)
        PaintItem(hps, *Item(index), index == m_highlighted);
}

void Menu::PaintItem(HPS hps, const MenuEntry& item, bool highlighted) const
{
    if (item.style & MIS_SEPARATOR)
        return painter::MenuSeparator(hps, item.rect);
    // If the owner declines to draw the item, it gets the standard look below.
    if ((item.style & MIS_OWNERDRAW) && PaintByOwner(hps, item, highlighted))
        return;

    painter::MenuLook look;
    look.state.disabled = item.attributes & MIA_DISABLED;
    look.state.checked = item.attributes & MIA_CHECKED;
    if (HasStyle(MS_TITLEBUTTON)) {
        look.state.pressed = highlighted;
        auto icon = static_cast<HPOINTER>(WinSendMsg(Recipient(), WM_QUERYICON, 0, 0));
        return painter::TitleButton(hps, item.rect, item.id, icon, look.state);
    }

    // An item that cannot be chosen is painted without the highlight colours.
    highlighted &= item.IsSelectable();
    look.foreground =
        highlighted ? Color(PP_MENUHILITEFGNDCOLOR, SYSCLR_MENUHILITE) : Color(PP_MENUFOREGROUNDCOLOR, SYSCLR_MENUTEXT);
    look.background =
        highlighted ? Color(PP_MENUHILITEBGNDCOLOR, SYSCLR_MENUHILITEBGND) : Color(PP_MENUBACKGROUNDCOLOR, SYSCLR_MENU);
    if (IsBar())
        return painter::MenuBarItem(hps, item.rect, item.text, look);
    if (item.submenu)
        look.cascade = HasDefaultChoice(item) ? painter::Cascade::Conditional : painter::Cascade::Plain;
    painter::MenuItem(hps, item.rect, item.text, look);
}

// Returns false if the owner did not draw. It is given the attributes with the highlight and,
// beside them, those without it.
bool Menu::PaintByOwner(HPS hps, const MenuEntry& item, bool highlighted) const
{
    ULONG attributes = item.attributes | (highlighted ? MIA_HILITED : 0);
    OWNERITEM request{Window(), hps, attributes, item.attributes, item.rect, item.id, item.handle};
    if (SavedSpace saved(hps); !WinSendMsg(Recipient(), WM_DRAWITEM, Id(), MPFROMP(&request)))
        return false;
    if (HasStyle(MS_TITLEBUTTON))
        painter::DrawBevel(hps, item.rect, highlighted ? painter::Bevel::ThinSunken : painter::Bevel::ThinRaised);
    else if (request.fsAttribute & MIA_HILITED)
        WinInvertRect(hps, &item.rect);
    return true;
}

} // namespace platform
