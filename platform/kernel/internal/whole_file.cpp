#include "platform/kernel/internal/whole_file.h"

#include "platform/kernel/internal/file_attributes.h"
#include "platform/kernel/internal/host_name.h"
#include "platform/kernel/internal/results.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr mode_t kNewFileMode = 0666;

// In the host's time, because the holder is another process. One that is stopped must not hang this one.
constexpr auto kLockRetryDelay = std::chrono::milliseconds(2);
constexpr int kLockAttempts = 5000;

APIRET WriteAll(int file, ByteView bytes)
{
    while (!bytes.empty()) {
        ssize_t count = TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()));
        if (count <= 0)
            return count < 0 ? LastHostError() : ERROR_WRITE_FAULT;
        bytes = bytes.subspan(count);
    }
    return NO_ERROR;
}

// The rename has happened by now, so a failure here changes nothing that the caller could act on.
void SyncDirectoryOf(const std::string& path)
{
    Descriptor directory(open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        fsync(directory.Get());
}

} // namespace

std::string ResolveHostPath(const char* hostPath)
{
    std::error_code error;
    fs::path absolute = fs::absolute(hostPath, error);
    fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute : resolved;
}

APIRET ReadWholeFile(const std::string& hostPath, Bytes& contents)
{
    Descriptor file(open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status { };
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0)
        return LastHostError();
    if (!S_ISREG(status.st_mode) || status.st_size > INT32_MAX)
        return ERROR_BAD_FORMAT;

    contents.resize(status.st_size);
    for (std::span rest(contents); !rest.empty();) {
        ssize_t count = TEMP_FAILURE_RETRY(read(file.Get(), rest.data(), rest.size()));
        if (count <= 0)
            return count < 0 ? LastHostError() : ERROR_GEN_FAILURE;
        rest = rest.subspan(count);
    }
    return NO_ERROR;
}

FileReplacement::FileReplacement(std::string resolvedPath)
    : m_path(std::move(resolvedPath))
    , m_lockPath(m_path + ".lock")
    , m_error(Lock())
{
}

FileReplacement::~FileReplacement()
{
    if (m_lock.IsOpen())
        unlink(m_lockPath.c_str());
}

APIRET FileReplacement::Lock()
{
    APIRET error = TryToLock();
    for (int attempt = 1; error == ERROR_SHARING_VIOLATION && attempt < kLockAttempts; ++attempt) {
        std::this_thread::sleep_for(kLockRetryDelay);
        error = TryToLock();
    }
    return error;
}

// A holder removes the lock file before it lets go, so a lock on a file that has lost its name is worth nothing.
APIRET FileReplacement::TryToLock()
{
    Descriptor file(open(m_lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
    if (!file.IsOpen())
        return errno == ENOENT ? ERROR_PATH_NOT_FOUND : LastHostError();
    if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? ERROR_SHARING_VIOLATION : LastHostError();
    struct stat locked { };
    struct stat named { };
    if (fstat(file.Get(), &locked) != 0 || lstat(m_lockPath.c_str(), &named) != 0 || locked.st_ino != named.st_ino)
        return ERROR_SHARING_VIOLATION;
    m_lock = std::move(file);
    return NO_ERROR;
}

APIRET FileReplacement::Commit(ByteView contents)
{
    if (m_error)
        return m_error;
    // A rename would pass over the file's write protection.
    if (access(m_path.c_str(), W_OK) != 0 && errno != ENOENT)
        return LastHostError();

    std::string draftPath = m_path + ".new";
    unlink(draftPath.c_str()); // left by a process that was killed
    APIRET error = WriteDraft(draftPath, contents);
    if (!error)
        error = HostResult(rename(draftPath.c_str(), m_path.c_str()));
    if (error)
        unlink(draftPath.c_str());
    else
        SyncDirectoryOf(m_path);
    return error;
}

APIRET FileReplacement::WriteDraft(const std::string& draftPath, ByteView contents) const
{
    Descriptor draft(open(draftPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
    if (!draft.IsOpen())
        return LastHostError();
    // As far as the file system keeps them; the contents matter more.
    if (struct stat old{}; stat(m_path.c_str(), &old) == 0) {
        fchmod(draft.Get(), old.st_mode & ACCESSPERMS);
        FileAttributes attributes(m_path.c_str());
        for (const std::string& name : attributes.Names())
            FileAttributes(draft.Get()).Set(name, attributes.Get(name));
    }
    if (APIRET error = WriteAll(draft.Get(), contents))
        return error;
    return HostResult(fsync(draft.Get()));
}

APIRET ReplaceFileContents(const char* path, ByteView contents)
{
    HostName name(path);
    return name.Error() ? name.Error() : FileReplacement(ResolveHostPath(name.Text())).Commit(contents);
}

} // namespace platform
