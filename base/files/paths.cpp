#include "base/files/paths.h"

#include "base/system/queries.h"
#include "base/text/text_functions.h"
#include "base/trap/trap_frame.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr char kSeparators[] = "\\/";
constexpr std::size_t kRootLength = sizeof "C:\\" - 1;
constexpr ULONG kDriveNumberMask = 0x1F;

bool IsSeparator(char character)
{
    return character == '\\' || character == '/';
}

bool HasDrive(const char* path)
{
    char letter = platform::ToUpper(path[0]);
    return letter >= 'A' && letter <= 'Z' && path[1] == ':';
}

bool IsAbsolute(const char* path)
{
    return IsSeparator(path[0]) || HasDrive(path);
}

// Empty when the path has no directory part other than the root.
std::string DirectoryOf(const char* path)
{
    const char* separator = RyFindLastSlash(path);
    return {path, separator ? separator : path};
}

char* Fail(std::span<char> output)
{
    RyCopyString(output, "");
    return nullptr;
}

char* Deliver(std::span<char> output, std::string_view path)
{
    if (path.size() >= output.size())
        return Fail(output);
    RyCopyString(output, path);
    return output.data();
}

APIRET QueryAttributes(const char* path, ULONG* attributes)
{
    FILESTATUS3 status{};
    APIRET result = DosQueryPathInfo(path, FIL_STANDARD, &status, sizeof status);
    *attributes = status.attrFile;
    return result;
}

// Empty on failure.
std::string ProgramDirectory()
{
    TIB* thread = nullptr;
    PIB* process = nullptr;
    DosGetInfoBlocks(&thread, &process);
    char program[kLongestPath];
    if (RyQueryModuleName(process->pib_ulpid, program) != NO_ERROR
        || !RyMakeFullPath(program, RyCorrectPathCase(program)))
        return {};
    return DirectoryOf(program);
}

void CorrectLastComponent(char* path, std::size_t start, std::size_t end)
{
    HDIR search = HDIR_CREATE;
    FILEFINDBUF3 entry{};
    ULONG count = 1;
    if (DosFindFirst(
            std::string(path, end).c_str(), &search, FILE_DIRECTORY, &entry, sizeof entry, &count, FIL_STANDARD))
        return;
    if (entry.cchName == end - start)
        std::copy_n(entry.achName, entry.cchName, path + start);
    DosFindClose(search);
}

} // namespace

char* RyMakeProgramPath(std::span<char> output, const char* name, ULONG mode)
{
    CRyTrapFrame frame("RyMakeProgramPath");
    if (name && mode != kPathLastComponent && IsAbsolute(name))
        return Deliver(output, name);
    static const std::string programDirectory = ProgramDirectory();
    std::string directory = programDirectory;
    if (directory.empty())
        return Fail(output);
    if (!name)
        return Deliver(output, directory);

    std::string_view relative = name;
    if (mode < kPathKeepRelative)
        relative.remove_prefix(relative.find_last_of(kSeparators) + 1);
    if (!Deliver(output, directory.append("\\").append(relative)))
        return nullptr;
    return RyCreatePath(DirectoryOf(output.data()).c_str(), true) == NO_ERROR ? output.data() : Fail(output);
}

char* RyMakeFullPath(std::span<char> output, const char* name, bool force)
{
    CRyTrapFrame frame("RyMakeFullPath");
    if (!force && IsAbsolute(name))
        return Deliver(output, name);
    char directory[kLongestPath];
    if (!RyQueryCurrentDir(directory, sizeof directory))
        return Fail(output);
    std::string path = directory;
    if (!IsSeparator(path.back()))
        path += '\\';
    return Deliver(output, path + name);
}

ULONG RyQueryCurrentDir(char* buffer, ULONG size)
{
    ULONG drive = 0;
    ULONG driveMap = 0;
    ULONG room = size - kRootLength;
    if (size <= kRootLength || DosQueryCurrentDisk(&drive, &driveMap) != NO_ERROR
        || DosQueryCurrentDir(drive, buffer + kRootLength, &room) != NO_ERROR) {
        Fail({buffer, size});
        return 0;
    }
    const char root[kRootLength] = {static_cast<char>('A' + drive - 1), ':', '\\'};
    std::copy_n(root, kRootLength, buffer);
    return static_cast<ULONG>(std::strlen(buffer) + 1);
}

APIRET RySetCurrentDir(const char* path)
{
    if (HasDrive(path)) {
        if (APIRET error = DosSetDefaultDisk(path[0] & kDriveNumberMask))
            return error;
    }
    return DosSetCurrentDir(path);
}

char* RyCorrectPathCase(char* path)
{
    CRyTrapFrame frame("RyCorrectPathCase");
    for (std::size_t start = HasDrive(path) ? kRootLength - 1 : 0; path[start];) {
        start += std::strspn(path + start, kSeparators);
        std::size_t end = start + std::strcspn(path + start, kSeparators);
        if (end > start)
            CorrectLastComponent(path, start, end);
        start = end;
    }
    return path;
}

APIRET RyCreatePath(const char* path, bool create)
{
    CRyTrapFrame frame("RyCreatePath");
    ULONG attributes = 0;
    APIRET result = QueryAttributes(path, &attributes);
    if (result == NO_ERROR)
        return attributes & FILE_DIRECTORY ? NO_ERROR : ERROR_ACCESS_DENIED;
    if (!create || (result != ERROR_FILE_NOT_FOUND && result != ERROR_PATH_NOT_FOUND))
        return result;

    if (std::string parent = DirectoryOf(path); !parent.empty()) {
        if (APIRET error = RyCreatePath(parent.c_str(), true))
            return error;
    }
    // A path that ends in a separator exists once its "parent" does.
    result = DosCreateDir(path);
    return RyCreatePath(path, false) == NO_ERROR ? NO_ERROR : result;
}

const char* RyFindLastSlash(const char* path)
{
    std::size_t position = std::string_view(path).find_last_of(kSeparators);
    return position == std::string_view::npos || position == 0 ? nullptr : path + position;
}

char* RyFindLastSlash(char* path)
{
    return const_cast<char*>(RyFindLastSlash(static_cast<const char*>(path)));
}

bool RyIfPath(const char* path)
{
    ULONG attributes = 0;
    return QueryAttributes(path, &attributes) == NO_ERROR;
}

bool RyIfFile(const char* path)
{
    ULONG attributes = 0;
    return QueryAttributes(path, &attributes) == NO_ERROR && !(attributes & FILE_DIRECTORY);
}
