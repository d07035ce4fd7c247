// Applying and reporting the control data.

#include "base/trap/trap_frame.h"
#include "ovlist/list.h"
#include "ovlist/private_messages.h"

using namespace ovlist;

namespace {

constexpr LONG kBorderWidth = 2;
constexpr LONG kMostFixedRows = 0xFFFF;
constexpr LONG kMostColumnsInGroup = 0xFFFF;
constexpr ULONG kFormerlyInvertedStyles = OVLS_NOBORDER | OVLS_TITLEBUTTONS;

// What the cached texts depend on.
constexpr ULONG kSourceFields = OVLF_USER | OVLF_DATAHANDLER | OVLF_HEADERROWS | OVLF_FOOTERROWS | OVLF_LEFTCOLS
    | OVLF_RIGHTCOLS | OVLF_SCROLLCOLS | OVLF_TITLES | OVLF_ALTATT;

ULONG IdOf(HWND window)
{
    return window ? WinQueryWindowUShort(window, QWS_ID) : 0;
}

} // namespace

// A null record applies the current settings once more, which also reads the window style again.
bool COVList::SetCtrlData(const SOVListCtrlData* record)
{
    ApplyCtrlData(record ? ControlBlock(*record) : ControlBlock());
    return true;
}

void COVList::ApplyCtrlData(const ControlBlock& block)
{
    CRyTrapFrame frame("COVList::SetCtrlData");
    // The message is posted, so it is handled after this call has finished its changes.
    WinPostMsg(m_window, OVLM_P_CHECKOVERLAP, 0, 0);
    // The version says how the style bits and colours are read, until the next record comes.
    if (block.IsRecord())
        m_settings.version = block.Version();
    // The current settings are overlaid with the fields that the block sets, so the code below can
    // store all values without looking at the mask. Offsets are not among them and are read
    // through the block.
    SOVListCtrlData fields = CurrentCtrlData();
    CopyValueFields(block.Fields(), fields, block.Fields().flMask);
    // Ranges of single columns have no place in row mode. The selection goes before the new
    // options are stored, while the list is still in cell mode.
    if (IsCellMode() && !(fields.flOptions & OVLOPT_CELLMODE))
        m_selection.Clear(OVLO_MESSAGE);

    const RowCounts oldRows = Rows();
    // Needs the version set above, and must precede ApplyLayoutFields, which looks at the style to
    // decide on a title row.
    ReadStyle();
    m_supplier.handler = fields.pfnDataHandler ? fields.pfnDataHandler : DummyDataHandler;
    m_supplier.user = fields.pUser;
    m_settings.tag = fields.chTag;
    m_settings.options = fields.flOptions;
    m_coupling.flags = fields.flCouple;
    ApplyAttributes(block);
    ApplyLinks(block);
    ApplyLayoutFields(fields, block);

    // The header count is compared as well because a style change can add or remove the title row
    // without any field being set, which shifts the row numbers.
    if (block.Has(kSourceFields) || Rows().header != oldRows.header)
        m_source->ClearCache({0, kMaxExtent});
    RetestScrollBars(OVLR_CTLDATA);
    InvalidateAll();
}

void COVList::ReadStyle()
{
    WinSetWindowBits(m_window, QWL_STYLE, WS_CLIPCHILDREN, WS_CLIPCHILDREN);
    ULONG& style = m_metrics.style;
    style = WinQueryWindowULong(m_window, QWL_STYLE);
    // Only the copy in m_metrics is flipped, so it must be fetched from the window anew each time.
    // For an old version, a window without OVLS_NOBORDER gets the bit here and thus an inset of 0.
    if (m_settings.version <= kLastOldStyleVersion)
        style ^= kFormerlyInvertedStyles;
    m_settings.syncPaint = style & WS_SYNCPAINT;
    m_inset = style & OVLS_NOBORDER ? 0 : kBorderWidth;

    if (style & OVLS_DATATHREAD) {
        // A data thread and the row buffer exclude each other, and the thread wins. The window
        // itself keeps the bit.
        style &= ~OVLS_ROWBUFFER;
        Publish();
        m_source->StartDataThread();
    } else {
        m_source->StopDataThread();
    }
}

void COVList::ApplyLayoutFields(const SOVListCtrlData& fields, const ControlBlock& block)
{
    m_metrics.lines = LoadLines(fields);
    m_metrics.margins = {AsPixels(fields.cxMargin), AsPixels(fields.cyMargin)};

    ColumnCounts columns{AtMost(fields.cLeftCols, kMostColumnsInGroup), AtMost(fields.cScrollCols, kMostColumnsInGroup),
        AtMost(fields.cRightCols, kMostColumnsInGroup)};
    // Without a new scrolled count the total stays the same: 10 columns with 2 left and 1 right
    // leave 7. If the fixed columns exceed the old total, none scroll. ColumnCount() still has to
    // be the old total here, so this precedes SetColData.
    if (!block.Has(OVLF_SCROLLCOLS))
        columns.scrolled = std::max(0, ColumnCount() - columns.left - columns.right);
    SetColData(columns, block.Part(OVLF_COLS));
    // The number of titles read is the column count, so SetColData has to come first.
    ReadTitles(block.Part(OVLF_TITLES));

    RowCounts rows{AtMost(fields.cHeaderRows, kMostFixedRows), AtMost(fields.cBodyRows, kMaxBodyRows),
        AtMost(fields.cFooterRows, kMostFixedRows), !m_metrics.HasStyle(OVLS_NOTITLE)};
    // Outside, the header count excludes the title row; inside, it includes it.
    rows.header += rows.TitleRows();
    // The difference is positive when the title row appears and negative when it goes. It has to
    // be taken before RowCountChanged, while Rows() still gives the old counts.
    FollowTitleRow(rows.TitleRows() - Rows().TitleRows());
    RowCountChanged(rows);
}

void COVList::ApplyAttributes(const ControlBlock& block)
{
    SetColorData(block.Part(OVLF_COLORS));
    // Part is empty both for a field that is not set and for one that leads nowhere. Has tells
    // them apart, so an absent field leaves the attribute alone.
    if (block.Has(OVLF_SELATT))
        SetSelAtt(platform::ByteReader(block.Part(OVLF_SELATT)).ReadText());
    if (block.Has(OVLF_ALTATT))
        SetAltGroups(block.Part(OVLF_ALTATT));
}

// A dialog creates its controls one by one, so a sibling that is missing now may be there a moment later.
void COVList::ApplyLinks(const ControlBlock& block)
{
    // The link is tried at once, and posted again if the window is not there yet. An id of 0 names
    // no window and is not repeated.
    auto link = [this](ULONG message, ULONG id) {
        CtlProc(message, 0, MPFROMLONG(id));
        if (id && !Sibling(NULLHANDLE, id))
            WinPostMsg(m_window, message, 0, MPFROMLONG(id));
    };
    if (block.Has(OVLF_COUPLED))
        link(OVLM_SETCOUPLEDLIST, block.Fields().idCoupled);
    if (block.Has(OVLF_EDIT))
        link(OVLM_SETEDITWINDOW, block.Fields().idEdit);
}

// The window with the id if there is an id. An editor counts as a sibling even after the list has adopted it.
HWND COVList::Sibling(HWND window, ULONG id) const
{
    if (id == 0)
        return window;
    const HWND sibling = WinWindowFromID(WinQueryWindow(m_window, QW_PARENT), id);
    return sibling ? sibling : WinWindowFromID(m_window, id);
}

// The counterpart of ApplyCtrlData, which uses it as its starting point. What is reported here
// must therefore give the same settings when applied again.
SOVListCtrlData COVList::CurrentCtrlData() const
{
    SOVListCtrlData record;
    record.pUser = m_supplier.user;
    record.pfnDataHandler = m_supplier.handler == DummyDataHandler ? nullptr : m_supplier.handler;
    record.chTag = m_settings.tag;
    record.cBodyRows = Rows().body;
    // ApplyLayoutFields adds the title row again; without the subtraction the header would grow by
    // a row with each call.
    record.cHeaderRows = Rows().header - Rows().TitleRows();
    record.cFooterRows = Rows().footer;
    record.cLeftCols = Columns().left;
    record.cScrollCols = Columns().scrolled;
    record.cRightCols = Columns().right;
    StoreLines(record, m_metrics.lines);
    record.cxMargin = m_metrics.margins.cx;
    record.cyMargin = m_metrics.margins.cy;
    record.idCoupled = IdOf(m_coupling.list);
    record.flCouple = m_coupling.flags;
    record.flOptions = m_settings.options;
    record.idEdit = IdOf(m_edit.window);
    return record;
}

void COVList::QueryCtrlData(SOVListCtrlData& record) const
{
    record.ulVersion = OVL_VERSION;
    // The caller's pUser is left untouched, as are the offset fields, which CopyValueFields skips.
    CopyValueFields(CurrentCtrlData(), record, ~OVLF_USER);
}

MRESULT COVList::SetCtrlField(ULONG field, MPARAM value)
{
    // For colours the value is a pointer to data and not a number, so it cannot go through a
    // ControlBlock.
    if (field == OVLF_COLORS) {
        InvalidateAll();
        return SetColorData(ReadableFrom(PointerFromMp<void>(value)));
    }
    if (IsValueField(field))
        ApplyCtrlData({field, value});
    return IsValueField(field);
}

MRESULT COVList::QueryCtrlField(ULONG field, MPARAM argument) const
{
    if (field == OVLF_COLORS)
        return QueryColorData(PointerFromMp<void>(argument));
    return IsValueField(field) ? FieldOf(CurrentCtrlData(), field) : 0;
}
