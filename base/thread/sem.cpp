#include "base/thread/sem.h"

#include "base/system/tones.h"

#include <utility>

CSem::CSem(const HMTX* mutex, LONG timeout)
    : m_mutex(*mutex)
{
    if (APIRET error = Request(timeout)) {
        if (m_opened)
            DosCloseMutexSem(m_mutex);
        throw error;
    }
    m_owned = true;
    m_cleanup.Link();
}

CSem::~CSem()
{
    m_cleanup.Unlink();
    if (m_owned)
        DosReleaseMutexSem(m_mutex);
    if (m_opened)
        DosCloseMutexSem(m_mutex);
}

APIRET CSem::Request(LONG timeout)
{
    ULONG wait = timeout < 0 ? SEM_INDEFINITE_WAIT : static_cast<ULONG>(timeout / kSlice + 1) * kSlice;
    APIRET result = DosRequestMutexSem(m_mutex, wait);
    if (result == ERROR_INVALID_HANDLE) {
        if (APIRET error = DosOpenMutexSem(nullptr, &m_mutex))
            return error;
        m_opened = true;
        result = DosRequestMutexSem(m_mutex, wait);
    }
    if (result != ERROR_SEM_OWNER_DIED)
        return result;

    // The mutex is ours now and works on under the handle that all its users hold.
    RyBeep(kOwnerDiedTune);
    return NO_ERROR;
}

void CSem::Release(ULONG flag, void* lock, UWORD)
{
    auto& self = *static_cast<CSem*>(lock);
    if (flag != kCleanupScopeEnd && std::exchange(self.m_owned, false))
        DosReleaseMutexSem(self.m_mutex);
}
