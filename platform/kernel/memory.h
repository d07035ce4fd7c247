// Memory objects made of whole pages, and questions about any address. The questions allocate nothing.
#pragma once

#include "platform/kernel/types.h"

#include <optional>

inline constexpr ULONG PAG_READ = 0x1;
inline constexpr ULONG PAG_WRITE = 0x2;
inline constexpr ULONG PAG_EXECUTE = 0x4;
inline constexpr ULONG PAG_GUARD = 0x8;
inline constexpr ULONG PAG_COMMIT = 0x10;
inline constexpr ULONG OBJ_GIVEABLE = 0x200;
inline constexpr ULONG PAG_SHARED = 0x2000;
inline constexpr ULONG PAG_FREE = 0x4000;
inline constexpr ULONG PAG_BASE = 0x10000;

// The pages are zeroed. Without PAG_COMMIT they are only reserved.
APIRET DosAllocMem(void** base, ULONG size, ULONG flags);
APIRET DosAllocSharedMem(void** base, const char* name, ULONG size, ULONG flags);

// ERROR_INVALID_ADDRESS for anything but the base of a live object.
APIRET DosFreeMem(void* base);

// *size is cut to what remains of the object from the address on; PAG_BASE marks the object's first page.
// ERROR_INVALID_ADDRESS where nothing is mapped. Quick for memory objects, the caller's stack, the program's image and
// the main heap; any other address costs a look at the host's memory map, some hundred microseconds.
APIRET DosQueryMem(const void* address, ULONG* size, ULONG* flags);

// Free memory in bytes, as far as 32 bits can say.
APIRET DosMemAvail(ULONG* available);

namespace platform {

inline constexpr ULONG kPageSize = 4096;

struct MemoryObject {
    UWORD base;
    std::size_t size;
    ULONG flags;
};

// The whole object or host mapping around an address. Some span terabytes: never search for a base page by page.
std::optional<MemoryObject> FindMemoryObject(const void* address);

// For hot paths: costs at most a system call for a range that can be read.
bool IsReadableMemory(const void* address, std::size_t size);

} // namespace platform
