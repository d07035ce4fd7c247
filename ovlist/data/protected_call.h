// Calling a data handler that may crash.
#pragma once

#include "ovlist/data_request.h"

namespace ovlist {

struct ProtectedResult {
    ULONG result = 0;
    std::string exception; // what ended the handler; empty when it returned
};

// A crash is appended to the crash log. The end of the thread or the process passes through.
ProtectedResult CallProtected(OVListDataHandler handler, SOVListData& request);

} // namespace ovlist
