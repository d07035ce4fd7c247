// Moving and stretching a dialog's registered controls.
#include "winframe/drawing/text.h"
#include "winframe/messages.h"
#include "winframe/secondary/secondary_procedures.h"
#include "winframe/window/control_type.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr LONG kComboFrameHeight = 5;
constexpr LONG kFewestComboRows = 2;
constexpr LONG kMostComboRows = 11;

// One row for each member of a box, so that MoveControl can treat position and size in a single
// loop.
struct SMoveFlags {
    LONG SControlBox::*field;
    ULONG to;
    ULONG by;
    ULONG delta;
};

constexpr SMoveFlags kMoveFlags[] = {
    {&SControlBox::x, kMoveToX, kMoveByX, kMoveDeltaX},
    {&SControlBox::y, kMoveToY, kMoveByY, kMoveDeltaY},
    {&SControlBox::cx, kMoveToWidth, kMoveByWidth, kMoveDeltaWidth},
    {&SControlBox::cy, kMoveToHeight, kMoveByHeight, kMoveDeltaHeight},
};

// The rectangle that would leave the control where it is: an entry field adds its margin to what it is given.
SControlBox CurrentBox(HWND control)
{
    // With a margin of 3, a field at x 13 and 94 wide occupies 10 to 110 on the screen, so the
    // position 10 and width 100 are turned back into 13 and 94.
    const bool hasMargin = RyQueryControlType(control) == kControlEntryField && RyStyle(control) & ES_MARGIN;
    const LONG margin = hasMargin ? kEntryFieldMargin : 0;
    const SWP position = RyPosition(control);
    return {position.x + margin, position.y + margin, position.cx - 2 * margin, position.cy - 2 * margin};
}

LONG OpenComboHeight(HWND comboBox)
{
    const LONG items = LONGFROMMR(WinSendMsg(comboBox, LM_QUERYITEMCOUNT, 0, 0));
    const LONG rowHeight = RyTextSize(CRyWindowSpace(comboBox), "1").cy;
    const LONG barHeight = RyStyle(comboBox) & LS_HORZSCROLL ? WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL) : 0;
    // One row more than the items, within the limits: 4 items of height 16 give 16 * 5 + 8 + 1 =
    // 89 without a scroll bar. An empty list still gets 2 rows, and 20 items get 11.
    return rowHeight * std::clamp(items + 1, kFewestComboRows, kMostComboRows) + rowHeight / 2 + 1 + barHeight;
}

// Takes the words up to the 0 that ends them, and that too.
std::vector<ULONG> TakeWordList(std::span<const ULONG>& table)
{
    std::vector<ULONG> words(table.begin(), std::find(table.begin(), table.end(), 0U));
    // The minimum covers a table that ends without a 0: three last words would otherwise ask to
    // skip four.
    table = table.subspan(std::min(words.size() + 1, table.size()));
    return words;
}

} // namespace

void RyFitComboBox(HWND comboBox, bool listShown)
{
    const LONG closedHeight = RyPosition(WinWindowFromID(comboBox, CBID_EDIT)).cy + kComboFrameHeight;
    RECTL rectangle = RyPosition(comboBox).Rect();
    // The origin is at the bottom left, so holding yTop and moving yBottom makes the list open
    // downwards.
    rectangle.yBottom = rectangle.yTop - (listShown ? OpenComboHeight(comboBox) : closedHeight);
    RyPlace(comboBox, rectangle);
}

bool CRySecWin::SetControlFlags(HWND dialog, std::span<const ULONG> table)
{
    // A new table replaces the old one, together with the deltas that MoveControl has gathered.
    m_entries.clear();
    while (!table.empty()) {
        const ULONG word = table.front();
        table = table.subspan(1);

        // The box is closed before it is measured, so that the base does not contain the height of
        // an open list.
        const HWND control = WinWindowFromID(dialog, LOUSHORT(word));
        if (RyIsDropDownComboBox(control))
            RyFitComboBox(control, false);
        // The low half of the word is the id and the rest are flags: 0x00120065 is control 0x65
        // with kLayoutMoveX and kLayoutScaleX. LayoutEntry takes the base as the place that
        // belongs to m_dialogSize, so the controls must stand there now.
        SLayoutEntry entry{.base = CurrentBox(control), .id = LOUSHORT(word), .flags = word - LOUSHORT(word)};
        if (word & kLayoutWordList)
            entry.words = TakeWordList(table);
        m_entries.push_back(std::move(entry));
    }
    return true;
}

void CRySecWin::Layout()
{
    // The dialog is asked along the way, and may change the table or even close.
    const std::shared_ptr<CRySecWin> keep = shared_from_this();
    // The size is read anew on each round and the entry is passed as a copy, because the dialog
    // may replace or clear m_entries during the call.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        LayoutEntry(SLayoutEntry(m_entries[i]));
}

void CRySecWin::LayoutEntry(const SLayoutEntry& entry)
{
    const HWND control = WinWindowFromID(m_dialog, entry.id);
    if (!control)
        return;

    // Starts from the base and delta, not from the present place, so repeated resizing does not
    // add up rounding errors.
    SWP base;
    CopyControlRect(entry, base, ControlRect::Adjusted);
    const SLayoutRule across = SLayoutRule::Horizontal(entry.flags);
    const SLayoutRule upward = SLayoutRule::Vertical(entry.flags);
    const SControlBox current = CurrentBox(control);
    // A width that was set from outside survives, unless the rule works out the width itself.
    if (entry.flags & kLayoutKeepWidth && !across.ChangesLength())
        base.cx = current.cx;
    if (entry.flags & kLayoutKeepHeight && !upward.ChangesLength())
        base.cy = current.cy;

    // The growth is measured from the original size: a dialog of 400 shown at 500 grows by 100,
    // and with the default ratios a control that only moves goes 100 to the right. The high word
    // of the question marks the horizontal axis, and the vertical question has only the id.
    const SLayoutSpan x = LayoutAxis(
        {base.x, base.cx}, across, m_visibleSize.cx - m_dialogSize.cx, MPFROM2SHORT(entry.id, kRatioHorizontal));
    const SLayoutSpan y = LayoutAxis({base.y, base.cy}, upward, m_visibleSize.cy - m_dialogSize.cy, entry.id);
    SWP position{
        SWP_MOVE | SWP_SIZE, std::max(y.length, 0), std::max(x.length, 0), y.start, x.start, NULLHANDLE, control};
    // The dialog receives a pointer to the position and may change it. The rectangle is taken
    // afterwards, so its changes count.
    ToDialog(RYM_LAYOUTCONTROL, MPFROMP(&position), entry.id);

    RECTL rectangle = position.Rect();
    // A drop-down box keeps its present height below its top edge, whatever the rule gave, so a
    // layout does not fold up an open list.
    if (RyIsDropDownComboBox(control))
        rectangle.yBottom = rectangle.yTop - current.cy;
    RyPlace(control, rectangle);
}

SLayoutSpan CRySecWin::LayoutAxis(SLayoutSpan span, SLayoutRule rule, LONG growth, MPARAM question)
{
    // What does not fit is scrolled, not squeezed.
    if (growth < 0 && Scrolls())
        return span;

    SLayoutRatios ratios;
    // If the dialog is not asked, or leaves the ratios alone, the defaults of 2 / 2 give the
    // control the whole growth.
    if (rule.NeedsRatios())
        ToDialog(RYM_LAYOUTRATIO, MPFROMP(&ratios), question);
    return rule.Apply(span, growth, ratios);
}

// Returns the first entry with this id, or null. The pointer holds only until the table changes.
SLayoutEntry* CRySecWin::FindEntry(USHORT id)
{
    const auto entry =
        std::find_if(m_entries.begin(), m_entries.end(), [id](const SLayoutEntry& it) { return it.id == id; });
    return entry == m_entries.end() ? nullptr : &*entry;
}

void CRySecWin::CopyControlRect(const SLayoutEntry& entry, SWP& position, ControlRect mode)
{
    // Delta leaves out the base, Base leaves out the delta, and Adjusted adds both. The flags in
    // the position are not touched.
    const SControlBox base = mode == ControlRect::Delta ? SControlBox{} : entry.base;
    const SControlBox delta = mode == ControlRect::Base ? SControlBox{} : entry.delta;
    position.x = base.x + delta.x;
    position.y = base.y + delta.y;
    position.cx = base.cx + delta.cx;
    position.cy = base.cy + delta.cy;
}

bool CRySecWin::QueryControlRect(USHORT id, SWP& position, ControlRect mode)
{
    const SLayoutEntry* entry = FindEntry(id);
    if (entry)
        CopyControlRect(*entry, position, mode);
    return entry != nullptr;
}

void CRySecWin::MoveControl(USHORT id, const SControlBox& values, ULONG flags, SWP* report)
{
    SLayoutEntry* entry = FindEntry(id);
    if (!entry)
        return;

    // The base stays as it is and only the delta changes. With a base of 10 and a delta of 5, "to"
    // 30 makes the delta 20, "by" 3 makes it 8, and "delta" 3 makes it 3. If flags are combined
    // they act in this order, so "delta" overrides the others.
    for (const SMoveFlags& kind : kMoveFlags) {
        const LONG value = values.*kind.field;
        LONG& delta = entry->delta.*kind.field;
        if (flags & kind.to)
            delta = value - entry->base.*kind.field;
        if (flags & kind.by)
            delta += value;
        if (flags & kind.delta)
            delta = value;
    }
    // On entry the report's fl selects the mode. It is filled before Layout, during which the
    // dialog may change the table and make the entry pointer invalid.
    if (report)
        CopyControlRect(*entry, *report, static_cast<ControlRect>(report->fl));
    Layout();
}

bool RySetControlFlags(HWND dialog, std::span<const ULONG> table)
{
    CRySecWin* record = RyQuerySecWin(dialog);
    return record && record->SetControlFlags(dialog, table);
}

bool RyQueryControlRect(HWND window, USHORT id, SWP& position, ControlRect mode)
{
    // Without a record or an entry the result is false and the position keeps its former content.
    CRySecWin* record = RyQuerySecWin(window);
    return record && record->QueryControlRect(id, position, mode);
}

void RyMoveControl(HWND window, USHORT id, const SControlBox& values, ULONG flags, SWP* report)
{
    if (CRySecWin* record = RyQuerySecWin(window))
        record->MoveControl(id, values, flags, report);
}
