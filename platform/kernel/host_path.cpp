/*
 * Translates between the program's spelling of paths and the host's by handling the drive prefix
 * and swapping separators; the allocating ToHostPath wraps the one that fills a caller's buffer.
 */
#include "platform/kernel/host_path.h"

#include "platform/kernel/code_page.h"
#include "platform/kernel/internal/results.h"

#include <algorithm>

namespace platform {
namespace {

bool StartsWithDrive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' && ToUpper(path[0]) >= 'A' && ToUpper(path[0]) <= 'Z';
}

} // namespace

APIRET ToHostPath(std::string_view path, std::span<char> hostPath)
{
    if (StartsWithDrive(path)) {
        if (ToUpper(path[0]) != 'C')
            return ERROR_INVALID_DRIVE;
        path = path.size() == 2 ? "." : path.substr(2);
    }
    if (!CopyText(path, hostPath))
        return ERROR_FILENAME_EXCED_RANGE;
    std::ranges::replace(hostPath.first(path.size()), '\\', '/');
    return NO_ERROR;
}

std::string ToHostPath(std::string_view path)
{
    std::string buffer(path.size() + 1, '\0');
    // c_str() ends the text at its terminator, dropping the spare bytes that a removed drive
    // leaves behind.
    return ToHostPath(path, buffer) == NO_ERROR ? buffer.c_str() : "";
}

std::string ToProgramPath(std::string_view hostPath)
{
    std::string path = hostPath.starts_with('/') ? "C:" : "";
    path += hostPath;
    std::ranges::replace(path, '/', '\\');
    return path;
}

} // namespace platform
