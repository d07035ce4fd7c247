/*
 * Carries out calls on names by turning the program's path into a host path and handing that to a
 * POSIX call, whose outcome comes back as an APIRET. A search does its work at once: the last
 * component is matched to its spelling on disk, its entry is filled in, and only then is a handle
 * issued. The table of those handles is the one state that threads share here, and it is touched
 * only under its mutex.
 */
#include "platform/kernel/directories.h"

#include "platform/kernel/handle_table.h"
#include "platform/kernel/immortal.h"
#include "platform/kernel/internal/host_name.h"
#include "platform/kernel/internal/results.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr mode_t kDirectoryMode = 0777;

// A search has given all it has with its first entry, so only its handle is left to keep.
struct Searches {
    struct Search { };
    std::mutex mutex;
    HandleTable<Search> open;
};

// Looks at the name itself with lstat, so a symbolic link whose target is gone still counts as
// existing.
bool Exists(const char* hostPath)
{
    struct stat status { };
    return lstat(hostPath, &status) == 0;
}

int RenameWithoutReplacing(const char* from, const char* to)
{
    // The kernel checks and renames in one step. EINVAL or ENOSYS may mean that it or the file
    // system lacks the flag, so the plain rename gets a try; a move that is invalid in itself then
    // fails there again.
    int result = renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
    bool isUnsupported = result != 0 && (errno == EINVAL || errno == ENOSYS);
    if (!isUnsupported)
        return result;
    if (!Exists(to))
        return std::rename(from, to);
    // The same errno that renameat2 sets for an existing target, so both ways report alike.
    errno = EEXIST;
    return -1;
}

// Names are the host's bytes, so only the ASCII letters have a case. Returns the path itself when nothing matches.
fs::path SpellAsOnDisk(const fs::path& path)
{
    if (Exists(path.c_str()))
        return path;
    std::error_code error;
    // A bare name has no parent path, so the current directory is read. If the directory cannot be
    // read, the iterator equals the end and the path comes back as given.
    fs::directory_iterator entry(path.has_parent_path() ? path.parent_path() : ".", error);
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (strcasecmp(entry->path().filename().c_str(), path.filename().c_str()) == 0)
            return entry->path();
    }
    return path;
}

APIRET FindEntry(const fs::path& path, ULONG attributes, FILEFINDBUF3& entry)
{
    FILESTATUS3 status{};
    if (APIRET error = DosQueryPathInfo(path.c_str(), FIL_STANDARD, &status, sizeof status))
        return error == ERROR_FILE_NOT_FOUND ? ERROR_NO_MORE_FILES : error;
    std::string name = path.filename();
    // An empty name comes from a path that ends in a separator. The mask is nonzero only for a
    // directory that the caller did not ask for.
    if (name.empty() || (status.attrFile & FILE_DIRECTORY & ~attributes))
        return ERROR_NO_MORE_FILES;
    entry = {status.cbFile, status.attrFile, static_cast<UCHAR>(name.size())};
    CopyText(name, entry.achName);
    return NO_ERROR;
}

} // namespace

APIRET DosCreateDir(const char* path)
{
    return HostName(path).Apply([](const char* name) { return mkdir(name, kDirectoryMode); });
}

APIRET DosDelete(const char* path)
{
    return HostName(path).Apply(unlink);
}

APIRET DosMove(const char* oldPath, const char* newPath)
{
    // Converted first, so that a bad new name is reported before anything is moved.
    HostName target(newPath);
    if (target.Error())
        return target.Error();
    return HostName(oldPath).Apply([&target](const char* name) { return RenameWithoutReplacing(name, target.Text()); });
}

APIRET DosQueryCurrentDisk(ULONG* drive, ULONG* driveMap)
{
    StoreIfWanted(drive, kRootDrive);
    // C: is drive 3, so the map is 1 << 2 = 4.
    StoreIfWanted(driveMap, 1 << (kRootDrive - 1));
    return NO_ERROR;
}

APIRET DosSetDefaultDisk(ULONG drive)
{
    return drive == kRootDrive ? NO_ERROR : ERROR_INVALID_DRIVE;
}

APIRET DosQueryCurrentDir(ULONG drive, char* buffer, ULONG* size)
{
    if (drive != 0 && drive != kRootDrive)
        return ERROR_INVALID_DRIVE;
    char hostPath[PATH_MAX];
    if (!getcwd(hostPath, sizeof hostPath))
        return ERROR_PATH_NOT_FOUND;

    // Skips the leading slash. "/srv/data" leaves 8 characters, so a size of 8 is refused with 9
    // as the answer, which counts the NUL.
    std::string_view directory = hostPath + 1;
    if (directory.size() >= *size) {
        *size = directory.size() + 1;
        return ERROR_BUFFER_OVERFLOW;
    }
    std::replace_copy(directory.data(), directory.data() + directory.size() + 1, buffer, '/', '\\');
    return NO_ERROR;
}

APIRET DosSetCurrentDir(const char* path)
{
    APIRET error = HostName(path).Apply(chdir);
    return error == ERROR_FILE_NOT_FOUND ? ERROR_PATH_NOT_FOUND : error;
}

APIRET DosFindFirst(
    const char* path, HDIR* search, ULONG attributes, FILEFINDBUF3* entry, ULONG entrySize, ULONG* count, ULONG level)
{
    // Cleared before any check, so each failure leaves a count of 0.
    StoreIfWanted(count, 0);
    HostName name(path);
    if (name.Error())
        return name.Error();
    if (level != FIL_STANDARD)
        return ERROR_INVALID_LEVEL;
    if (entrySize < sizeof *entry)
        return ERROR_BUFFER_OVERFLOW;
    if (*search != HDIR_CREATE)
        return ERROR_INVALID_HANDLE;
    if (APIRET error = FindEntry(SpellAsOnDisk(name.Text()), attributes, *entry))
        return error;

    StoreIfWanted(count, 1);
    auto& searches = Immortal<Searches>();
    std::lock_guard lock(searches.mutex);
    *search = searches.open.Add(std::make_shared<Searches::Search>());
    return NO_ERROR;
}

APIRET DosFindClose(HDIR search)
{
    auto& searches = Immortal<Searches>();
    std::lock_guard lock(searches.mutex);
    return searches.open.Remove(search) ? NO_ERROR : ERROR_INVALID_HANDLE;
}

APIRET DosSearchPath(ULONG flags, const char* directories, const char* name, char* result, ULONG resultSize)
{
    const char* list = flags & SEARCH_ENVIRONMENT ? std::getenv(directories) : directories;
    if (!list)
        return ERROR_ENVVAR_NOT_FOUND;
    for (std::string_view rest = list; !rest.empty();) {
        std::string_view directory = rest.substr(0, rest.find(';'));
        // The last directory has no ';' after it, and the minimum keeps the removal within the
        // text. With "C:\a;C:\b" the first round removes 5 of 9 characters and the second the
        // remaining 4, which ends the loop.
        rest.remove_prefix(std::min(directory.size() + 1, rest.size()));
        std::error_code error;
        fs::path candidate = fs::absolute(fs::path(ToHostPath(directory)) / ToHostPath(name), error);
        // An empty entry is skipped, as joining it would search the current directory. The first
        // match decides, even when the result has no room for it.
        if (!directory.empty() && fs::is_regular_file(candidate, error))
            return CopyText(ToProgramPath(candidate.native()), {result, resultSize}) ? NO_ERROR : ERROR_BUFFER_OVERFLOW;
    }
    return ERROR_FILE_NOT_FOUND;
}
