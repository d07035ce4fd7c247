/*
 * Keeps the process's one display behind a mutex, opened on first need unless one was installed.
 */
#include "platform/display/display.h"

#include "platform/display/internal/sdl_display.h"
#include "platform/kernel/immortal.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

struct Current {
    std::mutex mutex;
    std::shared_ptr<Display> display;
};

} // namespace

Display* FindDisplay(std::string& reason)
{
    auto& current = Immortal<Current>();
    std::lock_guard lock(current.mutex);
    // A failed opening leaves this null, so the next call tries again.
    if (!current.display)
        current.display = OpenSdlDisplay(reason);
    return current.display.get();
}

void ReportNoDisplay(const std::string& reason)
{
    std::fprintf(stderr, "Cannot open a display: %s\n", reason.c_str());
    std::exit(EXIT_FAILURE);
}

Display& TheDisplay()
{
    std::string reason;
    if (Display* display = FindDisplay(reason))
        return *display;
    ReportNoDisplay(reason);
}

void InstallDisplay(std::shared_ptr<Display> display)
{
    auto& current = Immortal<Current>();
    std::lock_guard lock(current.mutex);
    // Callers hold plain pointers and references that do not keep the old display alive, so
    // replacing one in use can leave them dangling.
    current.display = std::move(display);
}

} // namespace platform
