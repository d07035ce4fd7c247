// Opening, closing and positioning. transfers.cpp reads and writes; file_info.cpp has the information levels.
#include "platform/kernel/files.h"

#include "platform/kernel/internal/host_name.h"
#include "platform/kernel/internal/open_file.h"
#include "platform/kernel/internal/results.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

using namespace platform;

namespace {

constexpr ULONG kAccessMask = 0x0007;
constexpr ULONG kShareMask = 0x0070;
constexpr ULONG kIfExistsMask = 0x000F;
// The process's umask still takes bits away: under umask 022 a new writable file ends up as 0644.
constexpr mode_t kWritableMode = 0666;
constexpr mode_t kReadOnlyMode = 0444;

// Either an open file with its action, or an error and no descriptor. It owns the file, so an
// early return in DosOpen closes it.
struct Opening {
    Descriptor file;
    ULONG action = 0;
    APIRET error = NO_ERROR;
};

// `access` indexes kHostAccess, so it must be 0 to 2, which DosOpen checks beforehand.
Opening OpenOrCreate(const HostName& name, ULONG attributes, ULONG openFlags, ULONG access)
{
    constexpr int kHostAccess[] = {O_RDONLY, O_WRONLY, O_RDWR};
    int flags = kHostAccess[access] | O_CLOEXEC | O_NOCTTY;
    if (openFlags & OPEN_ACTION_CREATE_IF_NEW) {
        // The mode binds later opens; the descriptor that creates a read-only file can still write
        // to it.
        mode_t mode = attributes & FILE_READONLY ? kReadOnlyMode : kWritableMode;
        // O_EXCL makes the test for existence and the creation one step, so FILE_CREATED is
        // certain. EEXIST alone leads on to the plain open below.
        if (Descriptor file(open(name.Text(), flags | O_CREAT | O_EXCL, mode)); file.IsOpen())
            return {std::move(file), FILE_CREATED};
        if (errno != EEXIST)
            return {.error = name.LastError()};
    }
    ULONG ifExists = openFlags & kIfExistsMask;
    if (ifExists == OPEN_ACTION_FAIL_IF_EXISTS)
        return {.error = ERROR_OPEN_FAILED};
    // FILE_TRUNCATED is still a promise here: PrepareDiskFile cuts the file after the sharing
    // claim has succeeded, so a refused open leaves the contents whole.
    if (Descriptor file(open(name.Text(), flags)); file.IsOpen())
        return {std::move(file), ifExists == OPEN_ACTION_REPLACE_IF_EXISTS ? FILE_TRUNCATED : FILE_EXISTED};
    APIRET error = name.LastError();
    return {.error = error == ERROR_FILE_NOT_FOUND ? ERROR_OPEN_FAILED : error};
}

// The host knows only shared and exclusive locks: readers that deny writing share, all who deny more exclude.
APIRET ClaimSharing(int file, ULONG openMode)
{
    ULONG sharing = openMode & kShareMask;
    if (sharing != OPEN_SHARE_DENYWRITE && sharing != OPEN_SHARE_DENYREADWRITE)
        return NO_ERROR;
    // Mode 0x0020 reads and denies writing, so it takes the shared lock; 0x0022 also writes, so it
    // takes the exclusive one.
    bool isShared = sharing == OPEN_SHARE_DENYWRITE && (openMode & kAccessMask) == OPEN_ACCESS_READONLY;
    // LOCK_NB turns waiting into EWOULDBLOCK. Other failures of flock do not refuse the open.
    bool isRefused = flock(file, (isShared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return isRefused ? ERROR_SHARING_VIOLATION : NO_ERROR;
}

APIRET PrepareDiskFile(const Opening& opening, ULONG initialSize, ULONG openMode)
{
    int file = opening.file.Get();
    if (APIRET error = ClaimSharing(file, openMode))
        return error;
    if (opening.action == FILE_TRUNCATED && ftruncate(file, 0) != 0)
        return LastHostError();
    // A file that was merely opened keeps its length, whatever `initialSize` says.
    return opening.action != FILE_EXISTED && initialSize > 0 ? HostResult(ftruncate(file, initialSize)) : NO_ERROR;
}

} // namespace

APIRET DosOpen(
    const char* path, HFILE* file, ULONG* action, ULONG initialSize, ULONG attributes, ULONG openFlags, ULONG openMode)
{
    HostName name(path);
    if (name.Error())
        return name.Error();
    if (!file || (openMode & kAccessMask) > OPEN_ACCESS_READWRITE)
        return ERROR_INVALID_PARAMETER;
    Opening opening = OpenOrCreate(name, attributes, openFlags, openMode & kAccessMask);
    if (opening.error)
        return opening.error;

    struct stat status { };
    // The host lets a directory be opened for reading, so it has to be refused after the open.
    if (fstat(opening.file.Get(), &status) != 0 || S_ISDIR(status.st_mode))
        return ERROR_ACCESS_DENIED;
    // Pipes, terminals and devices become streams, which get no lock and no initial size.
    FileKind kind = S_ISREG(status.st_mode) ? FileKind::Disk : FileKind::Stream;
    if (APIRET error = kind == FileKind::Disk ? PrepareDiskFile(opening, initialSize, openMode) : NO_ERROR)
        return error;
    StoreIfWanted(action, opening.action);
    return OpenFile::Add(std::move(opening.file), kind, file);
}

APIRET DosClose(HFILE file)
{
    return OpenFile::Close(file);
}

APIRET DosSetFilePtr(HFILE handle, LONG distance, ULONG origin, ULONG* position)
{
    constexpr int kHostOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    OpenFile file(handle);
    if (!file)
        return ERROR_INVALID_HANDLE;
    if (origin > FILE_END)
        return ERROR_INVALID_FUNCTION;
    off_t reached = lseek(file.Get(), distance, kHostOrigins[origin]);
    // lseek gives EINVAL for a place before the start, such as distance -10 from FILE_BEGIN.
    if (reached < 0)
        return errno == EINVAL ? ERROR_NEGATIVE_SEEK : LastHostError();
    StoreIfWanted(position, static_cast<ULONG>(reached));
    return NO_ERROR;
}

APIRET DosSetFileSize(HFILE handle, ULONG size)
{
    OpenFile file(handle);
    if (!file)
        return ERROR_INVALID_HANDLE;
    if (ftruncate(file.Get(), size) == 0)
        return NO_ERROR;
    // Linux answers EINVAL when the descriptor is not open for writing.
    return errno == EINVAL ? ERROR_ACCESS_DENIED : LastHostError();
}

APIRET DosResetBuffer(HFILE handle)
{
    OpenFile file(handle);
    if (!file)
        return ERROR_INVALID_HANDLE;
    // fsync fails on pipes and terminals, so a stream reports success without asking the host.
    return file.Kind() == FileKind::Disk ? HostResult(fsync(file.Get())) : NO_ERROR;
}

APIRET DosSetRelMaxFH(const LONG* change, ULONG* limit)
{
    StoreIfWanted(limit, OpenFile::ChangeLimit(*change));
    return NO_ERROR;
}
