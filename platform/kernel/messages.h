// The system's message files, which are built in: a sentence for each return code, and advice on it.
#pragma once

#include "platform/kernel/types.h"

// The files are "OSO001.MSG" and "OSO001H.MSG" in any directory; any other is ERROR_MR_UN_ACC_MSGF. "%1" to "%9" are
// replaced by the inserts that there are. Lines end with CR LF, and no NUL is added.
APIRET DosGetMessage(const char* const* inserts, ULONG insertCount, char* buffer, ULONG size, ULONG number,
    const char* file, ULONG* length);
