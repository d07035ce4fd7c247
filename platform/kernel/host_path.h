// Program paths and host paths. The program may write '\' or '/' and the drive C:, which is the host's root; the names
// between the separators are the host's bytes.
#pragma once

#include "platform/kernel/types.h"

#include <span>
#include <string>
#include <string_view>

inline constexpr ULONG CCHMAXPATH = 260;
inline constexpr ULONG CCHMAXPATHCOMP = 256;

namespace platform {

inline constexpr ULONG kRootDrive = 3; // C:, where A: is 1

// For the C library's file calls and for the driver. A path on another drive becomes empty, which names no file.
std::string ToHostPath(std::string_view path);

// The same without allocating: ERROR_INVALID_DRIVE, ERROR_FILENAME_EXCED_RANGE, or 0 and a terminated text.
APIRET ToHostPath(std::string_view path, std::span<char> hostPath);

// "/usr/bin" becomes "C:\usr\bin"; a relative path stays relative.
std::string ToProgramPath(std::string_view hostPath);

} // namespace platform
