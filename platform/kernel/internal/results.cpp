/*
 * Turns host results into what callers expect: text cut to fit a caller's buffer, and errno as a
 * return code.
 */
#include "platform/kernel/internal/results.h"

#include <cerrno>

namespace platform {

// A buffer of n bytes holds n - 1 characters: "hello" fits in 6 bytes, while 4 bytes receive "hel"
// with its terminator and the answer is false.
bool CopyText(std::string_view text, std::span<char> buffer)
{
    // There is no room even for the terminator, and size() - 1 below would wrap.
    if (buffer.empty())
        return false;
    std::size_t length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = '\0';
    return length == text.size();
}

// Call it straight after the host call that failed, since a later call may change errno.
APIRET LastHostError()
{
    switch (errno) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    case EEXIST:
    case EISDIR:
    case EBADF: return ERROR_ACCESS_DENIED; // a valid handle used in the wrong direction
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EPIPE: return ERROR_BROKEN_PIPE;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERROR_DISK_FULL;
    case ESPIPE: return ERROR_SEEK_ON_DEVICE;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOTSUP: return ERROR_EAS_NOT_SUPPORTED;
    case EFAULT: return ERROR_INVALID_ADDRESS;
    // Never NO_ERROR, even when errno is 0.
    default: return ERROR_GEN_FAILURE;
    }
}

} // namespace platform
