/*
 * Routes the messages of watched windows through one shared window procedure, which notes them for
 * a recorder and then passes them on. A map for each thread ties a window to its recorder and to
 * the procedure that comes next. Existing windows enter the map by being subclassed, and new ones
 * during their WM_CREATE. When a recorder goes, its windows keep the shared procedure, which from
 * then on only forwards.
 */
#include "tests/support/message_recorder.h"

#include <algorithm>
#include <utility>

namespace test {

namespace {

constexpr const char* kRecordedClass = "TestRecorded";

// A window stays subclassed when its recorder goes, since others may have subclassed it in turn.
struct Watched {
    // Null once the recorder is gone. The default procedure below serves windows made by Create,
    // which have no earlier one to go on to.
    MessageRecorder* recorder = nullptr;
    PFNWP procedure = WinDefWindowProc;
};

// Needs no lock, but a recorder must be destroyed on the thread of its windows, or it would clear
// its entries in the wrong map.
thread_local std::map<HWND, Watched> watched;

// The control data of a window made by Create.
struct Creation {
    MessageRecorder* recorder;
    std::string name;
};

// A message that is not in the table appears as its decimal number.
std::string NameOf(ULONG message)
{
    static const std::map<ULONG, std::string> kNames = {{WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"},
        {WM_ENABLE, "WM_ENABLE"}, {WM_SHOW, "WM_SHOW"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"},
        {WM_ADJUSTWINDOWPOS, "WM_ADJUSTWINDOWPOS"}, {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_PRESPARAMCHANGED, "WM_PRESPARAMCHANGED"}, {WM_PAINT, "WM_PAINT"}, {WM_TIMER, "WM_TIMER"},
        {WM_CLOSE, "WM_CLOSE"}, {WM_QUIT, "WM_QUIT"}, {WM_SAVEAPPLICATION, "WM_SAVEAPPLICATION"},
        {WM_ACTIVATE, "WM_ACTIVATE"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_FOCUSCHANGE, "WM_FOCUSCHANGE"},
        {WM_COMMAND, "WM_COMMAND"}, {WM_SYSCOMMAND, "WM_SYSCOMMAND"}, {WM_HELP, "WM_HELP"}, {WM_CONTROL, "WM_CONTROL"},
        {WM_VSCROLL, "WM_VSCROLL"}, {WM_HSCROLL, "WM_HSCROLL"}, {WM_INITMENU, "WM_INITMENU"},
        {WM_MENUSELECT, "WM_MENUSELECT"}, {WM_MENUEND, "WM_MENUEND"}, {WM_INITDLG, "WM_INITDLG"},
        {WM_DISMISSPOPUP, "WM_DISMISSPOPUP"}, {WM_MOUSEMOVE, "WM_MOUSEMOVE"}, {WM_BUTTON1DOWN, "WM_BUTTON1DOWN"},
        {WM_BUTTON1UP, "WM_BUTTON1UP"}, {WM_BUTTON1DBLCLK, "WM_BUTTON1DBLCLK"}, {WM_BUTTON1CLICK, "WM_BUTTON1CLICK"},
        {WM_BUTTON2DOWN, "WM_BUTTON2DOWN"}, {WM_BUTTON2UP, "WM_BUTTON2UP"}, {WM_CHAR, "WM_CHAR"},
        {WM_MOUSEENTER, "WM_MOUSEENTER"}, {WM_MOUSELEAVE, "WM_MOUSELEAVE"}, {WM_BEGINDRAG, "WM_BEGINDRAG"},
        {WM_ENDDRAG, "WM_ENDDRAG"}, {WM_CONTEXTMENU, "WM_CONTEXTMENU"}};
    auto found = kNames.find(message);
    return found != kNames.end() ? found->second : std::to_string(message);
}

} // namespace

MessageRecorder::MessageRecorder(std::initializer_list<ULONG> wanted)
    : m_wanted(wanted)
{
}

MessageRecorder::~MessageRecorder()
{
    for (const auto& [window, name] : m_names) {
        // Another recorder may have taken over the window through Watch, and its entry must stay.
        if (watched[window].recorder == this)
            watched[window].recorder = nullptr;
    }
}

void MessageRecorder::Watch(HWND window, std::string name)
{
    m_names[window] = std::move(name);
    // A window already in the map is not subclassed again: the procedure saved could then be this
    // very one, which would call itself without end.
    auto [entry, isNew] = watched.try_emplace(window);
    entry->second.recorder = this;
    if (isNew)
        entry->second.procedure = WinSubclassWindow(window, Procedure);
}

HWND MessageRecorder::Create(std::string name, HWND parent, RECTL rect, ULONG style, ULONG classStyle)
{
    // Lives only until WinCreateWindow returns, so WM_CREATE has to copy what it needs from it.
    Creation creation{this, std::move(name)};
    HWND owner = parent == HWND_DESKTOP || parent == HWND_OBJECT ? NULLHANDLE : parent;
    WinRegisterClass(NULLHANDLE, kRecordedClass, Procedure, classStyle, 0);
    return WinCreateWindow(parent, kRecordedClass, "", style, rect.xLeft, rect.yBottom, rect.Width(), rect.Height(),
        owner, HWND_TOP, 0, &creation, nullptr);
}

std::vector<RecordedMessage> MessageRecorder::Take()
{
    return std::exchange(m_messages, {});
}

std::vector<std::string> MessageRecorder::TakeNames()
{
    std::vector<std::string> names;
    for (const RecordedMessage& recorded : Take()) {
        const std::string& window = m_names[recorded.window];
        names.push_back((window.empty() ? "" : window + " ") + NameOf(recorded.message));
    }
    return names;
}

MRESULT MessageRecorder::Procedure(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    // The window is tied to its recorder before the lookup below, so that WM_CREATE itself is
    // noted too.
    if (message == WM_CREATE) {
        const auto* creation = PointerFromMp<const Creation>(mp1);
        watched[window].recorder = creation->recorder;
        creation->recorder->m_names[window] = creation->name;
    }
    // Copied, so that a handler that changes the entry does not change where this message goes.
    const auto [recorder, procedure] = watched[window];
    if (recorder) {
        RecordedMessage recorded{window, message, mp1, mp2};
        const auto& wanted = recorder->m_wanted;
        // Noted before the handler runs, so messages that the handler sends in turn come later in
        // the list. With only WM_SIZE wanted, a WM_MOVE skips the list but still reaches the
        // handler.
        if (wanted.empty() || std::count(wanted.begin(), wanted.end(), message))
            recorder->m_messages.push_back(recorded);
        if (std::optional<MRESULT> result = recorder->m_handler ? recorder->m_handler(recorded) : std::nullopt)
            return *result;
    }
    return procedure(window, message, mp1, mp2);
}

} // namespace test
