// Questions about processes, drives and the processor.
#pragma once

#include "platform/kernel/types.h"

#include <span>

// The full file name of a process's executable; ERROR_BUFFER_OVERFLOW when it does not fit.
APIRET RyQueryModuleName(PID process, std::span<char> output);
APIRET RyQuerySysState(ULONG entities, PID process, void* buffer, ULONG size);
bool RyIsProcessValid(PID process);

// Drives count from 0 for A:.
bool RyIsDriveRemovable(ULONG drive);
// Free bytes, 0 on failure.
std::uint64_t RyQueryDriveFree(ULONG drive);
// The device type in the low word and the return code in the high word.
ULONG RyQueryDriveType(ULONG drive);

// A relative figure; 0 when the machine is too fast to measure.
ULONG RyQueryCpuSpeed();
