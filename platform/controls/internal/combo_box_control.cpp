/*
 * Joins an entry field, a drawn arrow button and a pop-up list box into one control. The list is a
 * window on the desktop; while it is open the box holds the mouse capture and translates points
 * into the list's coordinates. RequestList sends CBM_SHOWLIST, whose handler ShowList does the
 * opening and closing. A selection in the list comes back as LN_SELECT and is written into the
 * field, and a change of the field's text in turn marks the matching item.
 */
#include "platform/controls/internal/combo_box_control.h"

#include "platform/controls/entry_field.h"
#include "platform/controls/internal/windows.h"

#include <algorithm>
#include <utility>

namespace platform {

using painter::Direction;

namespace {

constexpr LONG kFieldPadding = 2;
// With a line height of 16 the field is 16 + 2 = 18 high and the box 18 + 5 = 23.
constexpr LONG kHeightAroundField = 5;
constexpr LONG kMostRows = 10;

} // namespace

MRESULT ComboBoxControl::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    // Passed on as one run of numbers, so an LM_ message outside these two ends would not reach
    // the list.
    if (message >= LM_QUERYITEMCOUNT && message <= LM_DELETEALL)
        return WinSendMsg(m_list->Window(), message, mp1, mp2);
    switch (message) {
    case CBM_SHOWLIST: ShowList(SHORT1FROMMP(mp1) != 0); return true;
    case CBM_ISLISTSHOWING: return m_open;
    case WM_HITTEST: return BoxRect().Contains(MousePoint(mp1)) ? HT_NORMAL : HT_TRANSPARENT;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK: Press(MousePoint(mp1)); return true;
    case WM_MOUSEMOVE: Follow(MousePoint(mp1)); break;
    case WM_BUTTON1UP: Release(MousePoint(mp1)); return true;
    // The list is no child of the box and would not disappear or be disabled along with it, so it
    // is closed first.
    case WM_BUTTON2DOWN:
    case WM_ENABLE:
    case WM_SHOW: RequestList(false); break;
    case WM_PRESPARAMCHANGED: FitToFont(); break;
    case WM_ADJUSTWINDOWPOS:
        // Only the first placing is cut down to the box; later heights are kept as given.
        if (!std::exchange(m_placed, true))
            Collapse(*PointerFromMp<SWP>(mp1));
        return 0;
    case WM_VSCROLL:
        if (m_open)
            return m_list->Handle(message, mp1, mp2);
        break;
    case WM_CONTROL:
        if (mp1 == MPFROM2SHORT(CBID_LIST, LN_SELECT))
            SelectionChanged();
        break;
    }
    return FieldHost::Handle(message, mp1, mp2);
}

bool ComboBoxControl::Create(const void*, const CREATESTRUCT& creation)
{
    // The desktop as parent lets the list reach beyond the box, and the box as owner gets its
    // notifications. It has no size yet, as ShowList places it at each opening.
    m_list = From<ListBoxControl>(WinCreateWindow(HWND_DESKTOP, WC_LISTBOX, "", Style() & LS_HORZSCROLL, 0, 0, 0, 0,
        Window(), HWND_TOP, CBID_LIST, nullptr, nullptr));
    if (!m_list)
        return false;
    m_list->m_dropsDown = true;
    return CreateField(CBID_EDIT, creation.pszText);
}

void ComboBoxControl::Destroy()
{
    // Null when Create could not make the list.
    if (m_list)
        WinDestroyWindow(m_list->Window());
}

void ComboBoxControl::Paint(HPS hps)
{
    PaintWell(hps, BoxRect());
    painter::ArrowButton(hps, ButtonRect(), Direction::Down, {.disabled = !IsEnabled(), .pressed = m_open});
}

void ComboBoxControl::Resized()
{
    RECTL field = BoxRect().Inflated(-painter::kBevelWidth, -painter::kBevelWidth);
    field.xRight = ButtonRect().xLeft;
    // The field gets the line height plus padding, and stays one pixel clear of the border and of
    // the button.
    PlaceWindow(Field(), painter::Strip(field, Direction::Up, LineHeight() + kFieldPadding).Inflated(-1, 0));
}

void ComboBoxControl::FocusChanged(bool gained)
{
    if (!gained)
        RequestList(false);
    FieldHost::FocusChanged(gained);
}

bool ComboBoxControl::Key(const KeyEvent& key)
{
    if (!key.IsDown() || !IsEnabled())
        return false;
    // First, so that Enter and Esc work the open list before anything else can use them.
    if (m_open && OpenListKey(key))
        return true;
    // The space bar opens the list only where nothing can be typed; otherwise it is a character
    // for the field.
    const bool opens = (key.virtualKey == VK_DOWN && key.Alt()) || (key.virtualKey == VK_SPACE && IsChoiceOnly());
    if (opens || (key.virtualKey == VK_F4 && !key.Alt())) {
        RequestList(!m_open);
        return true;
    }
    if (!IsChoiceOnly() && FieldHost::Key(key))
        return true;
    const LONG target = key.Alt() || key.Ctrl() ? LIT_NONE : m_list->KeyTarget(key);
    if (target == LIT_NONE)
        return false;
    // In an open list only the cursor moves, and the selection waits for Enter or the mouse. With
    // the list closed the item is selected at once.
    if (m_open)
        m_list->MoveCursor(target);
    else
        m_list->Select(target, true);
    return true;
}

bool ComboBoxControl::OpenListKey(const KeyEvent& key)
{
    switch (key.virtualKey) {
    case VK_ESC: RequestList(false); return true;
    case VK_NEWLINE:
    case VK_ENTER: Choose(m_list->m_cursor); return true;
    default: return false;
    }
}

ULONG ComboBoxControl::FieldStyle() const
{
    return IsChoiceOnly() ? ES_READONLY : 0;
}

// Whoever wrote the text, the selection follows it.
void ComboBoxControl::FieldChanged()
{
    const LONG selected = m_list->NextSelected(LIT_FIRST);
    // An item that already matches stays selected. With items a, b, a and the third one chosen, a
    // search from the start would move the selection to the first.
    if (selected == LIT_NONE || m_list->m_items[selected].text != FieldText())
        m_list->Mark(m_list->Search(LSS_CASESENSITIVE, LIT_FIRST, FieldText().c_str()), true);
    Notify(CBN_EFCHANGE);
}

RECTL ComboBoxControl::BoxRect() const
{
    return painter::Strip(Bounds(), Direction::Up, LineHeight() + kFieldPadding + kHeightAroundField);
}

RECTL ComboBoxControl::ButtonRect() const
{
    const RECTL inside = BoxRect().Inflated(-painter::kBevelWidth, -painter::kBevelWidth);
    return painter::Strip(inside, Direction::Right, WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL));
}

// On the desktop: below the box, or above it where the screen ends.
RECTL ComboBoxControl::ListRect() const
{
    const RECTL box = BoxRect();
    const LONG bar = HasStyle(LS_HORZSCROLL) ? WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL) : 0;
    // An empty list still gets one row, and beyond ten rows it scrolls. Three rows of 16 with a
    // border of 1 and no scroll bar give 3 * 16 + 2 = 50.
    const LONG height =
        std::clamp(m_list->Count(), 1, kMostRows) * m_list->RowHeight() + 2 * m_list->BorderWidth() + bar;
    POINTL corner = box.Origin();
    WinMapWindowPoints(Window(), HWND_DESKTOP, &corner, 1);
    // y counts upward from the bottom of the screen. For a list 50 high and a box 23 high, a box
    // at 200 puts the list at 150; a box at 30 has no room below, so the list starts at 53.
    corner.y += corner.y >= height ? -height : box.Height();
    return RECTL::At(corner, {box.Width(), height});
}

void ComboBoxControl::Collapse(SWP& position) const
{
    const LONG height = LineHeight() + kFieldPadding + kHeightAroundField;
    // Raises the bottom by what is cut off, so the top stays: y 100 and height 120 become y 197
    // and height 23, with the top still at 220.
    position.y += position.cy - height;
    position.cy = height;
}

void ComboBoxControl::FitToFont()
{
    SWP position;
    WinQueryWindowPos(Window(), &position);
    Collapse(position);
    PlaceWindow(Window(), position.Rect());
    Resized();
}

// As a message, because hooks and subclasses follow the list by it.
void ComboBoxControl::RequestList(bool shown)
{
    if (shown != m_open)
        WinSendMsg(Window(), CBM_SHOWLIST, shown, 0);
}

void ComboBoxControl::ShowList(bool shown)
{
    // The owner may fill the list in answer to the notification.
    if (shown == m_open || (shown && !Notify(CBN_SHOWLIST)))
        return;
    m_open = shown;
    Invalidate();
    // Measured after the notification, since the owner may just have changed the number of items.
    if (shown)
        PlaceWindow(m_list->Window(), ListRect());
    m_list->Resized();
    m_list->ScrollTo(0, 0);
    // Puts the cursor back on the selected item, so a row that was only pointed at is forgotten.
    m_list->MoveCursor(m_list->NextSelected(LIT_FIRST));
    // The list is shown without being activated, because a loss of focus would close it again.
    WinSetWindowPos(m_list->Window(), HWND_TOP, 0, 0, 0, 0, shown ? SWP_SHOW | SWP_ZORDER : SWP_HIDE);
    // With the capture, presses outside the list arrive here too and can close it.
    WinSetCapture(HWND_DESKTOP, shown ? Window() : NULLHANDLE);
}

void ComboBoxControl::Choose(LONG index)
{
    // Closing resets the list's cursor, which Enter passes in; index is a copy and keeps the
    // chosen row.
    RequestList(false);
    if (!m_list->Exists(index))
        return;
    m_list->Select(index, true);
    // The owner may destroy the box while it answers the selection.
    if (IsAlive())
        Notify(CBN_ENTER);
}

void ComboBoxControl::SelectionChanged()
{
    const LONG selected = m_list->NextSelected(LIT_FIRST);
    // Written before CBN_LBSELECT is sent, so the owner already finds the new text.
    WinSetWindowText(Field(), selected == LIT_NONE ? "" : m_list->m_items[selected].text.c_str());
    if (IsAlive())
        Notify(CBN_LBSELECT);
}

POINTL ComboBoxControl::InList(POINTL point) const
{
    WinMapWindowPoints(Window(), m_list->Window(), &point, 1);
    return point;
}

LONG ComboBoxControl::ItemAt(POINTL point) const
{
    point = InList(point);
    const LONG index = m_list->RowAt(point);
    // The item area leaves out the scroll bars, and Exists rejects the empty room below the last
    // item.
    return m_open && m_list->ItemArea().Contains(point) && m_list->Exists(index) ? index : LIT_NONE;
}

void ComboBoxControl::Press(POINTL point)
{
    POINTL inList = InList(point);
    if (!m_open) {
        TakeFocus();
        RequestList(true);
    } else if (!m_list->Bounds().Contains(inList)) {
        RequestList(false);
    } else if (const HWND bar = WinWindowFromPoint(m_list->Window(), &inList, false); bar != m_list->Window()) {
        // The capture keeps the press from the list's scroll bar, so it is handed on in the bar's
        // own coordinates. A press on an item does nothing yet, as Release makes the choice.
        WinMapWindowPoints(m_list->Window(), bar, &inList, 1);
        WinSendMsg(bar, WM_BUTTON1DOWN, MPFROMPOINT(inList), 0);
    }
}

void ComboBoxControl::Follow(POINTL point)
{
    // Leaves the cursor alone while the mouse stays within one row.
    if (const LONG index = ItemAt(point); index != LIT_NONE && index != m_list->m_cursor)
        m_list->MoveCursor(index);
}

void ComboBoxControl::Release(POINTL point)
{
    // The release of the click that opened the list is over the box, so the list stays open;
    // dragging into the list chooses in one movement.
    if (const LONG index = ItemAt(point); index != LIT_NONE)
        Choose(index);
}

} // namespace platform
