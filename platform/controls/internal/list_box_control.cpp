/*
 * Runs a list box: it keeps the items, their selection, a cursor and a scroll position, and draws
 * them beside its scroll bars. Messages, keys and the mouse end in a few shared steps. Select
 * changes the selection through Mark and notifies the owner if anything changed; MoveCursor brings
 * the cursor's row into view; ScrollTo limits the position, updates the bars and asks for a
 * repaint. Insertion, deletion and resizing also finish in ScrollTo, because each can change how
 * far there is to scroll.
 */
#include "platform/controls/internal/list_box_control.h"

#include "platform/controls/internal/windows.h"
#include "platform/controls/scroll_bar.h"
#include "platform/kernel/code_page.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {

using painter::Direction;

namespace {

constexpr LONG kTextIndent = 2;
constexpr LONG kRowPadding = 1;
// Indices travel through messages as signed 16-bit values, so a longer list could not be
// addressed.
constexpr LONG kMostItems = std::numeric_limits<SHORT>::max();

LONG IndexFrom(MPARAM mp)
{
    // The cast brings back the sign: 0xFFFF becomes -1, so the negative LIT_ values survive the
    // unsigned half of the parameter.
    return static_cast<SHORT>(SHORT1FROMMP(mp));
}

MRESULT IndexResult(LONG index)
{
    return static_cast<MRESULT>(index);
}

HWND CreateBar(HWND list, ULONG direction)
{
    // The id comes from the direction, so the two bars of a list have different ids.
    return WinCreateWindow(
        list, WC_SCROLLBAR, "", WS_VISIBLE | direction, 0, 0, 0, 0, list, HWND_TOP, direction + 1, nullptr, nullptr);
}

// Limits the position to what there is to scroll, and shows it.
LONG UpdateBar(HWND bar, LONG position, LONG visible, LONG total)
{
    // With 10 rows of which 4 are visible the last position is 6, and a request for 8 gives 6.
    // When everything fits it is 0.
    const LONG last = std::max(0, total - visible);
    position = std::clamp(position, 0, last);
    WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(position), MPFROM2SHORT(0, last));
    WinSendMsg(bar, SBM_SETTHUMBSIZE, MPFROM2SHORT(visible, total), 0);
    return position;
}

// Where mp2 of a scroll message leads.
LONG Scrolled(LONG position, MPARAM mp2, LONG line, LONG page)
{
    switch (SHORT2FROMMP(mp2)) {
    case SB_LINEUP: return position - line;
    case SB_LINEDOWN: return position + line;
    case SB_PAGEUP: return position - page;
    case SB_PAGEDOWN: return position + page;
    case SB_SLIDERTRACK:
    // The slider reports a position and not a step, so it replaces the old one.
    case SB_SLIDERPOSITION: return SHORT1FROMMP(mp2);
    default: return position;
    }
}

bool Matches(std::string text, std::string wanted, USHORT flags)
{
    if (!(flags & LSS_CASESENSITIVE)) {
        text = ToUpper(text);
        wanted = ToUpper(wanted);
    }
    // LSS_SUBSTRING wins when LSS_PREFIX is set as well; with neither, the whole text has to be
    // equal.
    if (flags & LSS_SUBSTRING)
        return text.find(wanted) != text.npos;
    return flags & LSS_PREFIX ? text.starts_with(wanted) : text == wanted;
}

} // namespace

MRESULT ListBoxControl::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_ADJUSTWINDOWPOS: KeepWholeRows(*PointerFromMp<SWP>(mp1)); return 0;
    // A new font can change the row height, so the layout is done again. Cases that end in break
    // still reach Control::Handle below.
    case WM_PRESPARAMCHANGED: Resized(); break;
    case WM_ENABLE: WinEnableWindow(m_verticalBar, IsEnabled()); break;
    case WM_BUTTON1DOWN: Press(MousePoint(mp1)); return true;
    case WM_MOUSEMOVE: Follow(MousePoint(mp1)); break;
    case WM_BUTTON1UP: m_hold.End(); return true;
    case WM_BUTTON1DBLCLK:
        if (Exists(RowAt(MousePoint(mp1))))
            Notify(LN_ENTER);
        return true;
    case WM_VSCROLL: ScrollTo(Scrolled(m_top, mp2, 1, VisibleRows()), m_left); return 0;
    case WM_HSCROLL: ScrollTo(m_top, Scrolled(m_left, mp2, RowHeight(), ItemArea().Width())); return 0;
    case LM_QUERYITEMCOUNT: return Count();
    case LM_INSERTITEM: return IndexResult(Insert(IndexFrom(mp1), PointerFromMp<const char>(mp2)));
    case LM_DELETEITEM: return Exists(IndexFrom(mp1)) ? Delete(IndexFrom(mp1), 1) : Count();
    case LM_DELETEALL: Delete(0, Count()); return true;
    case LM_QUERYTOPINDEX: return IndexResult(Count() ? m_top : LIT_NONE);
    // With single selection mp1 is ignored and the search starts at the top.
    case LM_QUERYSELECTION: return IndexResult(NextSelected(HasStyle(LS_MULTIPLESEL) ? IndexFrom(mp1) : LIT_FIRST));
    case LM_SEARCHSTRING:
        // mp1 holds the flags in its low half and the item to start after in its high half.
        return IndexResult(Search(SHORT1FROMMP(mp1), IndexFrom(SHORT2FROMMP(mp1)), PointerFromMp<const char>(mp2)));
    case LM_SELECTITEM:
        // LIT_NONE is let through because Mark takes it as a request to clear the whole selection.
        if (!Exists(IndexFrom(mp1)) && IndexFrom(mp1) != LIT_NONE)
            return false;
        Select(IndexFrom(mp1), SHORT1FROMMP(mp2) != 0);
        return true;
    }
    // For the rest of this range the index is checked here once, which lets HandleItemMessage use
    // it on m_items directly.
    if (message >= LM_QUERYITEMCOUNT && message <= LM_DELETEALL)
        return Exists(IndexFrom(mp1)) ? HandleItemMessage(message, IndexFrom(mp1), SHORT2FROMMP(mp1), mp2) : 0;
    return Control::Handle(message, mp1, mp2);
}

MRESULT ListBoxControl::HandleItemMessage(ULONG message, LONG index, USHORT bufferSize, MPARAM mp2)
{
    Item& item = m_items[index];
    switch (message) {
    case LM_SETITEMHANDLE: item.handle = mp2; return true;
    case LM_QUERYITEMHANDLE: return item.handle;
    case LM_QUERYITEMTEXT: return CopyToBuffer(item.text, bufferSize, PointerFromMp<char>(mp2));
    default: return 0;
    }
}

bool ListBoxControl::Create(const void*, const CREATESTRUCT&)
{
    m_verticalBar = CreateBar(Window(), SBS_VERT);
    if (HasStyle(LS_HORZSCROLL))
        m_horizontalBar = CreateBar(Window(), SBS_HORZ);
    return true;
}

void ListBoxControl::Resized()
{
    const RECTL inside = Bounds().Inflated(-BorderWidth(), -BorderWidth());
    const RECTL items = ItemArea();
    // When ItemArea leaves no room for the vertical bar, items.xRight equals inside.xRight and the
    // bar gets a width of zero.
    PlaceWindow(m_verticalBar, {items.xRight, items.yBottom, inside.xRight, items.yTop});
    if (m_horizontalBar)
        PlaceWindow(m_horizontalBar, {items.xLeft, inside.yBottom, items.xRight, items.yBottom});
    // The number of visible rows may have changed, so the old position has to be limited again.
    ScrollTo(m_top, m_left);
}

void ListBoxControl::FocusChanged(bool gained)
{
    if (!gained)
        m_hold.End();
    else if (m_cursor == LIT_NONE && HasStyle(LS_MULTIPLESEL))
        MoveCursor(m_top);
}

bool ListBoxControl::Key(const KeyEvent& key)
{
    if (!key.IsDown() || key.Alt() || key.Ctrl() || !IsEnabled() || Count() == 0)
        return false;
    const bool multiple = HasStyle(LS_MULTIPLESEL);
    if (key.virtualKey == VK_NEWLINE || key.virtualKey == VK_ENTER) {
        // Unless the owner has put an end to things, the key goes on to a dialog's default button.
        return !Notify(LN_ENTER);
    }
    if (key.virtualKey == VK_SPACE) {
        // Without a cursor the space bar acts on the first item, which exists because an empty
        // list has returned above.
        const LONG index = std::max(m_cursor, 0);
        Select(index, !multiple || !m_items[index].selected);
        return true;
    }
    const LONG target = KeyTarget(key);
    if (target == LIT_NONE)
        return false;
    MoveCursor(target);
    if (!multiple)
        Select(target, true);
    return true;
}

LONG ListBoxControl::Insert(LONG place, const char* text)
{
    if (!text || place < LIT_SORTASCENDING || Count() == kMostItems)
        return LIT_ERROR;
    if (place == LIT_SORTASCENDING) {
        // Finds the first item that sorts after the text, which relies on the list being in order
        // already. Case is ignored and equal texts go behind each other: "Pear" added to "apple",
        // "pear" gets index 2.
        const auto follows = [text](const Item& item) { return ToUpper(item.text) > ToUpper(text); };
        place = static_cast<LONG>(std::find_if(m_items.begin(), m_items.end(), follows) - m_items.begin());
    } else if (!Exists(place)) {
        // A place that names no item, such as LIT_END, appends.
        place = Count();
    }
    m_items.insert(m_items.begin() + place, Item{text});
    // Keeps the cursor on the same item when that item moves down by one.
    if (m_cursor >= place)
        ++m_cursor;
    ScrollTo(m_top, m_left);
    return place;
}

LONG ListBoxControl::Delete(LONG first, LONG count)
{
    m_items.erase(m_items.begin() + first, m_items.begin() + first + count);
    // A cursor behind the deleted items moves up with its item: at 5, after deleting 3 from index
    // 2, it is at 2. A cursor among them goes to the item that takes their place, or to the last
    // one. An emptied list gives -1, which is LIT_NONE.
    if (m_cursor >= first)
        m_cursor = std::min(std::max(first, m_cursor - count), Count() - 1);
    ScrollTo(m_top, m_left);
    return Count();
}

// The search wraps round.
LONG ListBoxControl::Search(USHORT flags, LONG after, const char* text) const
{
    if (!text || after < LIT_FIRST)
        return LIT_ERROR;
    for (LONG step = 1; step <= Count(); ++step) {
        // Starting from LIT_FIRST, which is -1, the first item tried is 0. Otherwise the starting
        // item itself comes last, so it is found again if it is the sole match. An empty list
        // never reaches the division.
        const LONG index = (after + step) % Count();
        if (Matches(m_items[index].text, text, flags))
            return index;
    }
    return LIT_NONE;
}

LONG ListBoxControl::NextSelected(LONG after) const
{
    for (LONG index = std::max(0, after + 1); index < Count(); ++index) {
        if (m_items[index].selected)
            return index;
    }
    return LIT_NONE;
}

// Sets the selection without telling the owner; Select adds the notification.
bool ListBoxControl::Mark(LONG index, bool selected)
{
    const bool single = !HasStyle(LS_MULTIPLESEL);
    // Deselecting an item leaves the others as they are, even in a list with single selection.
    const bool clearsOthers = index == LIT_NONE || (single && selected);
    bool changed = false;
    for (LONG other = 0; other < Count(); ++other) {
        Item& item = m_items[other];
        // With LIT_NONE no item equals the index, so each one is deselected.
        const bool wanted = other == index ? selected : item.selected && !clearsOthers;
        changed |= std::exchange(item.selected, wanted) != wanted;
    }
    // With single selection the cursor follows the selected item, and is LIT_NONE when there is
    // none.
    if (single)
        MoveCursor(NextSelected(LIT_FIRST));
    Invalidate();
    return changed;
}

void ListBoxControl::Select(LONG index, bool selected)
{
    // Selecting the selected item again sends nothing, so dragging within one row does not flood
    // the owner.
    if (Mark(index, selected))
        Notify(LN_SELECT);
}

LONG ListBoxControl::KeyTarget(const KeyEvent& key) const
{
    if (Count() == 0)
        return LIT_NONE;
    // The search starts behind the cursor, so typing the same letter again goes through the items
    // that begin with it and wraps round.
    if (key.IsText())
        return Search(LSS_PREFIX, m_cursor, std::string(1, static_cast<char>(key.character)).c_str());
    // Without a cursor, at -1, both the up and the down key lead to item 0.
    const auto limited = [this](LONG index) { return std::clamp(index, 0, Count() - 1); };
    switch (key.virtualKey) {
    case VK_UP: return limited(m_cursor - 1);
    case VK_DOWN: return limited(m_cursor + 1);
    case VK_PAGEUP: return limited(m_cursor - VisibleRows());
    case VK_PAGEDOWN: return limited(m_cursor + VisibleRows());
    case VK_HOME: return 0;
    case VK_END: return Count() - 1;
    default: return LIT_NONE;
    }
}

void ListBoxControl::MoveCursor(LONG index)
{
    m_cursor = Exists(index) ? index : LIT_NONE;
    // Scrolls no further than needed. With 5 visible rows and the top at 0, moving to item 7 gives
    // a top of 3, which makes it the last visible row; an item already in view leaves the top
    // alone.
    ScrollTo(Exists(index) ? std::clamp(m_top, index - VisibleRows() + 1, index) : m_top, m_left);
}

void ListBoxControl::Press(POINTL point)
{
    TakeFocus();
    const LONG index = RowAt(point);
    // Taking the focus can run code of other windows that destroys this one, hence IsAlive. RowAt
    // looks at the height alone, so a point on a border or bar has to be ruled out separately.
    if (!IsAlive() || !Exists(index) || !ItemArea().Contains(point))
        return;
    const bool multiple = HasStyle(LS_MULTIPLESEL);
    // Dragging selects in lists with single selection alone; with multiple selection a press
    // toggles one item.
    if (!multiple)
        m_hold.Begin();
    MoveCursor(index);
    Select(index, !multiple || !m_items[index].selected);
}

void ListBoxControl::Follow(POINTL point)
{
    // RowAt counts on outside the list, so dragging above the first visible row gives the item
    // before it, and selecting that scrolls the list by one. The clamp stops this at both ends.
    if (m_hold.IsActive() && Count() > 0)
        Select(std::clamp(RowAt(point), 0, Count() - 1), true);
}

// What is left below the last whole row goes, and the top edge stays where it was asked to be. A list that drops down
// is sized by its combination box.
void ListBoxControl::KeepWholeRows(SWP& position) const
{
    if (!(position.fl & SWP_SIZE) || HasStyle(LS_NOADJUSTPOS) || m_dropsDown)
        return;
    const LONG bar = m_horizontalBar ? WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL) : 0;
    const LONG itemsHeight = position.cy - 2 * BorderWidth() - bar;
    const LONG rest = itemsHeight % RowHeight();
    // A height below one row is left alone, since cutting the rest would leave no room for items
    // at all.
    if (itemsHeight < RowHeight() || rest == 0)
        return;
    // With 93 pixels for items and rows of 15, the rest is 3. As y counts from the bottom, taking
    // 3 from the height and adding 3 to y leaves the top edge in place.
    position.cy -= rest;
    position.y += rest;
    position.fl |= SWP_MOVE;
}

LONG ListBoxControl::BorderWidth() const
{
    // Has to agree with the edge that Paint draws: a one-pixel outline for a list that drops down,
    // otherwise a bevel.
    return m_dropsDown ? 1 : painter::kBevelWidth;
}

// A list that drops down has its vertical bar only when it needs one.
RECTL ListBoxControl::ItemArea() const
{
    RECTL area = Bounds().Inflated(-BorderWidth(), -BorderWidth());
    if (m_horizontalBar)
        area.yBottom += WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL);
    if (!m_dropsDown || Count() * RowHeight() > area.Height())
        area.xRight -= WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    return area;
}

LONG ListBoxControl::RowHeight() const
{
    return LineHeight() + kRowPadding;
}

LONG ListBoxControl::VisibleRows() const
{
    // At least one row, even in a smaller area: a page step then still moves, and the lower bound
    // of the clamp in MoveCursor stays at or below the upper.
    return std::max(1, ItemArea().Height() / RowHeight());
}

RECTL ListBoxControl::RowRect(LONG index) const
{
    const RECTL area = ItemArea();
    // Rows go down while y goes up, so each further index lowers the top by one row height.
    const LONG top = area.yTop - (index - m_top) * RowHeight();
    return {area.xLeft, top - RowHeight(), area.xRight, top};
}

LONG ListBoxControl::RowAt(POINTL point) const
{
    // yTop lies just outside the area, so the topmost pixel has depth 0. With rows of 15 a depth
    // of 31 is two rows below m_top. Division would round a small negative depth to 0, so points
    // above get -1 explicitly.
    const LONG depth = ItemArea().yTop - 1 - point.y;
    return m_top + (depth < 0 ? -1 : depth / RowHeight());
}

void ListBoxControl::ScrollTo(LONG top, LONG left)
{
    // Callers may pass a position out of range, as UpdateBar limits it. Without a horizontal bar
    // m_left keeps its zero.
    m_top = UpdateBar(m_verticalBar, top, VisibleRows(), Count());
    if (m_horizontalBar) {
        LONG widest = 0;
        for (const Item& item : m_items)
            widest = std::max(widest, TextSize(item.text).cx + 2 * kTextIndent);
        m_left = UpdateBar(m_horizontalBar, left, ItemArea().Width(), widest);
    }
    Invalidate();
}

void ListBoxControl::Paint(HPS hps)
{
    const RECTL area = ItemArea();
    painter::Fill(hps, Bounds(), painter::kFace);
    if (m_dropsDown)
        painter::Outline(hps, Bounds(), painter::kDark);
    else
        painter::DrawBevel(hps, Bounds(), painter::Bevel::Sunken);
    // A disabled list keeps the face colour behind its items.
    if (IsEnabled())
        painter::Fill(hps, area, Color(PP_BACKGROUNDCOLOR, SYSCLR_ENTRYFIELD));

    // Set after the edge is drawn, so that partly visible rows and text scrolled sideways cannot
    // run over the border or the bars.
    GpiIntersectClipRectangle(hps, &area);
    // One row more than fits whole, for the part that may show at the bottom.
    const LONG end = std::min(Count(), m_top + VisibleRows() + 1);
    for (LONG index = m_top; index < end; ++index)
        PaintItem(hps, index);
    if (HasFocus()) {
        // Without a cursor, or in an empty list, the outline goes round the place of the first
        // row; Exists then guards the access to its item.
        const LONG index = std::max(m_cursor, 0);
        const bool onSelection = Exists(index) && m_items[index].selected;
        painter::FocusOutline(hps, RowRect(index), onSelection ? painter::kLight : painter::kDark);
    }
}

void ListBoxControl::PaintItem(HPS hps, LONG index) const
{
    const RECTL row = RowRect(index);
    // Scrolling sideways makes the strip negative: at 10 pixels it is 2 - 10 = -8, so the text
    // starts 8 pixels left of the row and the clipping in Paint cuts it off.
    const RECTL label = painter::WithoutStrip(row, Direction::Left, kTextIndent - m_left);
    const Item& item = m_items[index];
    // A list that drops down highlights the cursor's row, and its selected flags have no effect on
    // the picture here.
    if (m_dropsDown ? index != m_cursor : !item.selected) {
        painter::Text(hps, label, item.text, DT_VCENTER, Color(PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT),
            {.disabled = !IsEnabled()});
        return;
    }
    painter::Fill(hps, row, IsEnabled() ? Color(PP_HILITEBACKGROUNDCOLOR, SYSCLR_HILITEBACKGROUND) : painter::kShadow);
    painter::Text(hps, label, item.text, DT_VCENTER, Color(PP_HILITEFOREGROUNDCOLOR, SYSCLR_HILITEFOREGROUND));
}

} // namespace platform
