#include "app/settings/view_options_page.h"

#include "app/main_window/main_window.h"
#include "app/support/controls.h"
#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "resources/settings_ids.h"

using namespace ids;

namespace {

constexpr ULONG kTakeFocusBack = WM_USER;

constexpr const char* kLayoutNames[kLayoutChoices] = {
    "default", "normal", "channels only", "big", "mini 1", "mini 2", "mini 3"};

constexpr const char* kColumnNames[kChannelColumns] = {"Channel", "Status", "User", "connect time", "downloaded",
    "uploaded", "download rate", "upload rate", "my ip", "remote ip", "downloaded sum.", "uploaded sum."};

struct SScrollBarRow {
    USHORT label;
    USHORT firstRadio;
    SScrollBars SViewSet::*list;
    ScrollBarMode SScrollBars::*bar;

    ScrollBarMode& In(SViewSet& set) const { return set.*list.*bar; }
};

constexpr SScrollBarRow kScrollBarRows[] = {
    {kChannelHorizontalLabel, kChannelHorizontalRadios, &SViewSet::channelScrollBars, &SScrollBars::horizontal},
    {kChannelVerticalLabel, kChannelVerticalRadios, &SViewSet::channelScrollBars, &SScrollBars::vertical},
    {kUserHorizontalLabel, kUserHorizontalRadios, &SViewSet::userScrollBars, &SScrollBars::horizontal},
    {kUserVerticalLabel, kUserVerticalRadios, &SViewSet::userScrollBars, &SScrollBars::vertical},
};

// A higher page gives its room to the list of columns.
std::vector<ULONG> LayoutRules()
{
    constexpr ULONG kKeepsToTop = kLayoutSizeX | kLayoutMoveY;
    constexpr ULONG kGrowsHigher = kKeepsToTop | kLayoutScaleY;
    constexpr ULONG kStays = kLayoutSizeX | kLayoutSizeY;
    std::vector<ULONG> rules{
        kViewSetGroup | kGrowsHigher, kColumnChoice | kGrowsHigher, kShowTitlesBox | kStays, kShowLinesBox | kStays};
    for (USHORT id :
        {kNormalSetRadio, kMiniSetRadio, kLayoutLabel, kLayoutChoice, kChannelBarsLabel, kUserBarsLabel, kColumnLabel})
        rules.push_back(id | kKeepsToTop);
    for (const SScrollBarRow& row : kScrollBarRows) {
        rules.push_back(row.label | kKeepsToTop);
        for (USHORT choice = 0; choice < kScrollBarChoices; ++choice)
            rules.push_back((row.firstRadio + choice) | kKeepsToTop);
    }
    return rules;
}

LONG NextSelected(HWND dialog, USHORT listId, LONG after)
{
    return LONGFROMMR(WinSendDlgItemMsg(dialog, listId, LM_QUERYSELECTION, MPFROMSHORT(after), 0));
}

// Returns whether that was a change.
template <typename Value>
bool Change(Value& option, Value value)
{
    return std::exchange(option, value) != value;
}

} // namespace

CViewOptPage::CViewOptPage(CSettings& settings)
    : CSettingsPage(settings, kViewOptionsPage, "ViewOpt", "View Options")
{
    CRyTrapFrame frame("CViewOptPage::CViewOptPage");
    RySetControlFlags(Window(), LayoutRules());
    InsertItems();
    Check(kNormalSetRadio);
    Fill();
}

SViewSet& CViewOptPage::EditedSet() const
{
    return IsChecked(kMiniSetRadio) ? Main().Settings().mini : Main().Settings().normal;
}

void CViewOptPage::InsertItems() const
{
    auto append = [this](USHORT listId, const std::string& text) {
        WinSendDlgItemMsg(Window(), listId, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(text.c_str()));
    };
    append(kLayoutChoice, kLayoutNames[0]);
    for (ULONG index = 1; index < kLayoutChoices; ++index)
        append(kLayoutChoice, RyFormat("%u - %s", index, kLayoutNames[index]));
    for (const char* name : kColumnNames)
        append(kColumnChoice, name);
}

void CViewOptPage::Fill()
{
    SViewSet& set = EditedSet();
    m_filling = true;
    WinSendDlgItemMsg(Window(), kLayoutChoice, LM_SELECTITEM, set.layoutIndex, true);
    for (ULONG column = 0; column < kChannelColumns; ++column)
        WinSendDlgItemMsg(Window(), kColumnChoice, LM_SELECTITEM, column, set.columnMask >> column & 1);
    m_filling = false;

    for (const SScrollBarRow& row : kScrollBarRows)
        Check(row.firstRadio + static_cast<USHORT>(row.In(set)));
    Check(kShowTitlesBox, set.showTitles);
    Check(kShowLinesBox, set.showLines);
    ShowScale(kMainUnitRadios, Main().Settings().mainScale);
}

void CViewOptPage::CtrlButton(USHORT id, USHORT code, MPARAM)
{
    CRyTrapFrame frame("CViewOptPage::CtrlButton");
    if (!IsClick(code))
        return;
    if (id == kNormalSetRadio || id == kMiniSetRadio) {
        Fill();
    } else if (id == kShowTitlesBox) {
        if (Change(EditedSet().showTitles, IsChecked(id)))
            Main().SetChannelTitles();
    } else if (id == kShowLinesBox) {
        if (Change(EditedSet().showLines, IsChecked(id)))
            Main().SetChannelLines();
    } else if (TakeScale(kMainUnitRadios, id, Main().Settings().mainScale)) {
        Main().ChannelList().UpdateRows();
        Main().Refresh();
    } else {
        TakeScrollBarMode(id);
    }
}

void CViewOptPage::TakeScrollBarMode(USHORT clicked) const
{
    for (const SScrollBarRow& row : kScrollBarRows) {
        if (IsAmong(clicked, row.firstRadio, kScrollBarChoices)
            && Change(row.In(EditedSet()), static_cast<ScrollBarMode>(clicked - row.firstRadio)))
            Main().SetListScrollBars();
    }
}

void CViewOptPage::CtrlComboBox(USHORT id, USHORT code, MPARAM)
{
    CRyTrapFrame frame("CViewOptPage::CtrlComboBox");
    if (id != kLayoutChoice || code != CBN_EFCHANGE || m_filling)
        return;
    LONG index = NextSelected(Window(), id, LIT_FIRST);
    if (index == LIT_NONE)
        return;
    EditedSet().layoutIndex = static_cast<BYTE>(index);
    if (&EditedSet() == &Main().Settings().ActiveSet()) {
        Main().CreateMain();
        // Posted, because a layout that is shown for the first time is activated by a posted message.
        WinPostMsg(Window(), kTakeFocusBack, 0, 0);
    }
}

MRESULT CViewOptPage::Default(ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message == kTakeFocusBack)
        return WinSetFocus(HWND_DESKTOP, WinWindowFromID(Window(), kLayoutChoice));
    return CSettingsPage::Default(message, mp1, mp2);
}

void CViewOptPage::CtrlListBox(USHORT id, USHORT code, MPARAM)
{
    CRyTrapFrame frame("CViewOptPage::CtrlListBox");
    if (id != kColumnChoice || code != LN_SELECT || m_filling)
        return;
    ULONG mask = 0;
    for (LONG item = LIT_FIRST; (item = NextSelected(Window(), id, item)) != LIT_NONE;)
        mask |= 1u << item;
    if (Change(EditedSet().columnMask, mask))
        Main().SetChannelColumns();
}
