// Keys. Each function returns whether it handled its key; a direction is -1 for up or left and 1 for down or right.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"

using namespace ovlist;

namespace {

// Sorts key messages and turns them into cursor moves, selection, scrolling or an edit. OnChar
// drops key releases and separates keys passed on by an open editor from the list's own, and Char
// then splits those into movement keys, control characters and typed ones. A movement function
// works out its target, calls SetCursor with OVLO_KEYBOARD and scrolls afterwards, because the
// scroll distance depends on the new cursor. A false result leaves the key to whoever is next in
// line.
constexpr char kExtendedKeyMark = '\xE0';

bool IsLocked(LONG virtualKey)
{
    return (WinGetKeyState(HWND_DESKTOP, virtualKey) & KEYSTATE_TOGGLED) != 0;
}

LONG EndOf(Range range, LONG direction)
{
    return direction < 0 ? range.first : range.last;
}

} // namespace

Key Key::FromMessage(MPARAM mp1, MPARAM mp2)
{
    const USHORT flags = SHORT1FROMMP(mp1);
    // Without KC_VIRTUALKEY the code counts as 0, so later comparisons with virtual keys cannot
    // match by chance.
    return {flags, static_cast<char>(SHORT1FROMMP(mp2)), flags & KC_VIRTUALKEY ? SHORT2FROMMP(mp2) : USHORT{}};
}

bool Key::IsCharacter() const
{
    // With Num Lock on, a virtual key that carries a character of its own counts as typed; the
    // extended mark does not count as such a character.
    return Has(KC_CHAR) || (Has(KC_VIRTUALKEY) && character && character != kExtendedKeyMark && IsLocked(VK_NUMLOCK));
}

bool COVList::OnChar(MPARAM mp1, MPARAM mp2)
{
    const Key key = Key::FromMessage(mp1, mp2);
    if (key.Has(KC_KEYUP) || m_metrics.HasStyle(WS_DISABLED))
        return false;
    // The list is the editor's owner, so a key that arrives while an edit is open and the list
    // lacks the focus came from the editor.
    return m_edit.IsOpen() && !m_hasFocus ? KeyFromEditor(key) : Char(key);
}

bool COVList::Char(Key key)
{
    CRyTrapFrame frame("COVList::Char");
    // SetCursor reads this to keep or drop the anchor. The old value comes back on return, which
    // matters as Char can run inside itself when an edit is left by a key.
    ScopedValue shift(m_keyboard.shift, key.Has(KC_SHIFT));
    if (key.IsVirtual())
        return VirtualChar(key);
    if (!key.IsCharacter())
        return key.Has(KC_CTRL) && !key.Has(KC_ALT) && ControlChar(key.character);
    if (key.Has(KC_CTRL | KC_ALT))
        return false;

    switch (key.virtualKey) {
    case VK_BACKSPACE:
    case VK_TAB:
    case VK_BACKTAB: return false;
    case VK_NEWLINE:
    case VK_ENTER: SingleEmphasisNotify(OVLN_ENTER, m_cursor, OVLO_KEYBOARD); return true;
    case VK_ESC: return EscapeKey();
    default: return Char(key.character);
    }
}

bool COVList::Char(char character)
{
    // Here a space opens the editor too and does not select; the character travels in the edit
    // record so that the owner can start the text with it.
    if (IsCellMode() && EditTrigger() == OVLOPT_EDITONTYPING)
        return OpenEdit(m_cursor, OVLO_KEYBOARD, character);
    if (character == ' ')
        return SpaceKey();
    StartJump(character);
    return false;
}

bool COVList::ControlChar(char character)
{
    const bool selects = character == '+' || character == '/' || character == ':';
    if (!selects && character != ',' && character != '-')
        return false;
    // Clearing works in any selection mode, but selecting everything needs the multiple selection
    // bit. The key counts as handled in both cases.
    if (!selects || (SelectionMode() & OVLS_MULTIPLESEL))
        SelectAll(OVLO_KEYBOARD, selects ? Membership::In : Membership::Out);
    return true;
}

bool COVList::SpaceKey()
{
    if (SelectionMode() == 0)
        return false;
    // In extended mode a space on a selected cell clears the whole selection, and on an unselected
    // one selects it alone. The other modes just toggle.
    if (SelectionMode() != OVLS_EXTENDEDSEL)
        ToggleSelection(m_cursor, OVLO_KEYBOARD);
    else if (IsSelected(m_cursor))
        SelectAll(OVLO_KEYBOARD, Membership::Out);
    else
        SelectOnly(m_cursor, OVLO_KEYBOARD);
    return true;
}

bool COVList::EscapeKey()
{
    // A column border being dragged comes first. With no drag and no open edit the result is
    // false, so Esc can still reach the dialog.
    if (!m_borderDrag)
        return CloseEdit(OVLO_KEYBOARD);
    CancelColSizing();
    return true;
}

bool COVList::VirtualChar(Key key)
{
    // Any virtual key ends the search typed so far, even one that is not handled below.
    m_keyboard.searchLength = 0;
    if (key.Has(KC_ALT))
        return false;
    const bool control = key.Has(KC_CTRL);
    switch (key.virtualKey) {
    case VK_UP: return LineKey(-1, control);
    case VK_DOWN: return LineKey(1, control);
    case VK_PAGEUP: return control ? ColumnPageKey(-1) : PageKey(-1);
    case VK_PAGEDOWN: return control ? ColumnPageKey(1) : PageKey(1);
    case VK_HOME: return control ? ColumnEndKey(-1) : EndKey(-1);
    case VK_END: return control ? ColumnEndKey(1) : EndKey(1);
    case VK_LEFT: return !control && ColumnKey(-1);
    case VK_RIGHT: return !control && ColumnKey(1);
    default: return false;
    }
}

bool COVList::LineKey(LONG direction, bool control)
{
    if (!m_cursor.IsValid() || m_cursor.row == EndOf(Rows().Body(), direction))
        return false;
    const LONG step = direction * (control ? DistanceToTextChange(direction) : 1);
    SetCursor({m_cursor.row + step, m_cursor.col}, OVLO_KEYBOARD);
    // With Scroll Lock the list moves by as many rows as the cursor, so 3 rows scroll 3 steps. The
    // product is formed in 64 bits and then saturated, since a long jump could overflow a LONG.
    VScroll(IsLocked(VK_SCRLLOCK) ? Saturated(std::int64_t{step} * QueryVScrollStep())
                                  : m_rows.QueryRowViewable(m_cursor.row));
    return true;
}

bool COVList::PageKey(LONG direction)
{
    // Both limits are at least 1: the inner one prevents a division by zero, and the outer one
    // makes a very low window still move by a row. A page of 205 with a pitch of 20 gives 10 rows.
    const LONG pageRows = std::max(1, PageSize().cy / std::max(1, m_rows.BodyPitch()));
    const LONG rowsAhead = direction < 0 ? m_cursor.row - Rows().header : Rows().BodyEnd() - m_cursor.row;
    // Near the end the key becomes Home or End; EndKey also rejects a missing cursor.
    if (!m_cursor.IsValid() || rowsAhead <= pageRows)
        return EndKey(direction);
    SetCursor({m_cursor.row + direction * pageRows, Columns().left}, OVLO_KEYBOARD);
    VScroll(direction * PageSize().cy);
    return true;
}

bool COVList::EndKey(LONG direction)
{
    const LONG row = EndOf(Rows().Body(), direction);
    if (!m_cursor.IsValid() || m_cursor.row == row)
        return false;
    SetCursor({row, m_cursor.col}, OVLO_KEYBOARD);
    VScroll(m_rows.QueryRowViewable(row));
    return true;
}

bool COVList::ColumnKey(LONG direction)
{
    if (!IsCellMode())
        return ScrollSideways(direction * QueryHScrollStep());
    const LONG col = m_columns.NextVisible(m_cursor.col + direction, direction);
    // No further visible column in that direction means the key is not handled.
    if (!m_cursor.IsValid() || !Columns().Scrolled().Contains(col))
        return false;
    SetCursor({m_cursor.row, col}, OVLO_KEYBOARD);
    ScrollSideways(IsLocked(VK_SCRLLOCK) ? direction * QueryHScrollStep() : m_columns.QueryColViewable(col));
    return true;
}

// In cell mode the key also goes on to the owner.
bool COVList::ColumnPageKey(LONG direction)
{
    if (!IsCellMode())
        return ScrollSideways(direction * PageSize().cx);
    if (m_cursor.IsValid()) {
        // Looks one page width away from the left edge of the cursor's column: from 300 with a
        // page of 500 it looks at 800. If no column lies there, the end column is taken.
        const LONG col =
            m_columns.FindCol(m_columns.Slot(m_cursor.col).from + direction * PageSize().cx, Group::Scrolled);
        MoveToColumn(col >= 0 ? col : EndOf(Columns().Scrolled(), direction));
    }
    return false;
}

bool COVList::ColumnEndKey(LONG direction)
{
    if (m_keyboard.shift)
        return false;
    // Without cells the distance is the whole data width, which covers the way to either end from
    // any position.
    return IsCellMode() ? MoveToColumn(EndOf(Columns().Scrolled(), direction))
                        : ScrollSideways(direction * DataSize().cx);
}

bool COVList::MoveToColumn(LONG col)
{
    if (!m_cursor.IsValid() || col == m_cursor.col)
        return false;
    SetCursor({m_cursor.row, col}, OVLO_KEYBOARD);
    ScrollSideways(m_columns.QueryColViewable(col));
    return true;
}

// A key that scrolls nothing is left to the dialog, which may move the focus with it.
bool COVList::ScrollSideways(LONG distance)
{
    const LONG before = View().scroll.x;
    // The position is compared because a request at the end of the range may move nothing.
    HScroll(distance);
    return View().scroll.x != before;
}
