// Editing in place, with a window of the owner's. While it is open the list subclasses it, to catch the keys that leave
// the cell, and is its owner, to get the keys it has no use for.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "ovlist/private_messages.h"
#include "platform/controls/entry_field.h"

using namespace ovlist;

namespace {

// Lets a window that the owner supplies stand over a cell until a key, a focus change or another
// request ends the edit. OpenEdit asks the owner for the window and ShowEditor hooks it up;
// CloseEdit unhooks it, reports the end and may go on to another cell. Keys pass through
// EditorProc first, and those the editor leaves over come back through KeyFromEditor. The handlers
// share m_edit, where exitKey has to be set before CloseEdit, which consumes it to decide whether
// and where the cursor goes next.
constexpr ULONG kCellStateMask = 0xFFFF;

} // namespace

MRESULT EditSubWndProc(HWND editor, ULONG message, MPARAM mp1, MPARAM mp2)
{
    CRyTrapFrame frame("EditSubWndProc", 0, editor, message, mp1, mp2);
    COVList* list = COVList::FromWindow(WinQueryWindow(editor, QW_PARENT));
    if (!list || !list->m_edit.savedProcedure)
        return 0;
    // Handling the message can notify the owner, which may destroy the list; this reference keeps
    // the object alive until the call returns.
    const std::shared_ptr<COVList> keepAlive = list->m_self;
    return list->EditorProc(message, mp1, mp2);
}

void COVList::SetEditWindow(HWND window)
{
    CloseEdit(OVLO_MESSAGE);
    m_edit.window = window;
    if (!window)
        return;
    WinShowWindow(window, false);
    WinSetParent(window, m_window, false);
}

bool COVList::IsCellEditable(CellPosition cell) const
{
    // Each area has its own edit flag in the column, found by shifting the title's flag by the
    // area's index.
    return Rows().All().Contains(cell.row) && Columns().All().Contains(cell.col)
        && (m_columns.ColFlags(cell.col) & (OVLCF_EDITTITLE << AreaIndex(Rows().AreaOf(cell.row))));
}

bool COVList::OpenEdit(CellPosition cell, ULONG origin, char firstCharacter)
{
    CRyTrapFrame frame("COVList::OpenEdit");
    if (!IsCellEditable(cell))
        return false;
    CloseEdit(origin | OVLEDIT_OTHERCELL);
    ScrollIntoView(cell);
    // Closing the previous edit can be refused or can run owner code, so the state and the cell
    // are checked again. A cell that scrolling could not bring into view gets no editor.
    if (m_edit.IsOpen() || !IsCellEditable(cell) || VisibleCellRect(cell).IsEmpty())
        return false;

    const RECTL rect = QueryCellRect(cell);
    SOVListEdit record{FillCellStructSel(cell), m_edit.window, rect.xLeft, rect.yBottom, rect.Width() + 1,
        rect.Height(), firstCharacter};
    record.cell.flags |= origin;
    Notify(OVLN_BEGINEDIT, MPFROMP(&record));
    // The owner may have opened another edit during the notification, or have left no window in
    // the record; either way this request ends here.
    if (m_edit.IsOpen() || !record.hwndEdit || !WinSetParent(record.hwndEdit, m_window, false))
        return false;

    m_edit.window = record.hwndEdit;
    m_edit.cell = cell;
    m_edit.record = record;
    ShowEditor();
    return true;
}

void COVList::ShowEditor()
{
    const SOVListEdit& record = m_edit.record;
    m_edit.lastKey = {};
    m_edit.savedProcedure = WinSubclassWindow(m_edit.window, EditSubWndProc);
    m_edit.savedOwner = WinQueryWindow(m_edit.window, QW_OWNER);
    WinSetOwner(m_edit.window, m_window);
    WinSetWindowPos(
        m_edit.window, HWND_TOP, record.x, record.y, record.cx, record.cy, SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW);
    // Posted, so that the focus moves only once the message now being handled is finished.
    WinPostMsg(m_window, OVLM_P_FOCUS, MPFROMHWND(m_edit.window), 0);
}

bool COVList::CloseEdit(ULONG reason)
{
    CRyTrapFrame frame("COVList::CloseEdit");
    if (!m_edit.IsOpen())
        return false;
    // The key is taken out at once, so a close that happens inside the notification below cannot
    // follow it a second time.
    const USHORT exitKey = std::exchange(m_edit.exitKey, 0);
    if (!CanLeaveBy(exitKey)) {
        WinPostMsg(m_window, OVLM_P_FOCUS, MPFROMHWND(m_edit.window), 0);
        return false;
    }

    const CellPosition edited = std::exchange(m_edit.cell, {});
    // A copy, since the owner or the exit key may start another edit that overwrites
    // m_edit.record.
    SOVListEdit record = m_edit.record;
    // The low 16 bits stay and the flags of the opening give way to the reason: 0x00420003 keeps
    // 0x0003 before the reason is added.
    record.cell.flags = (record.cell.flags & kCellStateMask) | reason;
    // The editor is unhooked before the owner hears of the end, so the handler can open a new edit
    // or reuse the window.
    HideEditor();
    Notify(OVLN_ENDEDIT, MPFROMP(&record));
    if (exitKey)
        FollowExitKey(exitKey, edited, reason);
    return true;
}

void COVList::HideEditor()
{
    // With savedProcedure null, EditSubWndProc answers 0 to a message that still reaches it.
    WinSubclassWindow(m_edit.window, std::exchange(m_edit.savedProcedure, nullptr));
    WinSetOwner(m_edit.window, m_edit.savedOwner);
    // The focus is moved only if the editor holds it, so a focus that has gone to another window
    // stays there.
    if (WinIsChild(WinQueryFocus(HWND_DESKTOP), m_edit.window))
        WinSetFocus(HWND_DESKTOP, m_window);
    WinShowWindow(m_edit.window, false);
}

bool COVList::CanLeaveBy(USHORT exitKey) const
{
    const CellPosition cell = m_edit.cell;
    if (exitKey == VK_UP || exitKey == VK_DOWN)
        return Rows().Body().Contains(cell.row + (exitKey == VK_UP ? -1 : 1));
    if (exitKey != VK_LEFT && exitKey != VK_RIGHT)
        return true;
    const LONG direction = exitKey == VK_LEFT ? -1 : 1;
    // The search starts one column beyond the cell and passes over hidden columns; the column
    // found must also be scrolled and editable.
    const LONG col = m_columns.NextVisible(cell.col + direction, direction);
    return Columns().Scrolled().Contains(col) && IsCellEditable({cell.row, col});
}

// Tab and Backtab move the cursor silently; an arrow key moves it as it always does.
void COVList::FollowExitKey(USHORT exitKey, CellPosition edited, ULONG reason)
{
    const bool isTab = exitKey == VK_TAB || exitKey == VK_BACKTAB;
    CellPosition next = isTab ? TabTarget(edited, exitKey == VK_TAB ? 1 : -1) : edited;
    m_cursor = NearestSelectable(next);
    DrawCursor();
    if (!isTab) {
        Char(m_edit.lastKey);
        next = {m_cursor.row, IsCellMode() ? m_cursor.col : edited.col};
    }
    // The arrow key may already have opened an editor through MoveCursor, and that one must stay.
    if (!m_edit.IsOpen())
        OpenEdit(next, reason | OVLEDIT_FOLLOWS);
}

// The next scrolled column, and round from the end of one body row to the start of the next.
CellPosition COVList::TabTarget(CellPosition cell, LONG direction) const
{
    const Range cols = Columns().Scrolled();
    const Range rows = Rows().Body();
    cell.col += direction;
    // With columns 1 to 3 and rows 1 to 5, Tab from row 2, column 3 gives row 3, column 1; from
    // row 5, column 3 it wraps to row 1, column 1.
    if (!cols.Contains(cell.col))
        cell = {cell.row + direction, direction > 0 ? cols.first : cols.last};
    if (!rows.Contains(cell.row))
        cell.row = direction > 0 ? rows.first : rows.last;
    return cell;
}

MRESULT COVList::EditorProc(ULONG message, MPARAM mp1, MPARAM mp2)
{
    const HWND editor = m_edit.window;
    // Kept in a local because EditorKey may close the edit and clear the field, while the message
    // may still have to be passed on.
    const PFNWP procedure = m_edit.savedProcedure;
    if (message == WM_SETFOCUS && !SHORT1FROMMP(mp2) && HWNDFROMMP(mp1) == m_window)
        EditorLostFocusToList();
    if (message != WM_CHAR)
        return procedure(editor, message, mp1, mp2);

    const Key key = Key::FromMessage(mp1, mp2);
    const MRESULT result = !key.Has(KC_KEYUP) && EditorKey(key) ? 1 : procedure(editor, message, mp1, mp2);
    // During the call above, the editor can hand the key to its owner, and KeyFromEditor then
    // finds exitKey set. Afterwards it must be cleared, or a later close would move the cursor by
    // a stale key.
    m_edit.exitKey = 0;
    return result;
}

// Returns whether the key is kept from the editor.
bool COVList::EditorKey(Key key)
{
    m_edit.lastKey = key;
    const USHORT virtualKey = key.virtualKey;
    if (key.IsVirtual()) {
        if (!HasOption(OVLOPT_EDITONTYPING))
            return false;
        const bool leaves = EditTrigger() == OVLOPT_EDITONTYPING && IsAtTextBoundary(virtualKey);
        // Up and Down are only remembered here and still go to the editor, which may have a use
        // for them. Left and Right at the end of the text leave at once.
        m_edit.exitKey = leaves || virtualKey == VK_UP || virtualKey == VK_DOWN ? virtualKey : 0;
        if (leaves)
            CloseEdit(OVLEDIT_PASSKEY);
        return leaves;
    }

    const bool isTab = virtualKey == VK_TAB || virtualKey == VK_BACKTAB;
    if (key.Has(KC_ALT | KC_CTRL)
        || !(isTab || virtualKey == VK_NEWLINE || virtualKey == VK_ENTER || virtualKey == VK_ESC))
        return false;
    // Tab moves on to another cell, whereas Enter and Esc end the edit where it is.
    m_edit.exitKey = isTab ? virtualKey : 0;
    CloseEdit(OVLO_KEYBOARD | (virtualKey == VK_ESC ? OVLEDIT_CANCELLED : 0));
    return true;
}

bool COVList::IsAtTextBoundary(USHORT virtualKey) const
{
    if ((virtualKey != VK_LEFT && virtualKey != VK_RIGHT) || !HasClass(m_edit.window, WC_ENTRYFIELD))
        return false;
    const MRESULT selection = WinSendMsg(m_edit.window, EM_QUERYSEL, 0, 0);
    const LONG boundary = virtualKey == VK_LEFT ? 0 : WinQueryWindowTextLength(m_edit.window);
    // Both ends of the selection must lie at the boundary. In a text of 5 characters Right leaves
    // at 5 and 5, but not while 0 to 5 is selected.
    return SHORT1FROMMR(selection) == boundary && SHORT2FROMMR(selection) == boundary;
}

// A key that the editor had no use for. Up and Down thus leave an entry field but turn a spin button.
bool COVList::KeyFromEditor(Key key)
{
    if (m_edit.exitKey) {
        CloseEdit(OVLEDIT_PASSKEY);
        return true;
    }
    if (!IsCellMode() || EditTrigger() != OVLOPT_EDITONCURSOR || !key.IsVirtual())
        return false;
    const CellPosition edited = m_edit.cell;
    m_cursor = NearestSelectable(edited);
    // A move to a cell that cannot be edited leaves the old editor open, because OpenEdit gives up
    // before closing it. It is closed here.
    if (Char(key) && m_edit.cell == edited && m_cursor != edited)
        CloseEdit(OVLEDIT_PASSKEY);
    return true;
}

void COVList::EditorLostFocusToList()
{
    m_cursor = NearestSelectable(m_edit.cell);
    // When editing follows the cursor, the last key is tried on the list instead, and the editor
    // gets the focus back if that key does nothing.
    if (!IsCellMode() || EditTrigger() != OVLOPT_EDITONCURSOR)
        CloseEdit(OVLEDIT_PASSKEY);
    else if (!m_edit.lastKey.IsVirtual() || !Char(m_edit.lastKey))
        WinPostMsg(m_window, OVLM_P_FOCUS, MPFROMHWND(m_edit.window), 0);
}
