// The return codes of the kernel layer. messages.h has a sentence for each.
#pragma once

#include "platform/kernel/types.h"

// Numbers that tell how a call of the kernel layer ended, shared by its functions and their
// callers. Zero alone stands for success, so a caller can write `if (APIRET error = ...)` and
// return the error from the branch. The values rise with gaps, so they cannot serve as indexes
// into a dense array.
inline constexpr APIRET NO_ERROR = 0;
inline constexpr APIRET ERROR_INVALID_FUNCTION = 1;
// Some calls translate this one: DosSetCurrentDir turns it into ERROR_PATH_NOT_FOUND, and
// DosFindFirst into ERROR_NO_MORE_FILES.
inline constexpr APIRET ERROR_FILE_NOT_FOUND = 2;
inline constexpr APIRET ERROR_PATH_NOT_FOUND = 3;
inline constexpr APIRET ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr APIRET ERROR_ACCESS_DENIED = 5;
inline constexpr APIRET ERROR_INVALID_HANDLE = 6;
inline constexpr APIRET ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr APIRET ERROR_BAD_FORMAT = 11;
inline constexpr APIRET ERROR_INVALID_DATA = 13;
inline constexpr APIRET ERROR_INVALID_DRIVE = 15;
inline constexpr APIRET ERROR_NOT_SAME_DEVICE = 17;
inline constexpr APIRET ERROR_NO_MORE_FILES = 18;
inline constexpr APIRET ERROR_WRITE_PROTECT = 19;
inline constexpr APIRET ERROR_WRITE_FAULT = 29;
inline constexpr APIRET ERROR_GEN_FAILURE = 31;
inline constexpr APIRET ERROR_SHARING_VIOLATION = 32;
inline constexpr APIRET ERROR_INVALID_PARAMETER = 87;
inline constexpr APIRET ERROR_SEM_OWNER_DIED = 105;
inline constexpr APIRET ERROR_BROKEN_PIPE = 109;
inline constexpr APIRET ERROR_OPEN_FAILED = 110;
// DosQueryCurrentDir also stores the needed size with this code; DosFindFirst and DosSearchPath
// return it without one.
inline constexpr APIRET ERROR_BUFFER_OVERFLOW = 111;
inline constexpr APIRET ERROR_DISK_FULL = 112;
inline constexpr APIRET ERROR_INVALID_TARGET_HANDLE = 114;
// DosFindFirst checks the level before it looks for the file, while DosQueryPathInfo finds the
// file first, so a missing file hides a wrong level there.
inline constexpr APIRET ERROR_INVALID_LEVEL = 124;
inline constexpr APIRET ERROR_MOD_NOT_FOUND = 126;
inline constexpr APIRET ERROR_PROC_NOT_FOUND = 127;
inline constexpr APIRET ERROR_NEGATIVE_SEEK = 131;
inline constexpr APIRET ERROR_SEEK_ON_DEVICE = 132;
inline constexpr APIRET ERROR_MAX_THRDS_REACHED = 164;
inline constexpr APIRET ERROR_INVALID_ORDINAL = 182;
inline constexpr APIRET ERROR_BAD_EXE_FORMAT = 193;
inline constexpr APIRET ERROR_ENVVAR_NOT_FOUND = 203;
inline constexpr APIRET ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr APIRET ERROR_INVALID_EA_NAME = 254;
inline constexpr APIRET ERROR_EA_LIST_INCONSISTENT = 255;
inline constexpr APIRET ERROR_EAS_NOT_SUPPORTED = 282;
inline constexpr APIRET ERROR_NOT_OWNER = 288;
inline constexpr APIRET ERROR_THREAD_NOT_TERMINATED = 294;
inline constexpr APIRET ERROR_ALREADY_POSTED = 299;
inline constexpr APIRET ERROR_ALREADY_RESET = 300;
inline constexpr APIRET ERROR_SEM_BUSY = 301;
inline constexpr APIRET ERROR_INVALID_PROCID = 303;
inline constexpr APIRET ERROR_INVALID_THREADID = 309;
inline constexpr APIRET ERROR_MR_MSG_TOO_LONG = 316;
inline constexpr APIRET ERROR_MR_MID_NOT_FOUND = 317;
inline constexpr APIRET ERROR_MR_UN_ACC_MSGF = 318;
inline constexpr APIRET ERROR_INVALID_ADDRESS = 487;
inline constexpr APIRET ERROR_TIMEOUT = 640;
