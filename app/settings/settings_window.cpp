/*
 * Builds the settings notebook and passes changes in the statistics on to the two pages that show
 * them. Create makes the pages and keeps pointers to those two, which the update methods test, as
 * a page may have failed or be gone already. Destroy clears both pointers and the owner's, so that
 * no later update reaches a page that is being destroyed.
 */
#include "app/settings/settings_window.h"

#include "app/main_window/main_window.h"
#include "app/settings/counter_settings_page.h"
#include "app/settings/init_options_page.h"
#include "app/settings/statistics_page.h"
#include "app/settings/trace_options_page.h"
#include "app/settings/user_settings_page.h"
#include "app/settings/view_options_page.h"
#include "base/trap/trap_frame.h"
#include "resources/settings_ids.h"

namespace {

constexpr ULONG kNotebookStyle = WS_VISIBLE | BKS_BACKPAGESTR | BKS_MAJORTABTOP | BKS_ROUNDEDTABS | BKS_SPIRALBIND
    | BKS_TABBEDDIALOG | BKS_STATUSTEXTRIGHT | BKS_TABTEXTCENTER;

template <typename Page>
Page* AddPage(CSettings& settings)
{
    auto page = std::make_unique<Page>(settings);
    // A page without a window has no dialog to own it and is deleted here. Otherwise the dialog
    // owns it from now on.
    return page->Window() ? page.release() : nullptr;
}

} // namespace

CSettings::CSettings(CSettings*& ownerSlot, CMain& main)
    : m_ownerSlot(ownerSlot)
    , m_main(main)
{
}

MRESULT CSettings::Create(const CREATESTRUCT*)
{
    CRyTrapFrame frame("CSettings::Create");
    CRyPresParamBlock font(PP_FONTNAMESIZE, "8.Helv");
    // Without a notebook no page is made, both page pointers stay null, and the update methods do
    // nothing.
    if (!RyCreateNotebook(Window(), kNotebookStyle, ids::kSettingsNotebook, font.Get()))
        return 0;
    AddPage<CTraceOptPage>(*this);
    AddPage<CInitOptPage>(*this);
    AddPage<CViewOptPage>(*this);
    AddPage<CUserSettPage>(*this);
    // The pointer is null until the page's constructor has returned, so the page sums and counts
    // for itself there.
    m_statistics = AddPage<CTransfersDlg>(*this);
    m_counterSettings = AddPage<CStatSettPage>(*this);
    return 0;
}

// The pages have had their turn.
void CSettings::SaveApplication()
{
    CRyTrapFrame frame("CSettings::SaveApplication");
    m_main.SaveApplication();
}

void CSettings::Destroy()
{
    CRyTrapFrame frame("CSettings::Destroy");
    m_ownerSlot = nullptr;
    m_statistics = nullptr;
    m_counterSettings = nullptr;
}

bool CSettings::TurnToPage(USHORT dialogId) const
{
    return RyTurnToPageByDlgID(Notebook(), dialogId);
}

void CSettings::UpdateSums(Redraw redraw) const
{
    if (m_statistics)
        m_statistics->UpdateSums(redraw);
}

void CSettings::Update(const STransferStat& record) const
{
    if (m_statistics)
        m_statistics->Update(record);
}

void CSettings::UpdateCount() const
{
    if (m_statistics)
        m_statistics->UpdateCount();
    if (m_counterSettings)
        m_counterSettings->UpdateCount();
}

void CSettings::SetStatCount() const
{
    // When the statistics page deletes a user it has already set its own count before it calls
    // this, so only the other page is left to do.
    if (m_counterSettings)
        m_counterSettings->SetCount();
}
