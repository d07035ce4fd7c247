// The channel list and the user list: setting them up, their rows, and the view options.

#include "app/main_window/main_window.h"

#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "resources/main_window_ids.h"

namespace {

constexpr ULONG kUserColumns = 4;

// Settings older than this have widths only for the columns that there were then.
constexpr USHORT kVersionWithAllColumns = 6;
constexpr ULONG kOldNormalColumns = 10;
constexpr ULONG kOldCompactColumns = 4;

ULONG ChannelDataHandler(SOVListData* request)
{
    CRyTrapFrame frame("ChannelDataHandler");
    const auto& main = *static_cast<const CMain*>(request->pUser);
    // Titles and cells are sent only for the range of columns that the list asks for.
    if (AreaOf(*request) == OVLA_TITLE)
        return ovListSendText(request, ChannelTitles(request->ulStartCol, request->ulEndCol));
    // A footer, or a row that the model does not have, is answered with an empty text.
    const SChannel* channel = AreaOf(*request) == OVLA_FOOTER ? nullptr : main.ChannelInRow(request->idx);
    if (!channel)
        return ovListSendText(request, "");
    const STransferStat* statistics = main.Model().Transfers().Find(channel->user);
    return ovListSendText(
        request, ChannelCells(*channel, statistics, main.ByteFormat(), request->ulStartCol, request->ulEndCol));
}

ULONG UserDataHandler(SOVListData* request)
{
    CRyTrapFrame frame("UserDataHandler");
    const CLineModel& model = static_cast<const CMain*>(request->pUser)->Model();
    const SUser* user = model.Users().At(request->idx);
    if (!user)
        return ovListSendText(request, "");
    // When the model has no user flags, both letters stay blank, whatever the record says.
    // Otherwise a user with autodial but no multilink gets "A", a tab and a blank.
    auto letter = [&](bool flag, char shown) { return flag && model.HasUserFlags() ? shown : ' '; };
    std::string flags = RyFormat("%c\t%c!T", letter(user->autodial, 'A'), letter(user->multilink, 'M'));
    return SendWholeRow(
        request, PlainCell(user->name) + flags + PlainCell(user->ci) + PlainCell(user->on), kUserColumns);
}

ULONG StyleOf(ScrollBarMode mode, ULONG never, ULONG always)
{
    // Any other mode gives 0, which leaves both bits clear and the choice to the list.
    return mode == ScrollBarMode::Never ? never : mode == ScrollBarMode::Always ? always : 0;
}

void SetScrollBars(CListView list, SScrollBars bars)
{
    // The mask covers the bits of both directions, so a mode set earlier is cleared before the new
    // one applies.
    list.SetStyle(StyleOf(bars.horizontal, OVLS_HSCROLLNEVER, OVLS_HSCROLLALWAYS)
            | StyleOf(bars.vertical, OVLS_VSCROLLNEVER, OVLS_VSCROLLALWAYS),
        OVLS_HSCROLLMASK | OVLS_VSCROLLMASK);
}

} // namespace

CListView CMain::ChannelList() const
{
    // The control is looked up by id at each call, so the result belongs to the current frame even
    // after a change of layout.
    return {Window(), ids::kChannelList};
}

CListView CMain::UserListView() const
{
    return {Window(), ids::kUserList};
}

// The high channels come first, and a compact layout shows only them.
std::span<const SChannel> CMain::ShownChannels() const
{
    // first() requires that Channels() holds at least ChannelCount() entries.
    return IsCompact() ? m_model.Channels().first(m_model.ChannelCount()) : m_model.Channels();
}

const SChannel* CMain::ChannelInRow(LONG row) const
{
    std::span<const SChannel> shown = ShownChannels();
    // With two channels shown, rows 0 and 1 are valid, while -1 and 2 give null. The pointer leads
    // into the model's own storage, so don't keep it across a change of the channels.
    return row >= 0 && static_cast<std::size_t>(row) < shown.size() ? &shown[row] : nullptr;
}

const SChannel* CMain::ChannelAtCursor() const
{
    return ChannelInRow(ChannelList().CursorRow());
}

const SUser* CMain::SelectedUser() const
{
    // The lookup goes by name, so the result is null once that user has left the model.
    return m_model.Users().Get(m_users.selected);
}

void CMain::SetUpUserList()
{
    CListView list = UserListView();
    RestoreColumnWidths(ids::kUserList, kUserColumns);
    list.SetDataHandler(UserDataHandler, this);
    list.Send(OVLM_SETCTLFIELD, OVLF_OPTIONS, OVLOPT_TABMODE);
}

void CMain::SetUpChannelList()
{
    CListView list = ChannelList();
    // A layout may come without a channel list.
    if (!list)
        return;
    m_channelControl.Attach(list.Window());
    constexpr ULONG kStyle = OVLS_NOTITLE | OVLS_PROTECTED | OVLS_ROWBUFFER;
    // Given as both value and mask, the three bits are switched on and the other styles stay
    // untouched. ApplyViewSet then decides about the title again.
    list.SetStyle(kStyle, kStyle);

    ovlist::ListTemplate description{
        .user = this,
        .dataHandler = ChannelDataHandler,
        .columns = DefaultChannelColumns(),
        .lines = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        .margins = {2, 0},
        .options = OVLOPT_TABMODE,
    };
    // The built data is a temporary that lives until the end of this statement, so it must be sent
    // and never posted.
    list.Send(OVLM_SETCTLDATA, MPFROMP(description.Build().data()));

    // Settings of version 5 restore 10 widths in a normal layout and 4 in a compact one; from
    // version 6 on, all kChannelColumns are restored.
    ULONG oldColumns = IsCompact() ? kOldCompactColumns : kOldNormalColumns;
    RestoreColumnWidths(
        ids::kChannelList, m_loadedSettingsVersion < kVersionWithAllColumns ? oldColumns : kChannelColumns);
    // This has to follow the template and the styles above, because it adjusts the titles, line
    // scrolling and columns that they set.
    ApplyViewSet();
}

void CMain::ApplyViewSet()
{
    SetListScrollBars();
    SetChannelTitles();
    SetChannelLines();
    SetChannelColumns();
}

void CMain::SetChannelColumns()
{
    std::vector<SOVListCol> columns = ChannelList().Columns(kChannelColumns);
    // Bit 0 stands for the first column, and each step shifts the next bit down. A mask of binary
    // 101 shows the first and third columns and hides all the others.
    ULONG shown = m_settings.ActiveSet().columnMask;
    for (SOVListCol& column : columns) {
        column.flags = shown & 1 ? column.flags & ~OVLCF_HIDDEN : column.flags | OVLCF_HIDDEN;
        shown >>= 1;
    }
    // Only the flags are written back, so the widths restored earlier survive.
    ChannelList().SetColumns(columns, OVLCOL_FLAGS);
}

void CMain::SetChannelLines()
{
    ChannelList().Send(OVLM_SETCTLFIELD, OVLF_LINESCROLL, m_settings.ActiveSet().showLines);
}

void CMain::SetChannelTitles()
{
    ChannelList().SetStyle(m_settings.ActiveSet().showTitles ? 0 : OVLS_NOTITLE, OVLS_NOTITLE);
}

void CMain::SetListScrollBars()
{
    SetScrollBars(ChannelList(), m_settings.ActiveSet().channelScrollBars);
    SetScrollBars(UserListView(), m_settings.ActiveSet().userScrollBars);
}

void CMain::InsertChannels()
{
    CRyTrapFrame frame("CMain::InsertChannels");
    // The hang-up menu is refilled along with the rows, so that both show the same channels.
    FillHangChMenu();
    ChannelList().SetRowCount(ShownChannels().size());
    ChannelList().UpdateRows();
}

// The selection stays with its user, wherever that row has moved.
void CMain::InsertUsers()
{
    const CUserList& users = m_model.Users();
    // This covers both the first filling, when nothing is selected, and a selected user who is
    // gone.
    if (!SelectedUser())
        m_users.selected = m_users.byDefault;

    CListView list = UserListView();
    // The top row is read before anything changes, because moving the cursor below may scroll the
    // list.
    LONG top = list.TopRow();
    // From here to the last SetEmphasis the list's selection means nothing, and m_users.selected
    // must not be taken from it.
    m_users.rowsMoving = true;
    list.ClearEmphasis(OVLK_SELECTION | OVLK_EMPHASIS1);
    list.SetRowCount(users.Count());
    list.UpdateRows();
    // The index is looked up in the new order: if a new user lands above the selected one in row
    // 3, the selection goes to row 4.
    list.SetEmphasis(users.IndexOf(m_users.selected), OVLK_SELECTION | OVLK_CURSOR);
    list.SetEmphasis(users.IndexOf(m_users.inPopup), OVLK_EMPHASIS1);
    m_users.rowsMoving = false;
    if (top >= 0)
        list.ScrollToRow(top);
}

MRESULT CMain::DrawItem(USHORT id, MPARAM mp2)
{
    if (id != ids::kChannelList)
        return false;
    const auto& item = *PointerFromMp<SOVListDrawItem>(mp2);
    const SChannel* channel = item.area == OVLA_BODY ? ChannelInRow(item.row) : nullptr;
    // A compact layout never draws a channel as selected. Returning false, here for titles,
    // footers and missing rows, tells the list that nothing was drawn.
    if (channel)
        m_channelControl.Draw(item, *channel, (item.state & OVLC_SELECTED) && !IsCompact());
    return channel != nullptr;
}
