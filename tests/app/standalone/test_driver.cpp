// A driver that misbehaves on request. Its configuration path names how; WITHOUT_COMMAND and DRIVER_VERSION make
// variants that cannot be used at all. With "hang", Init returns only once a file "go on" is in the current directory,
// and leaves a file "back" as it does; with "stall", the command "tracemode" does the same. A DeInit or a command that
// comes while Init has not returned leaves a file "met half way". It traces each command from inside the call, on the
// caller's thread. The command "flood" starts threads that send as fast as they can until DeInit.
// With "linger", a thread sends to the callback of its own Init, through all unloads, until the command "let go".
// With "stuck", DeInit waits in the same way for a file "let DeInit end". A thread that waited in Init or a command
// leaves a file "gone" as it ends, one that waited in DeInit a file "DeInit gone".

#include "driver/isdn_driver.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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
    std::atomic<uint64_t> floodedBytes;
    std::vector<std::jthread> flooders;
    std::jthread lingerer;

    std::atomic<bool> initializing = true;

    bool Does(const char* what) const { return mode.find(what) != std::string::npos; }
    void Say(const char* text, uint32_t flags = DRVMSG_STATUS) const { callback(user, text, flags); }
} * state;

[[maybe_unused]] void Flood(const std::stop_token& stop, int channel)
{
    uint64_t bytes = 0;
    do {
        std::string line = "HS " + std::to_string(channel) + " CN=flood RX=" + std::to_string(++bytes);
        state->Say(line.c_str(), DRVMSG_STATUS | DRVMSG_TRACE);
    } while (!stop.stop_requested());
    state->floodedBytes += bytes;
}

// The last line books the flood's total for the user "expected".
void EndFlood()
{
    state->flooders.clear();
    state->Say(("HO 1 CN=expected RX=" + std::to_string(state->floodedBytes)).c_str());
}

// Kept per thread, so it goes when the thread ends: after the caller's code on that thread has returned.
struct ThreadEndMark {
    std::string file;
    ~ThreadEndMark() { std::ofstream(file).flush(); }
};

void WaitToGoOn(const char* file = "go on", const char* endMark = "gone")
{
    while (!std::filesystem::exists(file))
        std::this_thread::sleep_for(10ms);
    std::ofstream("back").flush();
    thread_local ThreadEndMark mark;
    mark.file = endMark;
}

} // namespace

void Init(const char* configPath, void (*callback)(void*, const char*, uint32_t), void* user)
{
    // One that no DeInit ended is kept, as its threads may still use it.
    static auto* left = new std::vector<State*>;
    if (state)
        left->push_back(state);
    state = new State{callback, user, configPath};
    state->Say(nullptr);
    state->Say("UL 1 CN=\"early\"");
    state->Say("LU 1 CN=\"early\"");
    state->Say("LD 1");
    // A later Init replaces the state and a later DeInit frees that one, so the thread keeps its own.
    if (state->Does("linger")) {
        state->lingerer = std::jthread([own = state](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms))
                own->Say("still here", DRVMSG_TRACE);
        });
    }
    if (state->Does("fault"))
        std::thread([] { __builtin_trap(); }).detach();
    if (state->Does("hang"))
        WaitToGoOn();
    state->initializing = false;
}

void DeInit(void)
{
    if (state->initializing)
        std::ofstream("met half way").flush();
    if (!state->flooders.empty())
        EndFlood();
    if (state->Does("stuck")) {
        state->Say("stuck in DeInit", DRVMSG_TRACE);
        WaitToGoOn("let DeInit end", "DeInit gone");
    }
    if (!state->Does("linger"))
        delete std::exchange(state, nullptr);
}

#ifndef WITHOUT_COMMAND
uint32_t Command(const char* command, char* argument)
{
    std::string name = command;
    if (state && state->initializing)
        std::ofstream("met half way").flush();
    if (name == "VERSION")
        return DRIVER_VERSION;
    if (name == "tracemode" && state->Does("stall"))
        WaitToGoOn();
    if (name == "CHANNELS")
        return state->Does("absurd") ? UINT32_MAX : 2;
    for (int channel = 1; name == "flood" && channel <= 2; ++channel)
        state->flooders.emplace_back(Flood, channel);
    if (state && name == "let go")
        state->lingerer = {};
    if (state && name == "disconnectc")
        state->Say("LD 1");
    if (state)
        state->Say(("got " + name + " " + (argument ? argument : "")).c_str(), DRVMSG_TRACE);
    return name == "multilink";
}
#endif
