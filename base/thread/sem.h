// The scoped lock on a mutex semaphore. A thread that is killed while it holds one releases the mutex on its way out.
#pragma once

#include "base/thread/cleanup.h"

class CSem {
public:
    static constexpr LONG kNoLimit = -1;
    static constexpr LONG kSlice = 5000;

    // The timeout is raised to the next whole slice above it. Throws the APIRET when the mutex cannot be had.
    explicit CSem(const HMTX* mutex, LONG timeout = kNoLimit);
    ~CSem();

private:
    APIRET Request(LONG timeout);
    static void Release(ULONG flag, void* lock, UWORD);

    HMTX m_mutex;
    bool m_owned = false;
    bool m_opened = false;
    CCleanupLink m_cleanup{{Release, this}};
};
