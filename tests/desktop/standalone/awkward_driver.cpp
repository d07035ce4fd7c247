// A driver that makes the close hard. It serialises its calls with one lock, as many drivers do. Its configuration path
// names how it behaves: with "hold", Init takes the lock and never returns, so that every later Command waits for ever;
// otherwise Init reports the user "Office" connected on the first of two channels, and with "shut down" the driver
// sends "SHT 5" once a file "shut down now" is in the current directory.

#include "driver/isdn_driver.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <new>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

using Callback = void (*)(void*, const char*, uint32_t);

// Never destroyed, because a call may still hold or wait for the lock when the process ends. It lives in the library's
// own storage, so that an unloaded library leaves nothing behind on the heap.
std::mutex& Lock()
{
    alignas(std::mutex) static unsigned char storage[sizeof(std::mutex)];
    static auto* lock = new (storage) std::mutex;
    return *lock;
}

std::atomic<Callback> callback = nullptr;
std::atomic<void*> user = nullptr;
std::atomic<bool> ended = false;

void Say(const char* line)
{
    callback.load()(user, line, DRVMSG_STATUS);
}

void ShutDownWhenTold()
{
    while (!ended && !std::filesystem::exists("shut down now"))
        std::this_thread::sleep_for(10ms);
    if (!ended)
        Say("SHT 5");
}

} // namespace

void Init(const char* configPath, Callback function, void* argument)
{
    const std::string mode = configPath;
    {
        std::lock_guard held(Lock());
        callback = function;
        user = argument;
        while (mode.find("hold") != std::string::npos)
            std::this_thread::sleep_for(1h);
    }
    Say("UL 1 CN=\"Office\"");
    Say("HO 1 CN=\"Office\"");
    Say("LO 1 CN=\"Office\"");
    if (mode.find("shut down") != std::string::npos)
        std::thread(ShutDownWhenTold).detach();
}

void DeInit(void)
{
    std::lock_guard held(Lock());
    ended = true;
}

uint32_t Command(const char* command, char*)
{
    std::lock_guard held(Lock());
    const std::string name = command;
    if (name == "VERSION")
        return 300;
    return name == "CHANNELS" ? 2 : 0;
}
