/*
 * Collects the listed windows of this process and of the other running instances into one switch
 * list, and brings a window of another instance to the front. Instances exchange short text
 * requests: Answer handles the incoming ones, while WinQuerySwitchList and ActivateForeignWindow
 * send them. A window of another process is given a local handle from a reserved range, kept in a
 * table under the desktop lock, which leads back to its process and real handle. An instance
 * answers requests only after SetInTaskList has listed a window.
 */
#include "platform/window/switch_list.h"

#include "platform/window/errors.h"
#include "platform/window/internal/host.h"
#include "platform/window/internal/instance_channel.h"
#include "platform/window/internal/instances.h"
#include "platform/window/system_classes.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <unistd.h>

using namespace platform;
using namespace platform::win;

namespace {

// "list" is answered with a line "handle title" for each window, and "activate handle" with "done".
constexpr const char* kList = "list";
constexpr const char* kActivate = "activate";
constexpr const char* kDone = "done";

constexpr HWND kFirstForeignWindow = 0x74000001;
constexpr HWND kLastForeignWindow = 0x74FFFFFF;

struct ForeignWindow {
    PID process = 0;
    HWND handle = NULLHANDLE; // in that process

    bool operator==(const ForeignWindow&) const = default;
};

// Under the desktop lock.
struct ForeignWindows {
    HandleTable<ForeignWindow> table{kFirstForeignWindow, kLastForeignWindow};
};

// Searches for the same process and handle before adding, so repeated queries give a foreign
// window the same local handle.
HWND LocalHandleFor(const ForeignWindow& foreign)
{
    DesktopLock lock;
    auto& table = Immortal<ForeignWindows>().table;
    for (const auto& [handle, known] : table) {
        if (*known == foreign)
            return handle;
    }
    return table.Add(std::make_shared<ForeignWindow>(foreign));
}

std::string ListOwnWindows()
{
    DesktopLock lock;
    std::string list;
    for (const Window* window : TheDesktop().root->children) {
        if (window->inTaskList) {
            // Only the first line of the title is sent, because a line break ends an entry in the
            // reply. "Report\nDraft" is cut at 6 to "Report"; without a break, find gives the
            // largest size and the limit of 60 applies.
            std::size_t length = std::min<std::size_t>(window->text.find('\n'), MAXNAMEL);
            list += std::to_string(window->handle) + " " + window->text.substr(0, length) + "\n";
        }
    }
    return list;
}

// Does on the host what the user would do there, and lets the window's own thread follow.
bool BringToFront(HWND handle)
{
    DesktopLock lock;
    const Window* window = Find(handle);
    if (!window || !window->inTaskList || !window->host)
        return false;
    HostWindow host = window->host->id;
    TheDesktop().display->SetMinimized(host, false);
    TheDesktop().display->Activate(host);
    RouteEvent(MinimizedChanged{host, false});
    RouteEvent(FocusChanged{host, true});
    return true;
}

// A bare "list" leaves the handle unread, which does no harm as it is used only for "activate".
// Unknown verbs and failed activations are answered with an empty string.
std::string Answer(const std::string& request)
{
    std::istringstream words(request);
    std::string verb;
    HWND window = NULLHANDLE;
    words >> verb >> window;
    if (verb == kList)
        return ListOwnWindows();
    return verb == kActivate && BringToFront(window) ? kDone : "";
}

void AddEntries(std::vector<SWENTRY>& entries, PID process, const std::string& list)
{
    std::istringstream lines(list);
    HWND window = NULLHANDLE;
    // Reads the number, skips the one space after it and takes the rest of the line, so titles may
    // contain spaces or be empty. An empty reply adds no entries.
    for (std::string title; lines >> window && lines.ignore() && std::getline(lines, title);) {
        HWND handle = process == static_cast<PID>(getpid()) ? window : LocalHandleFor({process, window});
        SWENTRY& entry = entries.emplace_back(SWENTRY{handle, {handle, process}});
        CopyText(title, sizeof entry.swctl.szSwtitle, entry.swctl.szSwtitle);
    }
}

} // namespace

bool win::IsForeignWindow(HWND window)
{
    return window >= kFirstForeignWindow && window <= kLastForeignWindow;
}

bool win::ActivateForeignWindow(HWND window)
{
    DesktopLock lock;
    std::shared_ptr<const ForeignWindow> foreign = Immortal<ForeignWindows>().table.Share(window);
    // Let go before asking the other process, so that this program's windows are not held up until
    // it answers.
    lock.unlock();
    return (foreign && AskInstance(foreign->process, kActivate + (" " + std::to_string(foreign->handle))) == kDone)
        || SetLastError(PMERR_INVALID_HWND);
}

void platform::SetInTaskList(HWND topLevel, bool listed)
{
    // The lock lives only as long as this if statement, so it is free again when serving starts.
    if (DesktopLock lock; Window* window = RequireOrdinary(topLevel))
        window->inTaskList = listed;
    if (listed)
        ServeOtherInstances(Answer);
}

ULONG WinQuerySwitchList(HAB, SWBLOCK* block, ULONG size)
{
    std::vector<SWENTRY> entries;
    AddEntries(entries, getpid(), ListOwnWindows());
    for (PID instance : OtherInstances())
        AddEntries(entries, instance, AskInstance(instance, kList).value_or(""));

    constexpr std::size_t kHeadSize = offsetof(SWBLOCK, aswentry);
    if (block && size >= kHeadSize) {
        // Only whole entries that fit are copied. With five entries and room for three, the
        // block's count is 3 while the function returns 5, which tells the caller how much room to
        // provide.
        auto count = static_cast<ULONG>(std::min(entries.size(), (size - kHeadSize) / sizeof(SWENTRY)));
        auto* bytes = reinterpret_cast<BYTE*>(block);
        std::memcpy(bytes, &count, sizeof count);
        std::copy_n(reinterpret_cast<const BYTE*>(entries.data()), count * sizeof(SWENTRY), bytes + kHeadSize);
    }
    return static_cast<ULONG>(entries.size());
}
