// Runs work on the window thread for other threads. It has an invisible window of its own, so it keeps working while
// frames are replaced.
#pragma once

#include "platform/window/types.h"

#include <deque>
#include <functional>
#include <mutex>

class CMailbox {
public:
    using Task = std::function<void()>;

    // On the window thread, like Close.
    explicit CMailbox(HAB anchorBlock);
    ~CMailbox() { Close(); }
    CMailbox(const CMailbox&) = delete;
    CMailbox& operator=(const CMailbox&) = delete;

    // Returns when the task has run. The calling thread needs a message queue.
    void Call(const Task& task) const;
    // Returns at once. Tasks run in the order given.
    void Post(Task task);
    // No task runs after this, and whoever waits in Call goes on.
    void Close() const;

private:
    static MRESULT Procedure(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
    Task TakePosted();

    HWND m_window;
    std::mutex m_mutex;
    std::deque<Task> m_posted;
};
