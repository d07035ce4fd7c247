// A driver that misbehaves on request. Its configuration path names how; WITHOUT_COMMAND and DRIVER_VERSION make
// variants that cannot be used at all. It traces each command from inside the call, on the caller's thread.

#include "driver/isdn_driver.h"

#include <atomic>
#include <string>
#include <thread>
#include <utility>

#ifndef DRIVER_VERSION
#define DRIVER_VERSION 300
#endif

using namespace std::chrono_literals;

namespace {

// Never destroyed, because threads may be left running.
struct State {
    void (*callback)(void*, const char*, uint32_t) = nullptr;
    void* user = nullptr;
    std::string mode;
    std::atomic<bool> stuck;

    bool Does(const char* what) const { return mode.find(what) != std::string::npos; }
    void Say(const char* text, uint32_t flags = DRVMSG_STATUS) const { callback(user, text, flags); }
} * state;

} // namespace

void Init(const char* configPath, void (*callback)(void*, const char*, uint32_t), void* user)
{
    state = new State{callback, user, configPath};
    state->Say(nullptr);
    state->Say("UL 1 CN=\"early\"");
    state->Say("LU 1 CN=\"early\"");
    state->Say("LD 1");
    if (state->Does("linger")) {
        std::thread([] {
            for (;; std::this_thread::sleep_for(1ms))
                state->Say("still here", DRVMSG_TRACE);
        }).detach();
    }
    if (state->Does("fault"))
        std::thread([] { __builtin_trap(); }).detach();
}

void DeInit(void)
{
    for (state->stuck = state->Does("stuck"); state->stuck;) {
        state->Say("stuck in DeInit", DRVMSG_TRACE);
        std::this_thread::sleep_for(1h);
    }
    if (!state->Does("linger"))
        delete std::exchange(state, nullptr);
}

#ifndef WITHOUT_COMMAND
uint32_t Command(const char* command, char* argument)
{
    std::string name = command;
    if (name == "VERSION")
        return DRIVER_VERSION;
    if (name == "CHANNELS")
        return state->Does("absurd") ? UINT32_MAX : 2;
    if (state && name == "disconnectc")
        state->Say("LD 1");
    if (state)
        state->Say(("got " + name + " " + (argument ? argument : "")).c_str(), DRVMSG_TRACE);
    return name == "multilink";
}
#endif
