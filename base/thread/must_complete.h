// A scoped must-complete section: a kill of the thread is held off until the scope ends.
#pragma once

#include "platform/kernel/dos.h"

class CMustComplete {
public:
    CMustComplete() { DosEnterMustComplete(&m_nesting); }
    ~CMustComplete() { DosExitMustComplete(&m_nesting); }
    CMustComplete(const CMustComplete&) = delete;
    CMustComplete& operator=(const CMustComplete&) = delete;

private:
    ULONG m_nesting = 0;
};
