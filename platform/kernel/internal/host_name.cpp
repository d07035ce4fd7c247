/*
 * Converts a program path once into a fixed buffer and keeps the error, so that a name that failed
 * reaches no host call through Apply.
 */
#include "platform/kernel/internal/host_name.h"

#include "platform/kernel/host_path.h"
#include "platform/kernel/internal/results.h"

#include <unistd.h>

namespace platform {

HostName::HostName(const char* path)
    : m_error(path ? ToHostPath(path, m_text) : ERROR_INVALID_PARAMETER)
{
    if (m_error)
        m_text[0] = '\0';
}

APIRET HostName::LastError() const
{
    APIRET error = LastHostError();
    std::string_view name = m_text;
    std::size_t separator = name.rfind('/');
    if (error != ERROR_FILE_NOT_FOUND || separator == name.npos)
        return error;
    char directory[PATH_MAX];
    // For "/a/b" the check is on "/", because the slash is kept; a file in the root thus still has
    // a directory to test.
    CopyText(name.substr(0, separator + 1), directory);
    return access(directory, F_OK) == 0 ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

} // namespace platform
