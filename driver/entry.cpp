// The three functions that zendrik.so exports.

#include "driver/isdn_driver.h"
#include "driver/simulator.h"

namespace {

// A plain pointer, because a program may exit without DeInit while the simulator's thread still runs.
zendrik::Simulator* simulator = nullptr;
std::mutex simulatorMutex;

// The old one is deleted outside the lock: its last lines may keep the callback waiting.
void Replace(zendrik::Simulator* next)
{
    std::unique_lock lock(simulatorMutex);
    zendrik::Simulator* previous = std::exchange(simulator, next);
    lock.unlock();
    delete previous;
}

} // namespace

void Init(const char* configPath, void (*callback)(void* user, const char* text, uint32_t flags), void* user)
{
    if (configPath && callback)
        Replace(new zendrik::Simulator(configPath, callback, user));
}

void DeInit(void)
{
    Replace(nullptr);
}

uint32_t Command(const char* command, char* argument)
{
    std::string_view name = command ? command : "";
    if (name == "VERSION")
        return zendrik::kVersion;
    std::lock_guard lock(simulatorMutex);
    return simulator ? simulator->Command(name, argument) : 0;
}
