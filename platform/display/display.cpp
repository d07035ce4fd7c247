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

Display& TheDisplay()
{
    auto& current = Immortal<Current>();
    std::unique_lock lock(current.mutex);
    std::string reason;
    if (!current.display)
        current.display = OpenSdlDisplay(reason);
    if (current.display)
        return *current.display;

    lock.unlock();
    std::fprintf(stderr, "Cannot open a display: %s\n", reason.c_str());
    std::exit(EXIT_FAILURE);
}

void InstallDisplay(std::shared_ptr<Display> display)
{
    auto& current = Immortal<Current>();
    std::lock_guard lock(current.mutex);
    current.display = std::move(display);
}

} // namespace platform
