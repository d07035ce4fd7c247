#include "app/support/mailbox.h"

#include "platform/window/win.h"

namespace {

constexpr const char* kClassName = "MailboxClass";
constexpr ULONG kRunTask = WM_USER;       // mp1: const Task*
constexpr ULONG kRunPosted = WM_USER + 1; // mp1: CMailbox*

} // namespace

CMailbox::CMailbox(HAB anchorBlock)
{
    WinRegisterClass(anchorBlock, kClassName, Procedure, 0, 0);
    m_window = WinCreateWindow(HWND_OBJECT, kClassName, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
}

void CMailbox::Call(const Task& task) const
{
    WinSendMsg(m_window, kRunTask, MPFROMP(&task), 0);
}

void CMailbox::Post(Task task)
{
    {
        std::lock_guard lock(m_mutex);
        m_posted.push_back(std::move(task));
    }
    WinPostMsg(m_window, kRunPosted, MPFROMP(this), 0);
}

void CMailbox::Close() const
{
    WinDestroyWindow(m_window);
}

CMailbox::Task CMailbox::TakePosted()
{
    std::lock_guard lock(m_mutex);
    Task task = std::move(m_posted.front());
    m_posted.pop_front();
    return task;
}

MRESULT CMailbox::Procedure(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case kRunTask: (*PointerFromMp<const Task>(mp1))(); return 0;
    case kRunPosted: PointerFromMp<CMailbox>(mp1)->TakePosted()(); return 0;
    default: return WinDefWindowProc(window, message, mp1, mp2);
    }
}
