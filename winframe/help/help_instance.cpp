/*
 * Creates Help Manager instances, associates them with windows, answers help requests and turns
 * errors into message boxes. A CRyWin keeps its library, table id and instance together: SetHelp
 * destroys the old instance, updates the other two and goes through InitHelp to RyInitHelp, which
 * creates and associates the new one. An instance can also be handed in by SetHelpInstance, which
 * then shows or hides the help buttons to match.
 */
#include "winframe/help/help_instance.h"

#include "base/files/paths.h"
#include "base/system/command_line.h"
#include "base/text/string.h"
#include "base/trap/trap_frame.h"
#include "winframe/error/error_box.h"
#include "winframe/window/control_type.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

constexpr LONG kMoreFileHandles = 16;

struct SErrorName {
    ULONG code;
    const char* name;
};

// RyHmErr searches these rows by code and reports a code without a row as unknown, so a further
// code needs nothing but a row here.
constexpr SErrorName kErrorNames[] = {
    {HMERR_NO_FRAME_WND_IN_CHAIN, "HMERR_NO_FRAME_WND_IN_CHAIN"},
    {HMERR_INVALID_ASSOC_APP_WND, "HMERR_INVALID_ASSOC_APP_WND"},
    {HMERR_INVALID_ASSOC_HELP_INST, "HMERR_INVALID_ASSOC_HELP_INST"},
    {HMERR_INVALID_DESTROY_HELP_INST, "HMERR_INVALID_DESTROY_HELP_INST"},
    {HMERR_NO_HELP_INST_IN_CHAIN, "HMERR_NO_HELP_INST_IN_CHAIN"},
    {HMERR_INVALID_HELP_INSTANCE_HDL, "HMERR_INVALID_HELP_INSTANCE_HDL"},
    {HMERR_INVALID_QUERY_APP_WND, "HMERR_INVALID_QUERY_APP_WND"},
    {HMERR_HELP_INST_CALLED_INVALID, "HMERR_HELP_INST_CALLED_INVALID"},
    {HMERR_HELPTABLE_UNDEFINE, "HMERR_HELPTABLE_UNDEFINE"},
    {HMERR_HELP_INSTANCE_UNDEFINE, "HMERR_HELP_INSTANCE_UNDEFINE"},
    {HMERR_HELPITEM_NOT_FOUND, "HMERR_HELPITEM_NOT_FOUND"},
    {HMERR_INVALID_HELPSUBITEM_SIZE, "HMERR_INVALID_HELPSUBITEM_SIZE"},
    {HMERR_HELPSUBITEM_NOT_FOUND, "HMERR_HELPSUBITEM_NOT_FOUND"},
    {HMERR_INDEX_NOT_FOUND, "HMERR_INDEX_NOT_FOUND"},
    {HMERR_CONTENT_NOT_FOUND, "HMERR_CONTENT_NOT_FOUND"},
    {HMERR_OPEN_LIB_FILE, "HMERR_OPEN_LIB_FILE"},
    {HMERR_READ_LIB_FILE, "HMERR_READ_LIB_FILE"},
    {HMERR_CLOSE_LIB_FILE, "HMERR_CLOSE_LIB_FILE"},
    {HMERR_INVALID_LIB_FILE, "HMERR_INVALID_LIB_FILE"},
    {HMERR_NO_MEMORY, "HMERR_NO_MEMORY"},
    {HMERR_ALLOCATE_SEGMENT, "HMERR_ALLOCATE_SEGMENT"},
    {HMERR_FREE_MEMORY, "HMERR_FREE_MEMORY"},
    {HMERR_PANEL_NOT_FOUND, "HMERR_PANEL_NOT_FOUND"},
    {HMERR_DATABASE_NOT_OPEN, "HMERR_DATABASE_NOT_OPEN"},
    {HMERR_LOAD_DLL, "HMERR_LOAD_DLL"},
};

void Inform(HWND owner, const std::string& text, const char* title)
{
    WinMessageBox(HWND_DESKTOP, owner, text.c_str(), title, 0, MB_MOVEABLE | MB_INFORMATION);
}

std::string ProgramFileName()
{
    const std::string path = RyQueryProgramName();
    // "C:\BIN\APP.EXE" becomes "APP.EXE". Without any separator find_last_of returns npos, and
    // adding 1 wraps to 0, which keeps the whole name.
    return path.substr(path.find_last_of(":\\/") + 1);
}

bool NamesFile(std::string name)
{
    // SetHelp puts quotes round a path with blanks. They are not part of the file name and would
    // make the lookup fail.
    std::erase(name, '"');
    return RyIfFile(name.c_str());
}

std::string CreationFailure(HAB anchorBlock, const char* libraries)
{
    const CRyPMError error(anchorBlock, RyHMErrorText);
    // The error id also carries a severity, which has to be removed before the comparison with an
    // HMERR code.
    if (ERRORIDERROR(error.Id()) != HMERR_OPEN_LIB_FILE)
        return "Fehler bei WinCreateHelpInstance\n" + error.Text() + "\n";
    // The Help Manager has one code for both cases, so a look at the disk decides whether the file
    // is missing or could not be opened.
    const char* problem = NamesFile(libraries) ? "konnte(en) nicht geöffnet werden."_cp850 : "nicht gefunden ";
    return RyFormat("Hilfedatei(en) '%s' %s\n%s", libraries, problem, error.Text().c_str());
}

// `init` is taken by value because WinCreateHelpInstance writes its return code into it. Only a
// failure to open the library leads to a second attempt; any other result goes straight back to
// the caller.
HWND CreateInstance(HAB anchorBlock, HELPINIT init)
{
    const HWND instance = WinCreateHelpInstance(anchorBlock, &init);
    if (instance || init.ulReturnCode != HMERR_OPEN_LIB_FILE)
        return instance;

    // The process may just be out of file handles.
    ULONG limit = 0;
    // The number is added to the present limit of the process, not set as a new limit. The second
    // attempt is made whatever comes of this call, and its result is final.
    DosSetRelMaxFH(&kMoreFileHandles, &limit);
    return WinCreateHelpInstance(anchorBlock, &init);
}

bool IsHelpButton(HWND window)
{
    const ULONG style = RyStyle(window);
    // The kind of button is a number in the low style bits, and BS_PUSHBUTTON is 0. It must be
    // masked and compared, whereas BS_HELP is a single flag that can be tested directly.
    return RyQueryClassNumber(window) == kControlButton && (style & BS_PRIMARYSTYLES) == BS_PUSHBUTTON
        && style & BS_HELP;
}

} // namespace

HWND RyInitHelp(HWND window, USHORT tableId, const char* title, const char* libraries, ULONG flags)
{
    CRyTrapFrame frame("RyInitHelp");
    const HAB anchorBlock = WinQueryAnchorBlock(window);
    // The help table is given as a reference to a resource id, not as a pointer to a table in
    // memory.
    const HELPINIT init{.phtHelpTable = platform::HelpResourceReference(tableId),
        .pszHelpWindowTitle = title,
        .fShowPanelId = flags & kHelpShowPanelIds ? CMIC_SHOW_PANEL_ID : CMIC_HIDE_PANEL_ID,
        .pszHelpLibraryName = libraries ? libraries : ""};

    const HWND instance = CreateInstance(anchorBlock, init);
    // From here RyAssociateHelp reports its own failure under the same flag, so at most one box
    // appears for a call. Without kHelpReportFailures a failed creation shows only in the null
    // result.
    if (instance)
        RyAssociateHelp(instance, window, ProgramFileName().c_str(), flags);
    else if (flags & kHelpReportFailures)
        Inform(window, CreationFailure(anchorBlock, init.pszHelpLibraryName), ProgramFileName().c_str());
    return instance;
}

bool RyAssociateHelp(HWND instance, HWND window, const char* boxTitle, ULONG flags)
{
    if (WinAssociateHelpInstance(instance, window))
        return true;
    if (flags & kHelpReportFailures) {
        const CRyPMError error(WinQueryAnchorBlock(instance), RyHMErrorText);
        Inform(window, "Fehler bei WinAssociateHelpInstance\n" + error.Text(), boxTitle);
    }
    return false;
}

void RySetHelpWindowOwner(HWND instance, HWND owner)
{
    // The cover page is the window that encloses the help panels, so its owner decides how the
    // whole viewer is stacked.
    if (const HWND viewer = HWNDFROMMP(WinSendMsg(instance, HM_QUERY, MPFROM2SHORT(0, HMQW_COVERPAGE), 0)))
        WinSetOwner(viewer, owner);
}

void RyHmErr(HWND window, ULONG code)
{
    const auto* known = std::find_if(
        std::begin(kErrorNames), std::end(kErrorNames), [code](const SErrorName& row) { return row.code == code; });
    Inform(window, known == std::end(kErrorNames) ? "HMERR_unbekannt" : known->name, "Help-Message");
}

// A panel name takes precedence over a number. Both of these cases answer 0, and only a request
// with neither gets the answer of the default dialog procedure.
MRESULT _WmHelp(HWND window, MPARAM mp1, MPARAM mp2, const char* panelName, ULONG panelId)
{
    const HWND instance = WinQueryHelpInstance(window);
    // Tells the Help Manager which window the help belongs to before a panel is displayed. The
    // null handle at the end withdraws this again, so an early return in between would leave the
    // window set.
    WinSendMsg(instance, HM_SET_ACTIVE_WINDOW, window, 0);

    MRESULT result = 0;
    if (panelName)
        WinSendMsg(instance, HM_DISPLAY_HELP, MPFROMP(panelName), HM_PANELNAME);
    else if (panelId)
        WinSendMsg(instance, HM_DISPLAY_HELP, panelId, HM_RESOURCEID);
    else
        result = WinDefDlgProc(window, WM_HELP, mp1, mp2);

    WinSendMsg(instance, HM_SET_ACTIVE_WINDOW, NULLHANDLE, 0);
    return result;
}

void CRyWin::InitHelp(const char* title, ULONG flags)
{
    m_help.instance = RyInitHelp(Frame(), static_cast<USHORT>(m_help.tableId), title, m_help.library.c_str(), flags);
}

// With a library, both library and table id are replaced; with just a table id, the stored library
// is kept; with neither, the instance is created again from the stored values. A library with
// table id 0 ends without an instance and returns null.
HWND CRyWin::SetHelp(const char* library, ULONG tableId, const char* title, ULONG flags)
{
    DestroyHelpInstance();
    if (library && *library) {
        char path[CCHMAXPATH] = "";
        RyMakeProgramPath(path, library);
        // Blanks separate libraries unless the path is quoted.
        m_help = {std::strchr(path, ' ') ? RyFormat("\"%s\"", path) : path, tableId};
    } else if (!m_help.library.empty() && tableId) {
        m_help.tableId = tableId;
    }

    if (m_help.tableId)
        CRyWin::InitHelp(title, flags);
    return m_help.instance;
}

// From now on DestroyHelpInstance, and with it SetHelp, destroys this instance, so the caller must
// not destroy it as well.
void CRyWin::SetHelpInstance(HWND instance)
{
    m_help.instance = instance;
    ShowHelpButtons();
}

void CRyWin::DestroyHelpInstance()
{
    if (!m_help.instance)
        return;
    WinSendMsg(m_help.instance, HM_SET_HELP_LIBRARY_NAME, MPFROMP(""), 0);
    WinDestroyHelpInstance(m_help.instance);
    // With the handle cleared, a second call returns at once and SetHelp does not report an
    // instance that is gone.
    m_help.instance = NULLHANDLE;
}

void CRyWin::ShowHelpButtons() const
{
    for (HWND child : RyChildren(Window())) {
        // Other children keep their visibility, including push buttons without the help style.
        if (IsHelpButton(child))
            WinShowWindow(child, m_help.instance != NULLHANDLE);
    }
}
