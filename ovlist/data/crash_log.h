// The log of data handlers that crashed, "ovList.log" in the current directory.
#pragma once

#include "ovlist/data_request.h"
#include "platform/kernel/exceptions.h"

namespace ovlist {

struct Crash {
    EXCEPTIONREPORTRECORD report;
    CONTEXTRECORD context;
};

// Such as "XCPT_ACCESS_VIOLATION at 0040A1F3". Addresses and registers are given by their low halves.
std::string Describe(const Crash& crash);

// Does nothing when the file cannot be opened.
void AppendToCrashLog(const Crash& crash, const SOVListData& request);

} // namespace ovlist
