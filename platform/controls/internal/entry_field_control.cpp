/*
 * Runs a one-line text field: messages, keys and mouse presses become calls on a LineEditor, which
 * holds the text, cursor and selection, while this code measures, scrolls and paints. What the
 * user enters or deletes goes through Enter, and a successful edit ends in TextChanged, which
 * stores the text, refreshes and notifies. Plain cursor moves and selections end in Refresh, which
 * keeps m_firstVisible and the blinking cursor in step with the editor. When the parent is a
 * FieldHost, the field takes styles from it, asks it about characters and leaves the keyboard
 * focus to it.
 */
#include "platform/controls/internal/entry_field_control.h"

#include "platform/kernel/code_page.h"

namespace platform {

namespace {

// Between the window's edge or the border and the text; the cursor stands in it at either end.
constexpr LONG kTextIndent = 1;

} // namespace

MRESULT EntryFieldControl::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_QUERYDLGCODE: return DLGC_ENTRYFIELD;
    // The position is changed in place, through the pointer in the message.
    case WM_ADJUSTWINDOWPOS: AddMargin(*PointerFromMp<SWP>(mp1)); return 0;
    case WM_PRESPARAMCHANGED: Refresh(); break;
    // A transparent hit lets the mouse message go on to the host beneath, which a choice-only
    // field leaves the mouse to.
    case WM_HITTEST: return Host() && Host()->IsChoiceOnly() ? HT_TRANSPARENT : HT_NORMAL;
    case WM_BUTTON1DOWN: Press(MousePoint(mp1), SHORT2FROMMP(mp2) & KC_SHIFT); return true;
    case WM_MOUSEMOVE: Follow(MousePoint(mp1)); return true;
    case WM_BUTTON1UP: m_hold.End(); return true;
    case WM_BUTTON1DBLCLK:
        m_editor.SelectWordAt(PositionAt(MousePoint(mp1).x));
        Refresh();
        return true;
    case WM_SETWINDOWPARAMS:
        // Other kinds of parameters are ignored here. A null text counts as an empty one.
        if (const auto& parameters = *PointerFromMp<WNDPARAMS>(mp1); parameters.fsStatus & WPM_TEXT)
            SetText(parameters.pszText ? parameters.pszText : "");
        return true;
    case EM_QUERYSEL: return MRFROM2SHORT(m_editor.SelectionStart(), m_editor.SelectionEnd());
    case EM_SETSEL: Select(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)); return true;
    case EM_SETTEXTLIMIT: m_editor.SetLimit(SHORT1FROMMP(mp1)); return true;
    case EM_QUERYFIRSTCHAR: return m_firstVisible;
    case EM_QUERYREADONLY: return IsReadOnly();
    case EM_SETREADONLY:
        // This changes the field's own style. A read-only style that comes from the host stays in
        // force, since IsReadOnly looks at both.
        SetStyle(ES_READONLY, SHORT1FROMMP(mp1) != 0);
        Invalidate();
        return true;
    }
    return Control::Handle(message, mp1, mp2);
}

// The limit goes in before the text, and the selection after it because its positions refer to
// that text. A limit of 0 leaves the editor's own. StoreText is used instead of TextChanged, so
// creation sends no EN_CHANGE.
bool EntryFieldControl::Create(const void* controlData, const CREATESTRUCT& creation)
{
    const auto data = controlData ? *static_cast<const ENTRYFDATA*>(controlData) : ENTRYFDATA{};
    if (data.cchEditLimit)
        m_editor.SetLimit(data.cchEditLimit);
    m_editor.SetText(creation.pszText ? creation.pszText : "");
    m_editor.Select(data.ichMinSel, data.ichMaxSel);
    StoreText();
    return true;
}

void EntryFieldControl::FocusChanged(bool gained)
{
    // Set before Refresh, which reads it to decide whether to create a cursor. Losing the focus
    // also ends a drag, so later mouse moves no longer extend the selection.
    m_focused = gained;
    if (!gained) {
        m_hold.End();
        WinDestroyCursor(Window());
    }
    Refresh();
}

// Null when the parent is no FieldHost; the callers test for that and then treat the field as
// standing alone.
std::shared_ptr<FieldHost> EntryFieldControl::Host() const
{
    return From<FieldHost>(Parent());
}

// Asked afresh on each call, because the host's styles may change at any time.
ULONG EntryFieldControl::FieldStyle() const
{
    const auto host = Host();
    return Style() | (host ? host->FieldStyle() : 0);
}

bool EntryFieldControl::IsUsable() const
{
    return IsEnabled() && (!Host() || WinIsWindowEnabled(Parent()));
}

// Gives whether the key was used. Text comes first, then Ctrl with a character but no virtual key,
// then the virtual keys; Alt combinations are left to others.
bool EntryFieldControl::Key(const KeyEvent& key)
{
    if (!key.IsDown() || !IsUsable())
        return false;
    if (key.IsText()) {
        // A refused character sounds the alarm but still counts as used, so it goes no further.
        if (!Enter(std::string(1, static_cast<char>(key.character))))
            WinAlarm(HWND_DESKTOP, WA_WARNING);
        return true;
    }
    if (key.Alt())
        return false;
    if (key.Ctrl() && !key.virtualKey)
        return ShortcutKey(ToUpper(static_cast<char>(key.character)));
    return MovementKey(key) || EditingKey(key);
}

bool EntryFieldControl::ShortcutKey(char letter)
{
    switch (letter) {
    case 'A': Select(0, m_editor.Text().size()); return true;
    case 'C': Copy(); return true;
    case 'V': Paste(); return true;
    case 'X': Cut(); return true;
    default: return false;
    }
}

bool EntryFieldControl::MovementKey(const KeyEvent& key)
{
    const std::size_t cursor = m_editor.Cursor();
    // Without Shift, an arrow key first collapses a selection to its edge: with 2 to 5 selected,
    // Left goes to 2 and Right to 5. With Ctrl the word functions decide instead.
    const bool leavesSelection = m_editor.HasSelection() && !key.Shift();
    // Subtracting the comparison keeps the unsigned position from wrapping: 3 becomes 2, but 0
    // stays 0.
    const std::size_t left = leavesSelection ? m_editor.SelectionStart() : cursor - (cursor > 0);
    const std::size_t right = leavesSelection ? m_editor.SelectionEnd() : cursor + 1;
    switch (key.virtualKey) {
    case VK_LEFT: MoveCursor(key.Ctrl() ? m_editor.PreviousWord() : left, key.Shift()); return true;
    case VK_RIGHT: MoveCursor(key.Ctrl() ? m_editor.NextWord() : right, key.Shift()); return true;
    case VK_HOME: MoveCursor(0, key.Shift()); return true;
    case VK_END: MoveCursor(m_editor.Text().size(), key.Shift()); return true;
    default: return false;
    }
}

// The Shift test for Delete must come before the plain one, or Shift+Delete would erase without
// copying. A key listed here counts as used even if nothing could be removed.
bool EntryFieldControl::EditingKey(const KeyEvent& key)
{
    const std::size_t cursor = m_editor.Cursor();
    if (key.virtualKey == VK_BACKSPACE)
        Erase(key.Ctrl() ? m_editor.PreviousWord() : cursor - (cursor > 0));
    else if (key.virtualKey == VK_DELETE && key.Shift())
        Cut();
    else if (key.virtualKey == VK_DELETE)
        Erase(key.Ctrl() ? m_editor.NextWord() : cursor + 1);
    else if (key.virtualKey == VK_INSERT && key.Shift())
        Paste();
    else if (key.virtualKey == VK_INSERT && key.Ctrl())
        Copy();
    else
        return false;
    return true;
}

void EntryFieldControl::Press(POINTL point, bool extend)
{
    // A host gets the focus in the field's place and passes the news on through
    // FieldHost::FocusChanged.
    WinSetFocus(HWND_DESKTOP, Host() ? Parent() : Window());
    m_hold.Begin();
    MoveCursor(PositionAt(point.x), extend);
}

void EntryFieldControl::Follow(POINTL point)
{
    if (m_hold.IsActive())
        MoveCursor(PositionAt(point.x), true);
    const HPOINTER offered = WinQuerySysPointer(HWND_DESKTOP, SPTR_TEXT, false);
    // The owner may answer with another pointer; a null answer means the offered text pointer is
    // used.
    const auto answered = static_cast<HPOINTER>(WinSendMsg(Owner(), WM_CONTROLPOINTER, Id(), offered));
    WinSetPointer(HWND_DESKTOP, answered ? answered : offered);
}

void EntryFieldControl::MoveCursor(std::size_t position, bool extend)
{
    m_editor.MoveCursor(position, extend ? LineEditor::Selecting::Yes : LineEditor::Selecting::No);
    Refresh();
}

void EntryFieldControl::Select(std::size_t anchor, std::size_t cursor)
{
    m_editor.Select(anchor, cursor);
    Refresh();
}

void EntryFieldControl::SetText(std::string_view text)
{
    // A copy, since the editor is about to change. The comparison uses what the editor holds
    // afterwards, not the argument, so setting an equal text sends no EN_CHANGE.
    const std::string before = m_editor.Text();
    m_editor.SetText(text);
    if (m_editor.Text() != before)
        TextChanged();
    else
        Refresh();
}

// What the user types, pastes or deletes.
bool EntryFieldControl::Enter(std::string_view text)
{
    const auto host = Host();
    // One unacceptable character refuses the whole text. An empty text passes, so a host's filter
    // can't block deletion.
    const bool refused = host && !std::all_of(text.begin(), text.end(), [&host](char c) { return host->Accepts(c); });
    // Replace comes last in the chain, so a refused or read-only field keeps its text and
    // selection.
    if (refused || IsReadOnly() || !m_editor.Replace(text))
        return false;
    TextChanged();
    return true;
}

// Deletes the selection, or else what lies between the cursor and the given position.
bool EntryFieldControl::Erase(std::size_t upTo)
{
    // The range is first made a selection, which Enter then replaces with nothing: Backspace at 3
    // passes 2, selects 2 to 3 and removes it. A read-only field is skipped so that no stray
    // selection appears.
    if (!m_editor.HasSelection() && !IsReadOnly())
        m_editor.MoveCursor(upTo, LineEditor::Selecting::Yes);
    return Enter("");
}

bool EntryFieldControl::Copy() const
{
    if (m_editor.HasSelection())
        SetClipboardText(m_editor.Selection());
    return m_editor.HasSelection();
}

// In a read-only field the selection is still copied, but Enter refuses to remove it.
void EntryFieldControl::Cut()
{
    if (Copy())
        Enter("");
}

void EntryFieldControl::Paste()
{
    const std::string text = ClipboardText();
    // Only the first line is taken: "ab\r\ncd" gives "ab". Without a line break the search gives
    // npos and the whole text is kept.
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    // Entering an empty line would delete the selection, so nothing is done.
    if (!line.empty())
        Enter(line);
}

// The default procedure answers the queries for the text.
void EntryFieldControl::StoreText()
{
    std::string text = m_editor.Text();
    WNDPARAMS parameters{.fsStatus = WPM_TEXT, .cchText = static_cast<ULONG>(text.size()), .pszText = text.data()};
    // Called directly, because a sent WM_SETWINDOWPARAMS would come back to Handle and SetText.
    WinDefWindowProc(Window(), WM_SETWINDOWPARAMS, MPFROMP(&parameters), 0);
}

// The text is stored before the notification, so that whoever asks for it on EN_CHANGE gets the
// new one.
void EntryFieldControl::TextChanged()
{
    StoreText();
    Refresh();
    Notify(EN_CHANGE);
}

// With ES_MARGIN, the given position means the area inside the margin. The origin moves out by one
// margin and the size grows by two, each only if its flag says the values count.
void EntryFieldControl::AddMargin(SWP& position) const
{
    if (!HasStyle(ES_MARGIN))
        return;
    if (position.fl & SWP_MOVE) {
        position.x -= kEntryFieldMargin;
        position.y -= kEntryFieldMargin;
    }
    if (position.fl & SWP_SIZE) {
        position.cx += 2 * kEntryFieldMargin;
        position.cy += 2 * kEntryFieldMargin;
    }
}

RECTL EntryFieldControl::TextArea() const
{
    const LONG margin = HasStyle(ES_MARGIN) ? kEntryFieldMargin : 0;
    // Negative values shrink the rectangle. Vertically no more than the bevel is taken off, which
    // leaves the rest of the margin to tall characters.
    return Bounds().Inflated(-margin - kTextIndent, -std::min(margin, painter::kBevelWidth));
}

LONG EntryFieldControl::WidthUpTo(std::size_t position) const
{
    // A position past the end measures the whole text, as substr cuts the count down.
    return TextSize(std::string_view(m_editor.Text()).substr(0, position)).cx;
}

// Where the first character is, or would be if it were not scrolled out.
LONG EntryFieldControl::TextLeft() const
{
    const RECTL area = TextArea();
    // Negative when the text is too wide; it is then shifted left by the scrolled-out part and
    // never centred. With 100 pixels and a text of 40, centring adds 30.
    const LONG spare = area.Width() - WidthUpTo(m_editor.Text().size());
    if (spare < 0)
        return area.xLeft - WidthUpTo(m_firstVisible);
    return area.xLeft + (FieldStyle() & ES_CENTER ? spare / 2 : 0);
}

std::size_t EntryFieldControl::PositionAt(LONG x) const
{
    const std::string_view text = m_editor.Text();
    LONG left = TextLeft();
    for (std::size_t position = 0; position < text.size(); ++position) {
        const LONG width = TextSize(text.substr(position, 1)).cx;
        // The middle of a character divides the positions: for one at 10 that is 7 wide, an x up
        // to 13 gives the position before it and 14 the one after.
        if (x < left + (width + 1) / 2)
            return position;
        left += width;
    }
    return text.size();
}

void EntryFieldControl::Refresh()
{
    const RECTL area = TextArea();
    const LONG cursor = WidthUpTo(m_editor.Cursor());
    const LONG end = WidthUpTo(m_editor.Text().size());
    m_firstVisible = std::min(m_firstVisible, m_editor.Cursor());
    // Scrolls forward until the cursor fits. Stopping at the cursor ends the loop even if the area
    // has no width.
    while (m_firstVisible < m_editor.Cursor() && cursor - WidthUpTo(m_firstVisible) > area.Width())
        ++m_firstVisible;
    // Scrolls back while the rest of the text still fits, so that deleting or widening leaves no
    // needless gap: with a width of 50 and an end at 120, a start at 72 is taken, one at 64 is
    // not.
    while (m_firstVisible > 0 && end - WidthUpTo(m_firstVisible - 1) <= area.Width())
        --m_firstVisible;
    Invalidate();

    if (!m_focused || (Host() && Host()->IsChoiceOnly()))
        return;
    const RECTL line = painter::Centered(area, {area.Width(), std::min(LineHeight(), area.Height())});
    WinCreateCursor(Window(), TextLeft() + cursor, line.yBottom, 0, line.Height(), CURSOR_SOLID, nullptr);
    WinShowCursor(Window(), true);
}

void EntryFieldControl::Paint(HPS hps)
{
    const painter::State state{.disabled = !IsUsable()};
    const RECTL inside = HasStyle(ES_MARGIN) ? painter::DrawBevel(hps, Bounds(), painter::Bevel::Sunken) : Bounds();
    painter::Fill(hps, inside, state.disabled ? painter::kFace : Color(PP_BACKGROUNDCOLOR, SYSCLR_ENTRYFIELD));

    const std::string& text = m_editor.Text();
    const RECTL area = TextArea();
    const RECTL line{TextLeft(), area.yBottom, area.xRight, area.yTop};
    // Set after the background is filled, which covers more than the text area. It keeps scrolled
    // text off the border.
    GpiIntersectClipRectangle(hps, &area);
    painter::Text(hps, line, text, DT_VCENTER, Color(PP_FOREGROUNDCOLOR, SYSCLR_WINDOWTEXT), state);
    if (!m_focused || state.disabled)
        return;

    // The whole line is drawn a second time in the highlight colours, clipped to the marked part,
    // so the characters stay exactly in place. A choice-only field is marked across its full
    // width.
    RECTL marked = painter::Centered(area, {area.Width(), painter::LineHeight(hps)});
    if (!Host() || !Host()->IsChoiceOnly()) {
        marked.xLeft = line.xLeft + WidthUpTo(m_editor.SelectionStart());
        marked.xRight = line.xLeft + WidthUpTo(m_editor.SelectionEnd());
    }
    GpiIntersectClipRectangle(hps, &marked);
    painter::Fill(hps, marked, Color(PP_HILITEBACKGROUNDCOLOR, SYSCLR_HILITEBACKGROUND));
    painter::Text(hps, line, text, DT_VCENTER, Color(PP_HILITEFOREGROUNDCOLOR, SYSCLR_HILITEFOREGROUND));
}

} // namespace platform
