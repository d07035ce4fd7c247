// Names in the file system: directories, moving and deleting, and searches.
#pragma once

#include "platform/kernel/files.h"
#include "platform/kernel/host_path.h"
#include "platform/kernel/types.h"

// ERROR_ACCESS_DENIED when the name exists.
APIRET DosCreateDir(const char* path);
APIRET DosDelete(const char* path);

// Never replaces: ERROR_ACCESS_DENIED when the new name exists.
APIRET DosMove(const char* oldPath, const char* newPath);

// Drives count from 1 for A:, and 0 is the current one. Bit 0 of the map is A:.
APIRET DosQueryCurrentDisk(ULONG* drive, ULONG* driveMap);
APIRET DosSetDefaultDisk(ULONG drive);

// Without drive and leading separator. With ERROR_BUFFER_OVERFLOW *size is the size needed. Allocates nothing.
APIRET DosQueryCurrentDir(ULONG drive, char* buffer, ULONG* size);
APIRET DosSetCurrentDir(const char* path);

using HDIR = LHANDLE;
inline constexpr HDIR HDIR_CREATE = 0xFFFFFFFF;

struct FILEFINDBUF3 {
    ULONG cbFile;
    ULONG attrFile;
    UCHAR cchName;
    char achName[CCHMAXPATHCOMP];
};

// Looks up the path's last component without regard to case, the exact spelling first, and reports one entry with the
// name as it is on disk. There are no wildcards. A directory is found only with FILE_DIRECTORY among the attributes.
APIRET DosFindFirst(
    const char* path, HDIR* search, ULONG attributes, FILEFINDBUF3* entry, ULONG entrySize, ULONG* count, ULONG level);
APIRET DosFindClose(HDIR search);

inline constexpr ULONG SEARCH_ENVIRONMENT = 2; // `directories` names an environment variable

// Finds a file in a list of directories separated by ';'.
APIRET DosSearchPath(ULONG flags, const char* directories, const char* name, char* result, ULONG resultSize);
