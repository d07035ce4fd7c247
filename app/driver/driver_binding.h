// Loads the driver library and calls its three entries. Any thread may call; there is one driver for the process.
#pragma once

#include "driver/isdn_driver.h"
#include "platform/kernel/types.h"

#include <string>

using DriverCallback = void (*)(void* user, const char* text, ULONG flags);

// Says on standard output why a library could not be bound.
bool DrvLoad(const char* name);
// Takes a program path.
void DrvInit(const std::string& configPath, DriverCallback callback, void* user);
// Does nothing unless DrvInit came before.
void DrvDeInit();
// Afterwards the callback is neither running nor called again. A library that may still be executing stays mapped.
// Returns 0 on success, also when nothing is loaded.
APIRET DrvUnload();

inline constexpr ULONG kDriverNotBound = 1;
ULONG DrvCommand(const char* command, const char* argument = nullptr);
ULONG DrvCommandWithNumber(const char* command, ULONG number);
// For the commands that answer in their argument.
std::string DrvQueryText(const char* command);

// The handle of a module with this file name that the process has loaded, or 0. Process 0 means any.
HMODULE DrvFindModule(std::string fileName, PID process = 0);
