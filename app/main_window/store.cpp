// What the main window keeps in the profile.

#include "app/main_window/main_window.h"

#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "resources/main_window_ids.h"

namespace {

// Reads and writes the window's part of the profile: settings, statistics, and the column widths
// and scroll positions of both lists. OpenStore comes first, since it opens the profile that the
// load and save methods use. Widths and positions are stored as bare numbers without names, so
// each restore method must read them in the order SaveListState wrote them. Failures of the
// profile itself end in ReportStoreFailure.
constexpr const char* kDefaultLibrary = "zendrik";
constexpr const char* kDefaultConfigPath = ".\\ISDN.CFG";
constexpr const char* kCannotRead = "cannot be read. Tarvolin runs on without it and saves nothing.";
constexpr const char* kCannotWrite = "cannot be written. Settings and statistics are not saved.";

constexpr ULONG kStoredWidths = 12;
constexpr USHORT kWidestStoredColumn = 10000;

// Each list has its own values in each layout.
std::string ListKey(HWND dialog, USHORT listId, const char* what)
{
    // For the user list in a window with id 100, "ColWidth" gives the key "UserColWidth:0100".
    return RyFormat("%s%s:%04u", listId == ids::kUserList ? "User" : "Channel", what, RyWindowId(dialog));
}

std::string OrElse(std::string text, std::string_view fallback)
{
    return text.empty() ? std::string(fallback) : std::move(text);
}

} // namespace

void CMain::OpenStore()
{
    APIRET rc = OpenProfile(m_commandLine.profilePath.c_str(), true);
    m_model.UseProfile(Profile());
    if (rc != NO_ERROR)
        ReportStoreFailure(kCannotRead, platform::LastProfileError());
    platform::SetProfileFailureHandler([this](const std::string&, APIRET error) {
        // Posted, so that the message box opens later from the mailbox and not in the middle of
        // the failing write.
        m_mailbox.Post([this, error] { ReportStoreFailure(kCannotWrite, error); });
    });
}

void CMain::FlushStore()
{
    if (!Profile() || !Profile()->IsOpen())
        return;
    if (APIRET rc = platform::SaveProfile(Profile()->Handle()))
        ReportStoreFailure(kCannotWrite, rc);
}

void CMain::ReportStoreFailure(const char* context, APIRET rc)
{
    // Only the first failure is shown. The flag is set before the box opens, so another failure
    // arriving meanwhile does not put up a second one.
    if (std::exchange(m_storeFailureReported, true))
        return;
    std::string text = platform::FromUtf8(platform::ToHostPath(m_commandLine.profilePath)) + " " + context;
    RyErrorMsg(Frame(), rc, "Tarvolin", nullptr, text.c_str());
}

void CMain::LoadSettings()
{
    CRyTrapFrame frame("CMain::LoadSettings");
    CProfileApplication values = OwnValues();
    m_loadedSettingsVersion = SettingsLoad(m_settings, values);
    // The command line wins over the profile, and the profile over the built-in path; an empty
    // text counts as not given.
    m_driver.configPath = OrElse(m_commandLine.configPath, OrElse(values.ReadText(kConfigPathKey), kDefaultConfigPath));
    m_driver.library = OrElse(values.ReadText(kLibraryKey), kDefaultLibrary);
    m_users.byDefault = values.ReadText(kDefaultUserKey);
}

void CMain::LoadStatistics()
{
    CRyTrapFrame frame("CMain::LoadStatistics");
    m_model.Transfers().Load(Profile());
}

void CMain::SaveApplication()
{
    CRyTrapFrame frame("CMain::SaveApplication");
    SettingsSave(m_settings, OwnValues());
    SaveListState(ids::kUserList);
    SaveListState(ids::kChannelList);
    m_model.Transfers().Save(Profile());
}

void CMain::SaveListState(USHORT listId) const
{
    CListView list(Window(), listId);
    if (!list)
        return;
    std::vector<SOVListCol> columns = list.Columns(kStoredWidths);
    // Brings the value to twelve widths whatever the list has, which is 24 bytes.
    columns.resize(kStoredWidths);
    platform::ByteWriter widths;
    for (const SOVListCol& column : columns)
        widths.Write<USHORT>(column.width);
    OwnValues().Write(ListKey(Window(), listId, "ColWidth"), widths.View());

    platform::ByteWriter positions;
    // Horizontal first, then vertical, as RestoreScrollPositions expects.
    for (bool vertical : {false, true})
        positions.Write(LONGFROMMR(list.Send(OVLM_QUERYSCROLLPOS, vertical)));
    OwnValues().Write(ListKey(Window(), listId, "Scroll"), positions.View());
}

// A width that is missing or absurd leaves the column as it is.
void CMain::RestoreColumnWidths(USHORT listId, ULONG count) const
{
    CListView list(Window(), listId);
    platform::Bytes stored = OwnValues().Read(ListKey(Window(), listId, "ColWidth"));
    platform::ByteReader reader(stored);
    std::vector<SOVListCol> columns = list.Columns(count);
    for (SOVListCol& column : columns) {
        // The read stands in the condition, so a refused width still uses up its two bytes and the
        // next column gets its own. Accepted are 1 to 10000.
        if (auto width = reader.Read<USHORT>(); width != 0 && width <= kWidestStoredColumn)
            column.width = width;
    }
    list.SetColumns(columns, OVLCOL_WIDTHS);
}

void CMain::RestoreScrollPositions() const
{
    for (USHORT listId : {ids::kUserList, ids::kChannelList}) {
        platform::Bytes stored = OwnValues().Read(ListKey(Window(), listId, "Scroll"));
        platform::ByteReader reader(stored);
        for (bool vertical : {false, true}) {
            // Only positions above zero are sent; the read happens in any case, which keeps the
            // vertical value in step.
            if (auto position = reader.Read<LONG>(); position > 0)
                CListView(Window(), listId).Send(OVLM_SETSCROLLPOS, vertical, MPFROMLONG(position));
        }
    }
}
