// A host signal as the records that exception handlers get.
#pragma once

#include "platform/kernel/exceptions.h"

#include <csignal>

namespace platform {

CONTEXTRECORD DescribeContext(const ucontext_t& host);
EXCEPTIONREPORTRECORD DescribeFault(const siginfo_t& signal, const ucontext_t& host);

} // namespace platform
