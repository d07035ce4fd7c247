/*
 * Turns help requests, which arrive as messages, into a panel of the loaded library or a list of
 * topics, and passes that to a viewer window that is opened on demand and raised. Failures travel
 * back as HMERR_ codes, which Report also sends to the application. The viewer copies the setup
 * when it opens, so a change of library has to close it.
 */
#include "platform/help/internal/instance.h"

#include "platform/help/internal/associations.h"
#include "platform/help/internal/dynamic_texts.h"
#include "platform/help/internal/library_files.h"
#include "platform/kernel/code_page.h"
#include "platform/window/system_classes.h"

namespace platform {

namespace {

constexpr const char* kClassName = "HelpInstance";
constexpr const char* kKeysPanel = "keys";

} // namespace

HWND HelpInstance::Open(const HELPINIT& init, HelpLibrary library)
{
    RegisterSystemClass(kClassName, Procedure<HelpInstance>, 0);
    const HWND window =
        WinCreateWindow(HWND_OBJECT, kClassName, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
    // The object exists only once its window does, so it gets its table and setup here. If the
    // window could not be created, there is nothing to fill.
    if (const auto instance = From<HelpInstance>(window)) {
        // The cast keeps the low word, which holds the resource id: 0xFFFF0064 means table 100.
        instance->m_table = HelpTable(init.hmodHelpTableModule, static_cast<USHORT>(init.phtHelpTable));
        instance->m_setup = {init.pszHelpWindowTitle ? init.pszHelpWindowTitle : "",
            init.fShowPanelId == CMIC_SHOW_PANEL_ID, std::move(library)};
    }
    return window;
}

bool HelpInstance::Is(HWND window)
{
    return IsWindowOfClass(window, kClassName);
}

MRESULT HelpInstance::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case HM_DISPLAY_HELP:
        // The low word of mp2 decides whether mp1 is a pointer to a name or a panel id.
        return Report(SHORT1FROMMP(mp2) == HM_PANELNAME ? ShowPanel(PointerFromMp<const char>(mp1))
                                                        : ShowPanel(SHORT1FROMMP(mp1)));
    case HM_EXT_HELP: return Report(ShowHelpFor(ApplicationWindow(), {}));
    case HM_KEYS_HELP: return Report(ShowPanel(kKeysPanel));
    case HM_HELP_INDEX: return Report(ShowTopics(HelpViewer::Topics::Index));
    case HM_HELP_CONTENTS: return Report(ShowTopics(HelpViewer::Topics::Contents));
    case HM_SET_HELP_LIBRARY_NAME: return Report(ReplaceLibrary(PointerFromMp<const char>(mp1)));
    case HM_SET_ACTIVE_WINDOW: m_activeWindow = HWNDFROMMP(mp1); return 0;
    case HM_QUERY: return SHORT2FROMMP(mp1) == HMQW_COVERPAGE && HelpViewer::Of(m_viewer) ? m_viewer : NULLHANDLE;
    case kContextHelp: return Report(ShowContextHelp(HWNDFROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)));
    default: return Control::Handle(message, mp1, mp2);
    }
}

void HelpInstance::Destroy()
{
    // An empty name list loads nothing, so this cannot fail; it closes the viewer and drops the
    // panels.
    ReplaceLibrary("");
    Dissociate(Window());
    TakeDynamicText(Window(), NULLHANDLE);
}

ULONG HelpInstance::ShowContextHelp(HWND topLevel, USHORT command, USHORT source)
{
    const HWND focus = WinQueryFocus(HWND_DESKTOP);
    const HWND subject = m_activeWindow ? m_activeWindow : topLevel;
    // The focus window gives the most exact help, but only if it lies within the subject.
    // Otherwise the search starts at the subject itself.
    const HWND window = focus && WinIsChild(focus, subject) ? focus : subject;
    // For other sources the command id is not looked up; the search goes by the windows alone.
    if (source != CMDSRC_MENU && source != CMDSRC_OTHER)
        return ShowHelpFor(window, {});

    // A message box sends its help id, which may have an entry of its own.
    if (const auto panel = m_table.GeneralPanel(command); panel && source == CMDSRC_OTHER)
        return ShowPanel(*panel);
    return ShowHelpFor(window, {command});
}

// On the way up from the window, each window's subtable is searched for the items and for the windows passed so far.
// If a top-level window is left without a hit, the first general panel that was met is shown.
ULONG HelpInstance::ShowHelpFor(HWND window, std::vector<USHORT> items)
{
    if (!m_table.Exists())
        return HMERR_HELPTABLE_UNDEFINE;
    std::optional<USHORT> general;
    for (; window; window = HelpSuperior(window)) {
        const USHORT id = WinQueryWindowUShort(window, QWS_ID);
        for (USHORT item : items) {
            if (const auto panel = m_table.ItemPanel(id, item))
                return ShowPanel(*panel);
        }
        // The first general panel met is kept, so that of an inner window wins over that of the
        // windows around it. A top-level window reached with none passes the search on to its
        // owner.
        general = general ? general : m_table.GeneralPanel(id);
        if (general && window == TopLevelWindow(window))
            return ShowPanel(*general);
        // The id joins the items only after the window's own subtable was searched. Control 101 in
        // dialog 20 is thus looked up in the subtable of 20, and further up both 101 and 20 are.
        items.push_back(id);
    }
    return HMERR_HELPITEM_NOT_FOUND;
}

ULONG HelpInstance::ShowPanel(USHORT id)
{
    return ShowPanel(std::find_if(
        m_setup.library.begin(), m_setup.library.end(), [id](const HelpPanel& panel) { return panel.id == id; }));
}

ULONG HelpInstance::ShowPanel(const char* name)
{
    return ShowPanel(std::find_if(m_setup.library.begin(), m_setup.library.end(),
        [name](const HelpPanel& panel) { return name && *name && EqualIgnoringCase(panel.name, name); }));
}

ULONG HelpInstance::ShowPanel(HelpLibrary::const_iterator found)
{
    // The error tells an instance without a library from a library without the panel.
    if (found == m_setup.library.end())
        return m_setup.library.empty() ? HMERR_DATABASE_NOT_OPEN : HMERR_PANEL_NOT_FOUND;
    // The copy keeps the added text out of the library, so it does not pile up from one showing to
    // the next. It also stays valid if the application replaces the library while it answers the
    // message below.
    HelpPanel panel = *found;
    if (panel.dynamic) {
        const auto answer = static_cast<HDDF>(WinSendMsg(ApplicationWindow(), HM_QUERY_DDF_DATA, Window(), panel.id));
        for (HelpParagraph& paragraph : TakeDynamicText(Window(), answer))
            panel.paragraphs.push_back(std::move(paragraph));
    }
    if (const auto viewer = RaiseViewer())
        viewer->ShowPanel(panel);
    return 0;
}

ULONG HelpInstance::ShowTopics(HelpViewer::Topics topics)
{
    if (m_setup.library.empty())
        return HMERR_DATABASE_NOT_OPEN;
    if (const auto viewer = RaiseViewer())
        viewer->ShowTopics(topics);
    return 0;
}

ULONG HelpInstance::ReplaceLibrary(const char* names)
{
    HelpLibrary library;
    // The files are read into a local library, so an error leaves the old library and its viewer
    // as they were.
    if (const ULONG error = names && *names ? LoadHelpLibraries(names, library) : 0)
        return error;
    if (HelpViewer::Of(m_viewer))
        WinDestroyWindow(m_viewer);
    m_setup.library = std::move(library);
    return 0;
}

// Sends the error to the application and returns it as well, so that the sender of the request
// gets the same code.
ULONG HelpInstance::Report(ULONG error)
{
    if (const HWND application = ApplicationWindow(); error && application)
        WinSendMsg(application, HM_ERROR, error, 0);
    return error;
}

HWND HelpInstance::ApplicationWindow() const
{
    // The window set by HM_SET_ACTIVE_WINDOW may be gone by now; then the frame associated last
    // takes its place.
    return m_activeWindow && WinIsWindow(NULLHANDLE, m_activeWindow) ? m_activeWindow : FrameOfInstance(Window());
}

std::shared_ptr<HelpViewer> HelpInstance::RaiseViewer()
{
    // The application may have destroyed this instance while it answered HM_QUERY_DDF_DATA. A
    // viewer opened now would have no instance to close it.
    if (!IsAlive())
        return nullptr;
    if (!HelpViewer::Of(m_viewer))
        m_viewer = HelpViewer::Open(FrameOfInstance(Window()), m_setup);
    // SWP_RESTORE is added just for a minimized viewer, since it would take a maximized one back
    // to its normal size.
    const bool minimized = WinQueryWindowULong(m_viewer, QWL_STYLE) & WS_MINIMIZED;
    WinSetWindowPos(m_viewer, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE | (minimized ? SWP_RESTORE : 0));
    return HelpViewer::Of(m_viewer);
}

} // namespace platform
