// The life of a list, and its way to the row texts.

#include "ovlist/list.h"

#include "base/trap/trap_frame.h"

using namespace ovlist;

COVList::COVList(HWND window, const CREATESTRUCT& creation)
    : CScroll(window, creation)
{
    CRyTrapFrame frame("COVList::COVList");
    // The word is set before anything else, so a call that comes back through FromWindow while the
    // text and control data are being set already finds the object.
    WinSetWindowPtr(window, kObjectWord, this);
    try {
        const auto* record = static_cast<const SOVListCtrlData*>(creation.pCtlData);
        if (creation.pszText && (!record || record->ulVersion >= kVersionWithText))
            SetText(creation.pszText);
        // A record that fails the size test counts as missing, and SetCtrlData then runs with
        // null.
        SetCtrlData(record && ControlBlock::HasCreationSize(*record) ? record : nullptr);
        for (ULONG id : {PP_HILITEBACKGROUNDCOLOR, PP_HILITEFOREGROUNDCOLOR, PP_FONTNAMESIZE})
            PPChanged(id);
    } catch (...) {
        // The destructor of an object whose constructor throws is not run, so the word has to be
        // cleared and the data thread stopped here.
        Close();
        throw;
    }
    m_constructing = false;
}

COVList::~COVList() = default;

// Lets go of the window and of everything that could still call in.
void COVList::Close()
{
    CRyTrapFrame frame("COVList::Close");
    // The word goes first, so that from here on FromWindow returns null. m_self goes last, since
    // it may be the last hold on the object, and no member may be touched after that.
    WinSetWindowPtr(m_window, kObjectWord, nullptr);
    CloseEdit(OVLEDIT_DESTROYED);
    m_source->StopDataThread();
    m_supplier = {};
    m_self.reset();
}

bool COVList::HasClass(HWND window, std::string_view className)
{
    char name[32] = {};
    return window && WinQueryClassName(window, sizeof name, name) && name == className;
}

// The word is followed only in a window of this class, since in any other it could be anything.
COVList* COVList::FromWindow(HWND window)
{
    if (!HasClass(window, WC_OVLIST))
        return nullptr;
    auto* list = static_cast<COVList*>(WinQueryWindowPtr(window, kObjectWord));
    return list && list->m_magic == kMagic ? list : nullptr;
}

Syntax COVList::MarkupSyntax() const
{
    return {m_settings.tag, HasOption(OVLOPT_TABMODE)};
}

void COVList::Publish()
{
    ListSnapshot snapshot{m_window, WinQueryWindowULong(m_window, QWL_ID), m_metrics.style, m_supplier, MarkupSyntax(),
        Rows(), ColumnCount()};
    // The visible ranges are worked out just for a data thread; without one they keep their
    // defaults.
    if (m_source->HasDataThread()) {
        snapshot.visibleRows = {
            m_rows.RowsIn(m_rows.HeaderBand()), m_rows.RowsIn(m_rows.BodyBand()), m_rows.RowsIn(m_rows.FooterBand())};
        for (Group group : kGroups)
            snapshot.visibleColumns[static_cast<ULONG>(group)] = m_columns.ColumnsIn(group, View().Across());
    }
    m_source->Publish(std::move(snapshot));
}

void COVList::GetData(LONG row, Range cols, ULONG kind, RowTexts& texts)
{
    CRyTrapFrame frame("COVList::GetData");
    texts.Clear();
    cols = cols.Within(Columns().All());
    if (cols.IsEmpty() || !Rows().All().Contains(row))
        return;

    // The first column decides the group for the whole range, so a range should stay inside one
    // group.
    const Group group = Columns().GroupOf(cols.first);
    const ULONG groupFlag = group == Group::Left ? OVLG_LEFT : group == Group::Right ? OVLG_RIGHT : 0;
    const SOVListRequest request{
        Rows().BodyRowFromRow(row), row, cols, Rows().AreaOf(row) | groupFlag | kind, m_rows.AltPositionOf(row)};
    // The source has to know the counts and settings of this moment before it is asked.
    Publish();
    if (m_source->GetData(request, texts) != NO_ERROR)
        InvalidateCell(row, cols);
}
