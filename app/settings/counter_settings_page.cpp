/*
 * Shows the reset settings and log file of each counter in a list and edits them in place.
 * OVLN_ENTER opens a cell, BeginEdit fills an editor from the counter, and EndEdit reads the value
 * back into the main window's model. In between, m_edited holds the counter's name and the column.
 * The counter is looked up by that name at each use, because users may come and go while an editor
 * is open.
 */
#include "app/settings/counter_settings_page.h"

#include "app/main_window/main_window.h"
#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "resources/settings_ids.h"

using namespace ids;

namespace {

enum Column : LONG { kUser, kPeriodic, kAskFirst, kResetDay, kLogFile, kColumns };

constexpr ULONG kLayoutRules[] = {kCounterSettingsList | kLayoutStretchX | kLayoutStretchY};
constexpr std::size_t kLongestLogFile = 255;

std::string FlagCell(bool set)
{
    return set ? "X!T" : "·!T"_cp850;
}

std::string SettingCells(const STransferCounter& counter)
{
    return FlagCell(counter.periodicReset) + FlagCell(counter.askFirst) + RyFormat("%u!T", counter.resetDay)
        + ovListQuote(counter.logFile);
}

// A text that is no day of a month leaves the day as it is.
void ReadDay(HWND spinButton, BYTE& day)
{
    // With a buffer length of 0 the spin button stores a LONG here and not a text.
    LONG value = 0;
    if (WinSendMsg(spinButton, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_ALWAYSUPDATE)))
        day = static_cast<BYTE>(value);
}

std::string ReadLogFile(HWND entryField)
{
    // One byte more than the longest name, for the closing zero; longer text is cut. An empty
    // field gives an empty string, which means no log.
    char name[kLongestLogFile + 1] = "";
    WinQueryWindowText(entryField, sizeof name, name);
    return name;
}

ULONG StatSettDataHandler(SOVListData* request)
{
    CRyTrapFrame frame("StatSettDataHandler");
    const auto& page = *static_cast<const CStatSettPage*>(request->pUser);
    return SendCounterRow(request, page.FormatRow(*request), kColumns);
}

} // namespace

// The editors are looked up while they are still children of the dialog. Once the list has taken
// them, WinWindowFromID on the dialog no longer finds them.
CStatSettPage::CStatSettPage(CSettings& settings)
    : CSettingsPage(
        settings, kCounterSettingsPage, "Statistik Einstellungen", "Statistik 2/2", RyNbPageStyle(BKA_MINOR))
    , m_flagEditor(WinWindowFromID(Window(), kFlagEditor))
    , m_dayEditor(WinWindowFromID(Window(), kDayEditor))
    , m_logFileEditor(WinWindowFromID(Window(), kLogFileEditor))
{
    CRyTrapFrame frame("CStatSettPage::CStatSettPage");
    RySetControlFlags(Window(), kLayoutRules);
    Rows().SetDataHandler(StatSettDataHandler, this);
    SetCount();
}

CCounterRows CStatSettPage::Rows() const
{
    return {Window(), kCounterSettingsList, Main().Model().Transfers()};
}

void CStatSettPage::UpdateCount() const
{
    if (!Rows().HasRightCount())
        SetCount();
}

void CStatSettPage::SetCount() const
{
    Rows().SetCount();
}

std::optional<std::string> CStatSettPage::FormatRow(const SOVListData& request) const
{
    return Rows().Format(request, SettingCells);
}

MRESULT CStatSettPage::CtrlOvList(USHORT, USHORT code, MPARAM mp2)
{
    CRyTrapFrame frame("CStatSettPage::CtrlOvList");
    switch (code) {
    case OVLN_ENTER: OpenEditor(*PointerFromMp<SOVListCell>(mp2)); break;
    case OVLN_BEGINEDIT: BeginEdit(*PointerFromMp<SOVListEdit>(mp2)); break;
    case OVLN_ENDEDIT: EndEdit(*PointerFromMp<SOVListEdit>(mp2)); break;
    default: break;
    }
    return 0;
}

STransferCounter* CStatSettPage::EditedCounter() const
{
    const CTransferList& records = Main().Model().Transfers();
    STransferStat* record = m_edited ? records.At(records.IndexOf(m_edited->counter.user)) : nullptr;
    return record ? &(*record)[m_edited->counter.which] : nullptr;
}

void CStatSettPage::OpenEditor(const SOVListCell& cell) const
{
    CCounterRows rows = Rows();
    // Cells outside the body or its columns open nothing. The cell's row counts within the body,
    // but OVLM_OPENEDIT takes a row of the whole list, hence the conversion.
    if (BodyRowOf(cell) >= 0 && cell.col >= 0)
        rows.Send(OVLM_OPENEDIT, rows.Send(OVLM_ROWFROMBODYROW, cell.row, OVLA_BODY), cell.col);
}

void CStatSettPage::BeginEdit(SOVListEdit& edit)
{
    // Cleared first, so that a cell without a counter leaves no earlier edit behind for a save to
    // take.
    m_edited.reset();
    if (std::optional<SCounterName> name = Rows().NameOf(BodyRowOf(edit.cell)))
        m_edited = SEditedCell{*name, edit.cell.col};
    const STransferCounter* counter = EditedCounter();
    edit.hwndEdit = counter ? FillEditor(*counter, edit.cell.col) : NULLHANDLE;
}

// Both flag columns share one check box, so the column kept in m_edited is what tells which flag
// its state belongs to. The user column has no editor and gives a null handle.
HWND CStatSettPage::FillEditor(const STransferCounter& counter, LONG column) const
{
    switch (column) {
    case kPeriodic: WinSendMsg(m_flagEditor, BM_SETCHECK, counter.periodicReset, 0); return m_flagEditor;
    case kAskFirst: WinSendMsg(m_flagEditor, BM_SETCHECK, counter.askFirst, 0); return m_flagEditor;
    case kResetDay: WinSendMsg(m_dayEditor, SPBM_SETCURRENTVALUE, counter.resetDay, 0); return m_dayEditor;
    case kLogFile: WinSetWindowText(m_logFileEditor, counter.logFile.c_str()); return m_logFileEditor;
    default: return NULLHANDLE;
    }
}

void CStatSettPage::EndEdit(const SOVListEdit& edit)
{
    if (!(edit.cell.flags & OVLEDIT_CANCELLED))
        TakeEditedValue();
    // Cleared after a cancelled edit too, so that a later save takes nothing from the idle editor.
    // The row is worked out from the name, as it may have moved since the editing began.
    if (std::optional<SEditedCell> edited = std::exchange(m_edited, std::nullopt))
        Rows().UpdateRows(Rows().RowOf(edited->counter), 1);
}

void CStatSettPage::TakeEditedValue() const
{
    STransferCounter* counter = EditedCounter();
    // A counter that was found implies that m_edited is set, so its column can be read. Without
    // one, OVL_NONE matches no column and nothing is stored. m_edited stays set, so a save does
    // not end the editing.
    switch (counter ? m_edited->column : OVL_NONE) {
    case kPeriodic: counter->periodicReset = WinSendMsg(m_flagEditor, BM_QUERYCHECK, 0, 0); break;
    case kAskFirst: counter->askFirst = WinSendMsg(m_flagEditor, BM_QUERYCHECK, 0, 0); break;
    case kResetDay: ReadDay(m_dayEditor, counter->resetDay); break;
    case kLogFile: counter->logFile = ReadLogFile(m_logFileEditor); break;
    default: break;
    }
}
