#include "platform/kernel/condition.h"

#include "platform/kernel/internal/thread.h"

namespace platform {

void Condition::NotifyAll()
{
    std::lock_guard lock(m_mutex);
    for (Waiter* waiter = std::exchange(m_waiters, nullptr); waiter; waiter = waiter->next)
        waiter->thread->Spot().Wake();
}

bool Condition::IsInterruptionDue()
{
    return Thread::Current().IsInterruptionDue();
}

void Condition::Enlist(Waiter& waiter)
{
    waiter.thread = &Thread::Current();
    std::lock_guard lock(m_mutex);
    waiter.next = std::exchange(m_waiters, &waiter);
}

void Condition::Delist(Waiter& waiter)
{
    std::lock_guard lock(m_mutex);
    Waiter** link = &m_waiters;
    while (*link && *link != &waiter)
        link = &(*link)->next;
    if (*link)
        *link = waiter.next;
}

Condition::Outcome Condition::Block(Waiter& waiter, Deadline deadline)
{
    Thread& thread = *waiter.thread;
    bool isInTime = thread.IsInterruptionDue() || thread.Spot().Park(deadline);
    Delist(waiter);
    if (thread.TakeInterruptions())
        return Outcome::Killed;
    return isInTime ? Outcome::Woken : Outcome::TimedOut;
}

bool Condition::Conclude(Outcome outcome)
{
    if (outcome == Outcome::Killed)
        Thread::Current().Unwind();
    return outcome == Outcome::Woken;
}

} // namespace platform
