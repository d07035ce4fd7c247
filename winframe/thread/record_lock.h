// A short hold on one of the framework's mutexes, during which the thread cannot be killed.
#pragma once

#include "base/thread/sem.h"
#include "platform/kernel/dos.h"

class CRyMutex {
public:
    // Throws the APIRET when the system gives no mutex.
    CRyMutex()
    {
        if (const APIRET error = DosCreateMutexSem(nullptr, &m_handle, 0, false))
            throw error;
    }
    CRyMutex(const CRyMutex&) = delete;
    CRyMutex& operator=(const CRyMutex&) = delete;
    ~CRyMutex() { DosCloseMutexSem(m_handle); }

private:
    friend class CRyLock;

    HMTX m_handle = NULLHANDLE;
};

// Locks nest. Whoever holds one sends no message and waits for nothing else, so there is no time limit.
class CRyLock {
public:
    explicit CRyLock(const CRyMutex& mutex)
        : m_lock(&mutex.m_handle)
    {
    }

private:
    platform::MustComplete m_mustComplete;
    CSem m_lock;
};
