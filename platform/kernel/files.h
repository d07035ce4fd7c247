// File handles: files, anonymous pipes and the three standard streams. Opening, writing and closing allocate nothing.
#pragma once

#include "platform/kernel/bytes.h"
#include "platform/kernel/types.h"

using HFILE = LHANDLE;

inline constexpr HFILE HF_STDIN = 0;
inline constexpr HFILE HF_STDOUT = 1;
inline constexpr HFILE HF_STDERR = 2;
inline constexpr HFILE HF_NEW = 0xFFFFFFFF; // asks DosDupHandle for a new handle

// Attributes. The host keeps only FILE_READONLY and FILE_DIRECTORY.
inline constexpr ULONG FILE_NORMAL = 0x00;
inline constexpr ULONG FILE_READONLY = 0x01;
inline constexpr ULONG FILE_HIDDEN = 0x02;
inline constexpr ULONG FILE_DIRECTORY = 0x10;

// What DosOpen did.
inline constexpr ULONG FILE_EXISTED = 1;
inline constexpr ULONG FILE_CREATED = 2;
inline constexpr ULONG FILE_TRUNCATED = 3;

inline constexpr ULONG OPEN_ACTION_FAIL_IF_EXISTS = 0x00;
inline constexpr ULONG OPEN_ACTION_OPEN_IF_EXISTS = 0x01;
inline constexpr ULONG OPEN_ACTION_REPLACE_IF_EXISTS = 0x02;
inline constexpr ULONG OPEN_ACTION_FAIL_IF_NEW = 0x00;
inline constexpr ULONG OPEN_ACTION_CREATE_IF_NEW = 0x10;

inline constexpr ULONG OPEN_ACCESS_READONLY = 0x0000;
inline constexpr ULONG OPEN_ACCESS_WRITEONLY = 0x0001;
inline constexpr ULONG OPEN_ACCESS_READWRITE = 0x0002;
inline constexpr ULONG OPEN_SHARE_DENYREADWRITE = 0x0010;
inline constexpr ULONG OPEN_SHARE_DENYWRITE = 0x0020;
inline constexpr ULONG OPEN_SHARE_DENYNONE = 0x0040;
inline constexpr ULONG OPEN_FLAGS_NOINHERIT = 0x0080;
inline constexpr ULONG OPEN_FLAGS_SEQUENTIAL = 0x0100;
inline constexpr ULONG OPEN_FLAGS_RANDOMSEQUENTIAL = 0x0300;
inline constexpr ULONG OPEN_FLAGS_FAIL_ON_ERROR = 0x2000;

inline constexpr ULONG FILE_BEGIN = 0;
inline constexpr ULONG FILE_CURRENT = 1;
inline constexpr ULONG FILE_END = 2;

// Information levels, and the record that each takes.
inline constexpr ULONG FIL_STANDARD = 1;         // FILESTATUS3
inline constexpr ULONG FIL_QUERYEASIZE = 2;      // FILESTATUS4 to query, EAOP2 to set
inline constexpr ULONG FIL_QUERYEASFROMLIST = 3; // EAOP2

struct FILESTATUS3 {
    ULONG cbFile;
    ULONG attrFile;
};

struct FILESTATUS4 {
    ULONG cbFile;
    ULONG attrFile;
    ULONG cbList; // the size of a FEA2LIST with all extended attributes
};

// ERROR_OPEN_FAILED when the open flags forbid what is needed. Sharing binds those who deny something themselves.
APIRET DosOpen(
    const char* path, HFILE* file, ULONG* action, ULONG initialSize, ULONG attributes, ULONG openFlags, ULONG openMode);
APIRET DosClose(HFILE file);

// On a pipe these are waits of the layer. A read returns what is there, and 0 bytes once all write ends are closed.
// A write returns when all is written; without a reader it is ERROR_BROKEN_PIPE.
APIRET DosRead(HFILE file, void* buffer, ULONG size, ULONG* bytesRead);
APIRET DosWrite(HFILE file, const void* data, ULONG size, ULONG* bytesWritten);

APIRET DosSetFilePtr(HFILE file, LONG distance, ULONG origin, ULONG* position);
APIRET DosSetFileSize(HFILE file, ULONG size);
APIRET DosResetBuffer(HFILE file);

APIRET DosQueryFileInfo(HFILE file, ULONG level, void* info, ULONG infoSize);
APIRET DosQueryPathInfo(const char* path, ULONG level, void* info, ULONG infoSize);
APIRET DosSetFileInfo(HFILE file, ULONG level, void* info, ULONG infoSize);
APIRET DosSetPathInfo(const char* path, ULONG level, void* info, ULONG infoSize, ULONG options);

// The pipe holds at least `size` bytes.
APIRET DosCreatePipe(HFILE* readEnd, HFILE* writeEnd, ULONG size);

// *target is HF_NEW or a standard handle. Redirecting HF_STDOUT or HF_STDERR redirects the C library's streams of the
// whole process, loaded libraries included, and makes stdout line-buffered.
APIRET DosDupHandle(HFILE file, HFILE* target);

// Changes the number of handles that may be open by *change.
APIRET DosSetRelMaxFH(const LONG* change, ULONG* limit);

namespace platform {

inline constexpr ULONG kAtomicPipeWrite = 4096;

// Writes what a pipe takes at once, which may be nothing. Up to kAtomicPipeWrite bytes go in whole or not at all.
APIRET WriteWithoutWaiting(HFILE pipe, const void* data, ULONG size, ULONG* bytesWritten);

// Writes beside the file, syncs and renames: whatever happens, the file is the whole old or the whole new one. It keeps
// its permissions and extended attributes, and a symbolic link to it stays one.
APIRET ReplaceFileContents(const char* path, ByteView contents);

} // namespace platform
