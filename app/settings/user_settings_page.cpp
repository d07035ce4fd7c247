#include "app/settings/user_settings_page.h"

#include "app/main_window/main_window.h"
#include "app/support/controls.h"
#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "resources/settings_ids.h"

using namespace ids;

namespace {

constexpr ULONG kColumns = 3;
constexpr LONG kLowestLimit = 1;
constexpr LONG kHighestLimit = 12'500'000;
constexpr ULONG kLimitDecimals = 3;

constexpr ULONG kLayoutRules[] = {
    kNewUserChoice | kLayoutStretchX | kLayoutMoveY,
    kLimitList | kLayoutStretchX | kLayoutStretchY,
    kAddLimitsButton | kLayoutMoveX | kLayoutMoveY,
};

ULONG UserSettDataHandler(SOVListData* request)
{
    CRyTrapFrame frame("UserSettDataHandler");
    const auto& page = *static_cast<const CUserSettPage*>(request->pUser);
    return SendWholeRow(
        request, AreaOf(*request) == OVLA_TITLE ? "RX!TTX!TUser!T" : page.FormatRow(request->idx), kColumns);
}

} // namespace

CUserSettPage::CUserSettPage(CSettings& settings)
    : CSettingsPage(settings, kUserSettingsPage, "UserSett", "User Settings")
{
    CRyTrapFrame frame("CUserSettPage::CUserSettPage");
    RySetControlFlags(Window(), kLayoutRules);
    WinSendDlgItemMsg(Window(), kNewUserChoice, EM_SETTEXTLIMIT, kUserNameLimit, 0);
    Main().FillUserList(WinWindowFromID(Window(), kNewUserChoice));
    Bind(m_sendLimit, kSendLimitSpin);
    Bind(m_receiveLimit, kReceiveLimitSpin);

    for (const std::string& name : RateLimitsIn(Main().Profile()).Keys())
        m_users.Add({.limits = ReadRateLimits(Main().Profile(), name), .name = name});
    List().SetDataHandler(UserSettDataHandler, this);
    List().SetRowCount(m_users.Count());
    FollowSelection();
}

CListView CUserSettPage::List() const
{
    return {Window(), kLimitList};
}

void CUserSettPage::Bind(CSpin1& spin, USHORT id) const
{
    spin.SetDecimals(kLimitDecimals);
    spin.SetLimits(kLowestLimit, kHighestLimit);
    spin.SetOffAllowed(false);
    spin.SetHandle(Window(), id);
}

std::string CUserSettPage::FormatRow(LONG row) const
{
    const SUser* user = m_users.At(row);
    return user ? RyFormat("%u!T%u!T", user->limits.receive, user->limits.send) + ovListQuote(user->name) : "";
}

MRESULT CUserSettPage::CtrlOvList(USHORT, USHORT code, MPARAM mp2)
{
    CRyTrapFrame frame("CUserSettPage::CtrlOvList");
    if (IsSelectionChange(code, mp2))
        FollowSelection();
    return 0;
}

// Without a selection the spin buttons keep their values.
void CUserSettPage::FollowSelection()
{
    const SUser* user = m_users.At(List().SelectedRow());
    if (user) {
        m_sendLimit.Value(user->limits.send);
        m_receiveLimit.Value(user->limits.receive);
    }
    Enable({kSendLimitSpin, kReceiveLimitSpin, kSetLimitsButton, kDeleteLimitsButton}, user != nullptr);
}

void CUserSettPage::CtrlComboBox(USHORT id, USHORT code, MPARAM)
{
    if (code == CBN_EFCHANGE || code == CBN_SHOWLIST)
        Enable({kAddLimitsButton}, WinSendDlgItemMsg(Window(), id, LM_QUERYITEMCOUNT, 0, 0) != 0);
}

void CUserSettPage::Command(USHORT id, USHORT, bool)
{
    CRyTrapFrame frame("CUserSettPage::Command");
    switch (id) {
    case kAddLimitsButton: AddUser(); break;
    case kSetLimitsButton: SetLimits(); break;
    case kDeleteLimitsButton: DeleteUser(); break;
    default: break;
    }
}

void CUserSettPage::AddUser()
{
    // An empty key would end the profile's list of keys, and hide those behind it.
    std::string name = ControlText(Window(), kNewUserChoice);
    LONG row = name.empty() ? OVL_NONE : m_users.Add({.name = name});
    if (row < 0)
        return;
    List().Send(OVLM_INSERTBODYROWS, row, 1);
    WriteRateLimits(Main().Profile(), name, {});
}

void CUserSettPage::SetLimits()
{
    LONG row = List().SelectedRow();
    SUser* user = m_users.At(row);
    if (!user)
        return;
    user->limits = {static_cast<ULONG>(m_receiveLimit.SnapUp()), static_cast<ULONG>(m_sendLimit.SnapUp())};
    List().UpdateRows(row, 1);
    WriteRateLimits(Main().Profile(), user->name, user->limits);
}

void CUserSettPage::DeleteUser()
{
    LONG row = List().SelectedRow();
    const SUser* user = m_users.At(row);
    if (!user)
        return;
    RateLimitsIn(Main().Profile()).Delete(user->name);
    m_users.Remove(user->name);
    List().Send(OVLM_REMOVEBODYROWS, row, 1);
    FollowSelection();
}
