// The main window's answers to the pointer and to its lists: context menus, bubbles, dragging, and the rest.

#include "app/main_window/main_window.h"

#include "base/text/string.h"
#include "base/text/text_functions.h"
#include "base/trap/trap_frame.h"
#include "platform/help/help.h"
#include "resources/main_window_ids.h"

namespace {

// Answers what the user does with the pointer and in the lists. Default takes the window's own
// messages, while CtrlOvList and CtrlListBox take the notifications of the two kinds of list and
// lead to the same selection and menu methods. A context menu request on a row with a user opens
// that user's pop-up if the model has user flags; otherwise the main menu appears. Bubble texts
// come from the model at the moment they are asked for.
constexpr USHORT kListBoxContextMenu = 1000;

} // namespace

MRESULT CMain::Default(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_HELP: WinSendMsg(HelpInstance(), HM_DISPLAY_HELP, RyWindowId(Window()), HM_RESOURCEID); return 0;
    case WM_BUTTON1DOWN: WinSendMsg(Frame(), WM_TRACKFRAME, TF_MOVE, 0); return 0;
    case WM_BUTTON1DBLCLK: ToggleTitleBar(); break;
    // The user list is left out here because its own notification opens the menu, in ShowListMenu
    // or CtrlListBox.
    case RYM_CHILDCONTEXTMENU: return SHORT2FROMMP(mp2) == ids::kUserList ? 0 : ShowMainMenu();
    case RYM_QUERYBUBBLETEXT: AnswerBubbleRequest(*PointerFromMp<SBubbleTextRequest>(mp1)); return 0;
    case MAINM_TITLEBAR: RySetCheckMenuItem(ExchangedMenu(), ids::kTitleBarItem, IsTitleBarShown()); return 0;
    case MAINM_STATUSCOLORS: ShowStatusColors(); return 0;
    case MAINM_RESTORESCROLL: RestoreScrollPositions(); return 0;
    default: break;
    }
    return CRyDlg::Default(message, mp1, mp2);
}

MRESULT CMain::ContextMenu(MPARAM, MPARAM)
{
    return ShowMainMenu();
}

MRESULT CMain::CtrlOvList(USHORT id, USHORT code, MPARAM mp2)
{
    CRyTrapFrame frame("CMain::CtrlOvList");
    switch (code) {
    case OVLN_SELECT: FollowSelection(id); break;
    case OVLN_CONTEXTMENU: ShowListMenu(id, *PointerFromMp<SOVListCell>(mp2)); break;
    case OVLN_POINTERENTER: ShowCellBubble(id, *PointerFromMp<SOVListCell>(mp2)); break;
    case OVLN_POINTERLEAVE: HideBubble(); break;
    default: break;
    }
    return 0;
}

void CMain::CtrlListBox(USHORT id, USHORT code, MPARAM mp2)
{
    // The kind of list decides only how the notification arrives. Unlike ShowListMenu, this way
    // sets no emphasis on the row.
    if (code == LN_SELECT)
        FollowSelection(id);
    else if (code == kListBoxContextMenu && id == ids::kUserList && !ShowUserMenu(*PointerFromMp<SOVListCell>(mp2)))
        ShowMainMenu();
}

void CMain::FollowSelection(USHORT listId)
{
    if (listId == ids::kChannelList) {
        EnableChannel();
    } else if (listId == ids::kUserList && !m_users.rowsMoving) {
        // While rowsMoving is set, selection changes are ignored, so m_users.selected keeps its
        // name. Otherwise a selected row without a user empties it.
        const SUser* user = m_model.Users().At(UserListView().SelectedRow());
        m_users.selected = user ? user->name : "";
        EnableUser();
    }
}

void CMain::ShowListMenu(USHORT listId, const SOVListCell& cell)
{
    if (listId == ids::kUserList && ShowUserMenu(cell)) {
        // The old mark is removed first, so that a second request on another row does not leave
        // two rows marked. MenuEnd clears the mark when the pop-up closes.
        UserListView().ClearEmphasis(OVLK_EMPHASIS1);
        UserListView().SetEmphasis(cell.row, OVLK_EMPHASIS1);
    } else {
        ShowMainMenu();
    }
}

MRESULT CMain::ShowMainMenu()
{
    WinSetWindowPos(Frame(), NULLHANDLE, 0, 0, 0, 0, SWP_ACTIVATE);
    RyContextSysMenu(this, HWND_DESKTOP, NULLHANDLE, NULLHANDLE);
    return true;
}

// Returns false without opening anything when the row has no user or the model has no user flags;
// the callers then show the main menu.
bool CMain::ShowUserMenu(const SOVListCell& cell)
{
    const SUser* user = m_model.Users().At(BodyRowOf(cell));
    if (!user || !m_model.HasUserFlags())
        return false;
    auto label = [&](USHORT id, const char* flag) {
        // The labels contain the user's name, so they are renewed at each opening. The name goes
        // through MenuText, as a tilde in it would otherwise be taken for a mnemonic.
        std::string text = RyFormat("%s for %s", flag, MenuText(user->name).c_str());
        RyInsertMenuItem(m_menus.userPopup, NULLHANDLE, MIT_END, kMenuAtPosition, id, text.c_str());
    };
    label(ids::kUserAutodialItem, "Autodial");
    label(ids::kUserMultilinkItem, "Multilink");
    RyContextMenu(HWND_DESKTOP, Window(), m_menus.userPopup);
    // Has to be set before ShowUserFlags, which does nothing while the name is empty.
    m_users.inPopup = user->name;
    ShowUserFlags();
    return true;
}

void CMain::ShowCellBubble(USHORT listId, const SOVListCell& cell)
{
    const SChannel* channel = listId == ids::kChannelList ? ChannelInRow(BodyRowOf(cell)) : nullptr;
    std::string text = channel ? ChannelBubbleText(*channel, cell.col) : "";
    // Header cells, rows without a channel and the user list end up with an empty text and so get
    // no bubble.
    if (!text.empty())
        ShowBubble(NULLHANDLE, text.c_str());
}

void CMain::AnswerBubbleRequest(const SBubbleTextRequest& request) const
{
    // The caller's buffer behind request.text must hold kBubbleRequestSize characters.
    RyCopyString({request.text, kBubbleRequestSize}, BubbleText(request.controlId));
}

std::string CMain::BubbleText(ULONG controlId) const
{
    // Stands in when no user is selected, so that the texts below can use a name without testing
    // for null.
    const SUser nobody;
    const SUser& user = SelectedUser() ? *SelectedUser() : nobody;
    const SChannel* channel = ChannelAtCursor();
    bool canHangUpChannel = channel && channel->IsOpen(ChannelLevel::Low);
    switch (controlId) {
    case ids::kDialButton: return "dial user " + user.name + "\nrnr: " + user.on;
    case ids::kHangUpUserButton: return "hang up user " + user.name;
    case ids::kHangUpChannelButton: return canHangUpChannel ? RyFormat("hang up channel %u", channel->number) : "";
    case ids::kHangUpAllButton: return "hangup all";
    case ids::kOpenCountText: return "open low Channels";
    case ids::kTransferText: return "transfered bytes";
    case ids::kDialDefaultButton:
        return "dial " + (m_users.byDefault.empty() ? "default user is configured" : m_users.byDefault);
    default: return {};
    }
}
