// Mutex and event semaphores. They are private to the process: the name must be null and the attributes 0.
#pragma once

#include "platform/kernel/clock.h"
#include "platform/kernel/types.h"

using HMTX = LHANDLE;
using HEV = LHANDLE;

APIRET DosCreateMutexSem(const char* name, HMTX* mutex, ULONG attributes, bool owned);

// Adds a use to the mutex in *mutex; each use needs its close.
APIRET DosOpenMutexSem(const char* name, const HMTX* mutex);

// The last close is ERROR_SEM_BUSY while another thread owns the mutex. Threads still waiting get ERROR_INVALID_HANDLE.
APIRET DosCloseMutexSem(HMTX mutex);

// Requests nest. When the owner has ended without releasing, the next requester is told so with ERROR_SEM_OWNER_DIED
// and OWNS the mutex, which works on under the same handle. A kill takes effect only in a request that has to wait.
APIRET DosRequestMutexSem(HMTX mutex, ULONG timeout);
APIRET DosReleaseMutexSem(HMTX mutex);
APIRET DosQueryMutexSem(HMTX mutex, PID* ownerProcess, TID* ownerThread, ULONG* requestCount);

// An event stays posted until it is reset. A post releases all who wait, even when a reset follows at once.
APIRET DosCreateEventSem(const char* name, HEV* event, ULONG attributes, bool posted);
APIRET DosCloseEventSem(HEV event);
APIRET DosPostEventSem(HEV event);
APIRET DosResetEventSem(HEV event, ULONG* postCount = nullptr);
APIRET DosWaitEventSem(HEV event, ULONG timeout);
