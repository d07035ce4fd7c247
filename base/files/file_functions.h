// Short forms of the file calls. A handle of 0 stands for a closed file.
#pragma once

#include "platform/kernel/dos.h"

// Raises the handle limit and tries once more when there are too many open files.
APIRET RyFileOpen(HFILE* file, const char* name, ULONG attributes, ULONG openFlags, ULONG openMode);
// Closes an open file and clears the variable.
APIRET RyFileClose(HFILE* file);

APIRET RyFileSeek(HFILE file, ULONG offset);
APIRET RyFileRead(HFILE file, void* buffer, ULONG size, ULONG* bytesRead);
APIRET RyFileReadAt(HFILE file, ULONG offset, void* buffer, ULONG size, ULONG* bytesRead);
// The bytes read, 0 on failure.
ULONG RyFileReadAtCount(HFILE file, ULONG offset, void* buffer, ULONG size);
// 0 on failure.
BYTE RyReadByte(HFILE file);
// A short write is ERROR_WRITE_FAULT.
APIRET RyFileWrite(HFILE file, const void* data, ULONG size);

APIRET RyFileSize(HFILE file, ULONG* size);
APIRET RyFileSetSize(HFILE file, ULONG size);
