// The object behind a list window. Its parts are in the subfolders, in the files that the sections below name.
// Window thread only, except where it says otherwise.
#pragma once

#include "ovlist/config/control_block.h"
#include "ovlist/containers/region.h"
#include "ovlist/data/row_source.h"
#include "ovlist/layout/row_layout.h"
#include "ovlist/layout/scroll.h"
#include "ovlist/list_state.h"
#include "ovlist/ovlist.h"
#include "ovlist/scoped_value.h"

namespace ovlist {
class Canvas;
class FontSelector;
// The methods below return it by value, which a declaration may do with an incomplete type. Code
// that defines or calls them needs the full one.
struct CellStyle;
} // namespace ovlist

MRESULT OvListWndProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT EditSubWndProc(HWND editor, ULONG message, MPARAM mp1, MPARAM mp2);

// The window finds the object through a word that the constructor sets and Close clears. To get
// texts, the list publishes a snapshot of its state to m_source and then asks it for a row. The
// regions have this object as their owner, through the private base.
class COVList final : public CScroll, private CRegion::Owner {
public:
    enum class Repaint { Later, Now };

    COVList(HWND window, const CREATESTRUCT& creation);
    ~COVList() override;

    // These three are for any thread. Null for a window that is no list.
    static COVList* FromWindow(HWND window);
    ULONG ListSendData(const SOVListData& answer) { return m_source->ListSendData(answer); }
    // Asks the source and not the live members, which belong to the window thread, so the answer
    // is as new as the last Publish.
    ovlist::ListSnapshot Snapshot() const { return m_source->Snapshot(); }

    MRESULT CtlProc(ULONG message, MPARAM mp1, MPARAM mp2);
    MRESULT WndProc(ULONG message, MPARAM mp1, MPARAM mp2) override;

    // The reference follows the layout, so a caller that needs the counts from before a change has
    // to copy them.
    const ovlist::RowCounts& Rows() const { return m_rows.Counts(); }
    const ovlist::ColumnCounts& Columns() const { return m_columns.Counts(); }
    ULONG BodyRowFromRow(ULONG row, ULONG* area) const;

    // All of a cell inside its grid lines, whether it shows or not, and the cell or grid line at a point.
    RECTL QueryCellRect(ovlist::CellPosition cell) const;
    ovlist::CellPosition HitTest(POINTL point) const;

    void InvalidateRect(const RECTL& rect, Repaint when);

    // Exported from the program. Null switches the alternating groups off, as does a record that is refused.
    bool SetAltAtt(const SOVListAltData* data);

    // Moves the cursor to the next row with a cell that starts with what was typed ahead.
    void SearchJumpThread();

private:
    using CellPosition = ovlist::CellPosition;
    using Key = ovlist::Key;
    using Membership = ovlist::Membership;
    using Range = ovlist::Range;

    class Painter;
    class CellPainter;

    // The part of the look that is the same for a whole row. StyleOfCell takes it and adds what
    // depends on the column.
    struct RowStyle {
        SCellAttr attributes;
        bool selected = false;
    };

    // Friends, so that these free functions can use private members, m_self among them.
    friend MRESULT OvListWndProc(HWND, ULONG, MPARAM, MPARAM);
    friend MRESULT EditSubWndProc(HWND, ULONG, MPARAM, MPARAM);

    // While the CScroll constructor runs, a virtual call does not reach the overrides of this
    // class, so the base cannot ask for counts or options that early.
    LONG RowCount() const override { return Rows().Total(); }
    LONG ColumnCount() const override { return Columns().Total(); }
    bool IsCellMode() const override { return HasOption(OVLOPT_CELLMODE); }
    // With several bits in the argument, one of them is enough for true. A field of more than one
    // bit has to be masked and compared instead, as with EditTrigger.
    bool HasOption(ULONG option) const { return (m_settings.options & option) != 0; }
    // Gives the masked bits and not a yes or no, so the result is to be compared with one of the
    // mode constants.
    ULONG SelectionMode() const { return m_metrics.style & OVLS_SELMASK; }
    ULONG EditTrigger() const { return m_settings.options & OVLOPT_EDITMASK; }
    // The state belongs to the input message being handled, and not to the keyboard at this
    // instant.
    static bool IsKey(LONG virtualKey) { return (WinGetKeyState(HWND_DESKTOP, virtualKey) & KEYSTATE_DOWN) != 0; }

    // Does the same on the coupled list, if that kind of thing is coupled and did not come from there.
    template <typename Operation>
    void Mirror(ULONG kind, Operation operation)
    {
        // Kinds under guard are taken out first. With flags 0x6 and guard 0x2, kind 0x4 goes on to
        // the other list, while kind 0x2 gives 0 and stops here. FromWindow gives null when the
        // coupled window has closed its list.
        COVList* other = m_coupling.flags & ~m_coupling.guard & kind ? FromWindow(m_coupling.list) : nullptr;
        if (!other)
            return;
        // The operation may lead to a notification in which the owner destroys the other window.
        // This hold is declared before the guard, so it is released after it, and the guard never
        // writes to a dead object.
        const std::shared_ptr<COVList> keepAlive = other->m_self;
        // If the operation makes the other list call its own Mirror for this kind, the bit set
        // here stops it, and the two lists do not call each other in a circle.
        ovlist::ScopedValue guard(other->m_coupling.guard, other->m_coupling.guard | kind);
        operation(*other);
    }

    // list.cpp
    static bool HasClass(HWND window, std::string_view className);
    void Close();
    ovlist::Syntax MarkupSyntax() const;
    void Publish();
    void GetData(LONG row, Range cols, ULONG kind, ovlist::RowTexts& texts);

    // window/list_messages.cpp
    MRESULT ChangeRows(ULONG message, MPARAM mp1, MPARAM mp2);
    MRESULT Query(ULONG message, MPARAM mp1, MPARAM mp2);
    bool SetRowArea(LONG area);
    bool QuerySizes(ULONG* sizes, ULONG which) const;

    // window/window_messages.cpp
    MRESULT PrivateProc(ULONG message, MPARAM mp1, MPARAM mp2);
    bool IsEditGesture(ULONG message) const;
    MRESULT OnTimer(MPARAM mp1, MPARAM mp2);
    void OnEnable(bool enabled);
    void OnFocus(HWND other, bool gained);
    bool SetWindowParams(const WNDPARAMS& params);
    bool QueryWindowParams(WNDPARAMS& params) const;
    // The constructor calls this before SetCtrlData, while m_settings still holds the default tag
    // and no options.
    void SetText(std::string_view text);
    void ChangeText(std::string_view text);

    // window/notifications.cpp
    MRESULT Notify(USHORT code, MPARAM mp2) override;
    SOVListCell FillCellStruct(CellPosition cell, bool selected) const;
    SOVListCell FillCellStructSel(CellPosition cell) const;
    MRESULT SingleEmphasisNotify(USHORT code, CellPosition cell, ULONG origin);
    void ReportClippedCells();
    std::vector<SClipCell> ClearClippedCells();
    bool MayWiden(const SClipCell& cell) const;
    bool MayGrow(const SClipCell& cell) const;

    // config/control_data.cpp
    bool SetCtrlData(const SOVListCtrlData* record);
    void ApplyCtrlData(const ovlist::ControlBlock& block);
    void ReadStyle();
    void ApplyLayoutFields(const SOVListCtrlData& fields, const ovlist::ControlBlock& block);
    void ApplyAttributes(const ovlist::ControlBlock& block);
    void ApplyLinks(const ovlist::ControlBlock& block);
    SOVListCtrlData CurrentCtrlData() const;
    void QueryCtrlData(SOVListCtrlData& record) const;
    MRESULT SetCtrlField(ULONG field, MPARAM value);
    MRESULT QueryCtrlField(ULONG field, MPARAM argument) const;
    // Control data names the coupled list and the editor by id, as in idCoupled and idEdit, but
    // the list works with window handles.
    HWND Sibling(HWND window, ULONG id) const;

    // config/columns.cpp
    void SetColData(const ovlist::ColumnCounts& counts, platform::ByteView columns);
    ULONG ChangeColData(const SOVListColRange& range, const SOVListCol* columns);
    ULONG QueryColData(const SOVListColRange& range, SOVListCol* columns) const;
    ULONG SetColWidth(ULONG col, LONG textWidth);
    Range ExistingColumns(const SOVListColRange& range) const;
    void ReadTitles(platform::ByteView data);
    ULONG SetColTitles(const SOVListColRange& range, const SLenText* titles);
    ULONG QueryColTitles(const SOVListColRange& range, SLenText* titles) const;

    // config/appearance.cpp
    void PPChanged(ULONG id) override;
    ULONG SetColorData(platform::ByteView data);
    ULONG QueryColorData(void* data) const;
    bool SetSelAtt(std::string_view markup);
    ULONG QuerySelAtt(char* buffer, ULONG size) const;
    bool SetAltGroups(platform::ByteView data);
    RowStyle SelectRowAttrs(LONG row) const;
    ULONG ShiftedColFlags(CellPosition cell) const;
    ovlist::CellStyle StyleOfCell(const RowStyle& row, CellPosition cell) const;
    void SetColors(ovlist::CellStyle& style, CellPosition cell, bool selected) const;

    // layout/list_rows.cpp
    bool InsertRow(LONG row, ULONG count);
    bool RemoveRow(LONG row, ULONG count);
    bool UpdateRow(LONG row, ULONG count);
    bool SetRowCount(ULONG bodyRows, bool keepCache);
    void SetBodyRows(LONG count, LONG firstChangedRow);
    void RowCountChanged(const ovlist::RowCounts& counts);
    void FollowTitleRow(LONG shift);
    void ResetRowHeights();
    void SetRowHeight(ULONG area, LONG height);
    void RefreshCells(LONG row, Range cols);

    // layout/list_scrolling.cpp
    void HBeginScroll(LONG distance) override;
    void HEndScroll(LONG distance) override;
    void VBeginScroll(LONG distance) override;
    void VEndScroll(LONG distance) override;
    ULONG QueryVScrollType() const override;
    ULONG QueryHScrollType() const override;
    void HScrollShowed(bool shown) override;
    void VScrollShowed(bool shown) override;
    LONG QueryVScrollStep() const override;
    void StyleChanged() override;
    void FontChanged() override;
    void DataRectChanged(RECTL& horizontalArea, RECTL& verticalArea, LONG& horizontalPage, LONG& verticalPage) override;
    void Size() override;
    void ShareBar(ULONG kind, bool needed, USHORT reason);
    void FinishScroll();
    void RetestScrollBars(USHORT reason);
    void UpdateOverflow();
    void ScrollToRow(LONG bodyRow);
    void ScrollIntoView(CellPosition cell);
    void SetScrollPos(bool vertical, LONG position);

    // layout/list_measuring.cpp
    RECTL QueryRowRect(Range rows) const;
    RECTL QueryColRect(Range cols) const;
    RECTL VisibleCellRect(CellPosition cell) const;
    RECTL CellBands(CellPosition cell) const;
    RECTL TextRect(CellPosition cell) const;
    RECTL ContentBox(CellPosition cell) const;
    bool IsTitleButton(LONG row) const;
    bool DrawsTitleButton(CellPosition cell) const;
    LONG QueryTextSpace(std::string_view text) const;
    LONG QueryTextWidth(ovlist::CompiledCell cell) const;
    // The request comes by value, so m_showRequest can be cleared or replaced while this one is
    // being worked on.
    bool ScrollTextIntoView(ovlist::ShowRequest request);
    bool WidenToHold(LONG col, ovlist::Span span);
    std::optional<ovlist::Span> CheckCell(const SOVListTextRange& range);
    RowStyle CheckRow(CellPosition cell, ovlist::RowTexts& texts);
    std::optional<ovlist::Span> CheckText(ovlist::CompiledCell elements, const ovlist::CellStyle& style,
        const RECTL& textRect, const SOVListTextRange& range) const;

    // input/cursor.cpp
    void SetCursor(CellPosition cell, ULONG origin);
    CellPosition NearestSelectable(CellPosition cell) const;
    void MoveCursor(CellPosition cell, ULONG origin);
    void KeepCursorInRange();
    void SelectByKey(CellPosition cell, ULONG origin);
    void SelectByMouse(CellPosition cell, ULONG origin);
    void SelectByExtendedClick(CellPosition cell, ULONG origin);

    // input/selection.cpp
    bool IsSelected(CellPosition cell) const;
    void Select(const SRegion& block, ULONG origin, Membership membership);
    void ExtendSelection(CellPosition cell, ULONG origin, Membership membership = Membership::In);
    void SelectAll(ULONG origin, Membership membership);
    void SelectOnly(CellPosition cell, ULONG origin);
    void ToggleSelection(CellPosition cell, ULONG origin);
    CRegion* SetOfKind(ULONG kind);
    bool SetEmphasis(const SRegion* range, ULONG kinds, ULONG state);
    void ChangeSet(ULONG kind, const SRegion& range, Membership membership);
    LONG QueryEmphasis(SRegion* range, ULONG kind);
    LONG QueryEmphasisCount(bool ranges, ULONG kind);
    ULONG QueryCellState(CellPosition cell);

    // input/keyboard.cpp
    bool OnChar(MPARAM mp1, MPARAM mp2);
    bool Char(Key key);
    bool Char(char character);
    bool ControlChar(char character);
    bool SpaceKey();
    bool EscapeKey();
    bool VirtualChar(Key key);
    bool LineKey(LONG direction, bool control);
    bool PageKey(LONG direction);
    bool EndKey(LONG direction);
    bool ColumnKey(LONG direction);
    bool ColumnPageKey(LONG direction);
    bool ColumnEndKey(LONG direction);
    bool MoveToColumn(LONG col);
    bool ScrollSideways(LONG distance);

    // input/text_search.cpp
    bool CheckStringLen(LONG row);
    LONG DistanceToTextChange(LONG direction);
    void StartJump(char character);
    // The prefix is kept in upper case, so the text of the row has to be compared in upper case
    // too.
    bool MatchesPrefix(LONG row);

    // input/mouse.cpp
    void OnMouseMove(POINTL point);
    bool TrackBorders(LONG row, LONG x);
    void OnButtonDown(POINTL point);
    void Capture();
    void OnButtonUp();
    void OnDoubleClick(POINTL point);
    void TakeFocus();
    void TrackPointer(CellPosition cell);
    void LeavePointerCell();
    void PressTitle(LONG col);
    void MouseSetCursor(POINTL point);
    bool IsStuckAtEdge(POINTL point) const;
    LONG RowForPointer(LONG y);
    LONG ColumnForPointer(LONG x);
    LONG Pull(LONG distance);
    void SetAutoScroll(bool on);

    // input/column_sizing.cpp
    bool CanSizeColumnsAt(LONG row) const;
    // The same border can be named from either side: Right of column 2 or Left of column 3. Left
    // of column 0 is not draggable, since no column lies before it to be sized.
    ovlist::Split QuerySplitSide(LONG x) const;
    ovlist::Split QuerySplitSide1(LONG x) const;
    ovlist::Split SplitBeyondColumns(LONG x) const;
    void XMoveInit(LONG x, ovlist::Split split);
    void ColSizing(LONG x);
    void ColSizingBody(LONG distance, bool control);
    void ColSizingHeader(LONG distance, bool control);
    void ColSizingFooter(LONG distance, bool control);
    void MoveBorder(LONG distance, bool takeFromNeighbour);
    void ResizeColumns(std::vector<SOVListColWidth> widths);
    void CancelColSizing();

    // input/editing.cpp
    void SetEditWindow(HWND window);
    bool IsCellEditable(CellPosition cell) const;
    // A first character of 0 means that the edit was not started by typing.
    bool OpenEdit(CellPosition cell, ULONG origin, char firstCharacter = 0);
    void ShowEditor();
    // Close calls this whether or not a cell is being edited, even after a constructor that
    // failed, so it has to cope with no open edit and with a window word that is already null.
    bool CloseEdit(ULONG reason);
    void HideEditor();
    bool CanLeaveBy(USHORT exitKey) const;
    void FollowExitKey(USHORT exitKey, CellPosition edited, ULONG reason);
    CellPosition TabTarget(CellPosition cell, LONG direction) const;
    MRESULT EditorProc(ULONG message, MPARAM mp1, MPARAM mp2);
    bool EditorKey(Key key);
    bool IsAtTextBoundary(USHORT virtualKey) const;
    bool KeyFromEditor(Key key);
    void EditorLostFocusToList();

    // input/drag_target.cpp
    void OnBeginDrag(POINTL point);
    MRESULT OnDragOver(DRAGINFO* info, POINTL desktopPoint);
    void OnDragEnd(USHORT code, DRAGINFO* info);
    ULONG TargetBits(LONG row, LONG y) const;
    SOVListDragCell DragCellAt(POINTL point, DRAGINFO* info) const;
    // Drag positions come in desktop coordinates, while HitTest expects a point in the window, so
    // they have to pass through here first.
    POINTL FromDesktop(POINTL point) const;
    void SetDropTarget(const ovlist::DropTarget& target);
    bool IsOverlapped() const;

    // paint/invalidation.cpp
    void OnPaint();
    void Paint(HPS hps, const RECTL& update, Repaint occasion);
    void InvalidateRegion(const SRegion* range) override;
    void InvalidateRow(Range rows);
    // GetData relies on the default when a text could not be had. Painting at once from there
    // could ask for the same text again before the first request has returned.
    void InvalidateCell(LONG row, Range cols, Repaint when = Repaint::Later);
    void InvalidateFrom(LONG row);
    void InvalidateCursor();
    void DrawCursor();
    void EmphasisBox(ovlist::Canvas& canvas, LONG row, ULONG kinds, const RECTL& clip) const;
    void ListEmphasis(ULONG kind, bool on);

    static constexpr ULONG kMagic = 0x64645588;
    // A byte offset into the window words. The window class has to reserve 8 bytes plus the size
    // of a pointer, which makes 12 with pointers of 4 bytes.
    static constexpr LONG kObjectWord = 8;

    // FromWindow compares this with kMagic before it hands out the pointer, so it must keep its
    // value for the whole life of the object.
    const ULONG m_magic = kMagic;
    // The window's hold on the object. Every call into it takes another, since the owner may destroy the window from
    // inside a notification.
    std::shared_ptr<COVList> m_self;
    // Stays true while the constructor sets the text, control data and presentation parameters.
    // Methods that also serve later changes can tell the two cases apart by it.
    bool m_constructing = true;
    bool m_painting = false;
    bool m_hasFocus = false;
    bool m_overlapped = false;

    ovlist::Settings m_settings;
    ovlist::Metrics m_metrics;
    // Members are built in the order of their declaration, so m_metrics must stay above the two
    // layouts that are built from it. View comes from the base, which is complete by then.
    ovlist::RowLayout m_rows{m_metrics, View()};
    ovlist::ColumnLayout m_columns{m_metrics, View()};
    ovlist::Overflow m_overflow;
    ovlist::Appearance m_appearance;
    ovlist::WindowText m_text;
    ovlist::Coupling m_coupling;

    // Publish puts it into each snapshot. Close empties it after the data thread has been stopped,
    // and not before.
    ovlist::Supplier m_supplier;
    // The pointer is const, so other threads can read it without a lock. It is shared, so that the
    // source can outlive the list if someone else still holds it.
    const std::shared_ptr<ovlist::RowSource> m_source = std::make_shared<ovlist::RowSource>();
    std::vector<SClipCell> m_clippedCells;
    std::optional<ovlist::ShowRequest> m_showRequest; // waits for its text

    // Starts on the first cell and not at OVL_NONE. IsValid is therefore true even in a list
    // without rows, and the counts have to be checked as well before the cell is used.
    CellPosition m_cursor{0, 0};
    ovlist::Anchor m_anchor;
    // Three separate sets, so one cell can be in several of them at the same time.
    CRegion m_selection{*this, OVLK_SELECTION};
    CRegion m_emphasis1{*this, OVLK_EMPHASIS1};
    CRegion m_emphasis2{*this, OVLK_EMPHASIS2};

    ovlist::KeyboardState m_keyboard;
    ovlist::MouseState m_mouse;
    std::optional<ovlist::BorderDrag> m_borderDrag;
    // The editor window may be known while no cell is being edited. IsOpen asks for both, so
    // testing the window alone is not enough.
    ovlist::EditState m_edit;
    // Exists looks at the row alone, so a target can have a row without a column. Equality also
    // covers the bits, so other bits in the same cell make a different target.
    ovlist::DropTarget m_dropTarget;
};
