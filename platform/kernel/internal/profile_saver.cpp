/*
 * Gathers written stores in a set and saves them together on a service thread. SaveSoon sets the
 * deadline and starts the thread on first use; Run then alternates between waiting for due stores
 * and saving them. The set shares ownership, so a store lives until its save is done.
 */
#include "platform/kernel/internal/profile_saver.h"

#include "platform/kernel/internal/thread.h"

namespace platform {
namespace {

constexpr ULONG kCollectingMilliseconds = 500;

} // namespace

void ProfileSaver::SaveSoon(std::shared_ptr<ProfileStore> store)
{
    std::lock_guard lock(m_mutex);
    // Only the first write of a batch sets the deadline, so steady writing cannot put off the
    // save.
    if (m_written.empty()) {
        m_due = DeadlineAfter(kCollectingMilliseconds);
        m_changed.NotifyAll();
    }
    m_written.insert(std::move(store));
    // If the thread does not start, the stores stay in the set and the next call tries again.
    if (!m_isRunning)
        m_isRunning = Thread::Start(nullptr, Thread::Origin::Service, 0, [this] { Run(); }) == NO_ERROR;
}

void ProfileSaver::SaveNow(ProfileStore& store)
{
    APIRET error = store.Save();
    // Taken after the save, so that disk work does not hold it. The handler itself must not call
    // SetFailureHandler, which needs the same mutex.
    std::lock_guard lock(m_handlerMutex);
    if (error && m_handler)
        m_handler(store.Path(), error);
}

void ProfileSaver::SetFailureHandler(FailureHandler handler)
{
    std::lock_guard lock(m_handlerMutex);
    m_handler = std::move(handler);
}

ProfileSaver::Stores ProfileSaver::AwaitDueStores()
{
    std::unique_lock lock(m_mutex);
    while (m_changed.WaitOnce(lock, m_due)) { }
    m_due = kNever;
    return std::exchange(m_written, {});
}

void ProfileSaver::Run()
{
    for (;;) {
        for (const auto& store : AwaitDueStores())
            SaveNow(*store);
    }
}

} // namespace platform
