/*
 * Keeps one list of frame and instance pairs for the whole process, newest first and guarded by a
 * mutex, and searches it in either direction. A separate helper gives the path along which help is
 * looked for.
 */
#include "platform/help/internal/associations.h"

#include "platform/kernel/immortal.h"
#include "platform/window/system_classes.h"

#include <mutex>
#include <vector>

namespace platform {

namespace {

struct Association {
    HWND frame;
    HWND instance;
};

struct Associations {
    std::mutex mutex;
    std::vector<Association> newestFirst;
};

// The member pointers choose the direction of the search. A pair whose wanted window is gone is
// passed over, so an older pair with a live window can still answer.
HWND LookUp(HWND Association::*key, HWND window, HWND Association::*value)
{
    auto& associations = Immortal<Associations>();
    std::lock_guard lock(associations.mutex);
    for (const Association& association : associations.newestFirst) {
        if (association.*key == window && WinIsWindow(NULLHANDLE, association.*value))
            return association.*value;
    }
    return NULLHANDLE;
}

} // namespace

void Associate(HWND frame, HWND instance)
{
    auto& associations = Immortal<Associations>();
    std::lock_guard lock(associations.mutex);
    // Removing the frame's old pair first leaves at most one pair for a frame, while an instance
    // may serve several frames.
    std::erase_if(associations.newestFirst,
        [&](const Association& old) { return old.frame == frame || !WinIsWindow(NULLHANDLE, old.frame); });
    if (instance)
        associations.newestFirst.insert(associations.newestFirst.begin(), {frame, instance});
}

void Dissociate(HWND instance)
{
    auto& associations = Immortal<Associations>();
    std::lock_guard lock(associations.mutex);
    std::erase_if(associations.newestFirst, [&](const Association& old) { return old.instance == instance; });
}

HWND InstanceOfFrame(HWND frame)
{
    return LookUp(&Association::frame, frame, &Association::instance);
}

HWND FrameOfInstance(HWND instance)
{
    return LookUp(&Association::instance, instance, &Association::frame);
}

HWND HelpSuperior(HWND window)
{
    return WinQueryWindow(window, TopLevelWindow(window) == window ? QW_OWNER : QW_PARENT);
}

} // namespace platform
