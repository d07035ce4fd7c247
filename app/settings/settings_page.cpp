/*
 * Gives the settings pages their common handling of controls, above all of a byte scale, whose
 * controls are addressed by their distance from the first radio button.
 */
#include "app/settings/settings_page.h"

#include "resources/settings_ids.h"

// ShowScale and TakeScale count on from the first radio button to reach the check box, so a gap in
// the ids would make them address a wrong control.
static_assert(ids::kMainPer1024Box == ids::kMainUnitRadios + ids::kUnitChoices);
static_assert(ids::kStatisticsPer1024Box == ids::kStatisticsUnitRadios + ids::kUnitChoices);

CSettingsPage::CSettingsPage(
    CSettings& settings, USHORT dialogId, const char* tabText, const char* statusText, ULONG style)
    : CRyNbPage(settings.Window(), settings.Notebook(), NULLHANDLE, dialogId, tabText, statusText, nullptr, style)
    , m_settings(settings)
{
}

void CSettingsPage::Enable(std::initializer_list<USHORT> controls, bool enabled) const
{
    for (USHORT id : controls)
        WinEnableControl(Window(), id, enabled);
}

void CSettingsPage::ShowScale(USHORT firstRadio, SByteScale scale) const
{
    Check(firstRadio + static_cast<USHORT>(scale.unit));
    Check(firstRadio + ids::kUnitChoices, scale.per1024);
}

bool CSettingsPage::TakeScale(USHORT firstRadio, USHORT clicked, SByteScale& scale) const
{
    // If the first radio were 100 and there were 4 units, id 102 would give unit 2 and id 104
    // would be the check box.
    if (IsAmong(clicked, firstRadio, ids::kUnitChoices))
        scale.unit = static_cast<ByteUnit>(clicked - firstRadio);
    else if (clicked == firstRadio + ids::kUnitChoices)
        scale.per1024 = IsChecked(clicked);
    else
        return false;
    return true;
}
