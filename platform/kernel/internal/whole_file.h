// Reading and replacing a file as a whole, by host path.
#pragma once

#include "platform/kernel/bytes.h"
#include "platform/kernel/internal/descriptor.h"

#include <string>

namespace platform {

// Absolute and with symbolic links resolved. The file itself need not exist.
std::string ResolveHostPath(const char* hostPath);

// Anything but a plain file of a size that 32 bits can address is ERROR_BAD_FORMAT.
APIRET ReadWholeFile(const std::string& hostPath, Bytes& contents);

// The right to replace a file, held against other threads and processes through a lock file beside it.
class FileReplacement {
public:
    explicit FileReplacement(std::string resolvedPath);
    ~FileReplacement();

    // Why the lock could not be had.
    APIRET Error() const { return m_error; }
    APIRET Commit(ByteView contents);

private:
    APIRET Lock();
    APIRET TryToLock();
    APIRET WriteDraft(const std::string& draftPath, ByteView contents) const;

    std::string m_path;
    std::string m_lockPath;
    Descriptor m_lock;
    APIRET m_error;
};

} // namespace platform
