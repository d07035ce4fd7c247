// Libraries loaded at run time. "ZENDRIK" or "zendrik.dll" is zendrik.so beside the program, then on the loader's path,
// never in the current directory. A name with a directory is taken as given.
#pragma once

#include "platform/kernel/types.h"

#include <map>
#include <string_view>

// Cast to the entry's real type before calling.
using PFN = void (*)();

// On failure the buffer gets the loader's explanation.
APIRET DosLoadModule(char* failure, ULONG failureSize, const char* name, HMODULE* module);

// The last free ends the handle. The library stays mapped if threads that it may have started still run.
APIRET DosFreeModule(HMODULE module);

// By name, or by ordinal when the name is null.
APIRET DosQueryProcAddr(HMODULE module, ULONG ordinal, const char* name, PFN* entry);

// Finds a module that DosLoadModule has loaded.
APIRET DosQueryModuleHandle(const char* name, HMODULE* module);

// The name is in the form "ZENDRIK.DLL", the object is the segment's number, and the offset is what addr2line takes.
// The handle only numbers the mapped modules, the program being 1. Allocates nothing.
APIRET DosQueryModFromEIP(HMODULE* module, ULONG* object, ULONG nameSize, char* name, ULONG* offset, UWORD address);

namespace platform {

// Makes a part of the layer loadable under a name such as "HELPMGR", with its entries by ordinal.
void RegisterBuiltinModule(std::string_view name, std::map<ULONG, PFN> entries);

} // namespace platform
