// Saves written profiles shortly afterwards, on a service thread that sleeps while there is nothing to save.
#pragma once

#include "platform/kernel/condition.h"
#include "platform/kernel/internal/profile_store.h"

#include <functional>
#include <memory>
#include <set>

namespace platform {

class ProfileSaver {
public:
    using FailureHandler = std::function<void(const std::string& path, APIRET error)>;

    void SaveSoon(std::shared_ptr<ProfileStore> store);

    // Saves on the calling thread, and tells the failure handler what goes wrong.
    void SaveNow(ProfileStore& store);

    void SetFailureHandler(FailureHandler handler);

private:
    using Stores = std::set<std::shared_ptr<ProfileStore>>;
    Stores AwaitDueStores();
    [[noreturn]] void Run();

    std::mutex m_mutex;
    Condition m_changed;
    Stores m_written;
    Deadline m_due = kNever;
    bool m_isRunning = false;

    std::mutex m_handlerMutex; // held while the handler runs
    FailureHandler m_handler;
};

} // namespace platform
