/*
 * Wraps kernel semaphores so that standard guards can hold the mutex and one thread can sleep
 * until a change under that mutex is posted.
 */
#include "ovlist/data/semaphores.h"

#include <algorithm>

namespace ovlist {

namespace {

constexpr ULONG kWaitSlice = 5000;

} // namespace

Mutex::Mutex()
{
    if (const APIRET error = DosCreateMutexSem(nullptr, &m_handle, 0, false))
        throw error;
}

Mutex::~Mutex()
{
    DosCloseMutexSem(m_handle);
}

void Mutex::lock()
{
    DosRequestMutexSem(m_handle, SEM_INDEFINITE_WAIT);
}

void Mutex::unlock()
{
    DosReleaseMutexSem(m_handle);
}

std::unique_lock<Mutex> Mutex::LockWithin(ULONG timeout)
{
    if (!IsGranted(DosRequestMutexSem(m_handle, timeout)))
        return {};
    return {*this, std::adopt_lock};
}

Signal::Signal()
{
    if (const APIRET error = DosCreateEventSem(nullptr, &m_event, 0, true))
        throw error;
}

Signal::~Signal()
{
    DosCloseEventSem(m_event);
}

void Signal::Post()
{
    if (m_waiting)
        DosPostEventSem(m_event);
}

void Signal::Wait(std::unique_lock<Mutex>& lock, ULONG& timeout)
{
    // The flag and the reset come before the unlock, so a post made right after it still ends the
    // wait.
    m_waiting = true;
    DosResetEventSem(m_event);
    lock.unlock();
    const ULONG slice = std::min(timeout, kWaitSlice);
    // Only a slice that ran out counts: 12000 shrinks to 7000, 2000 and 0, while an early wake
    // costs nothing and an indefinite wait never shrinks.
    if (DosWaitEventSem(m_event, slice) == ERROR_TIMEOUT && timeout != SEM_INDEFINITE_WAIT)
        timeout -= slice;
    lock.lock();
    m_waiting = false;
}

} // namespace ovlist
