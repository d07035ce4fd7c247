/*
 * Turns host paths of executables and libraries into the upper-case names that the program sees.
 * ModulePath puts the name from FormatModuleName behind the translated directory.
 * ReadExecutablePath supplies such a host path from /proc, already without the mark of a deleted
 * file.
 */
#include "platform/kernel/internal/module_names.h"

#include "platform/kernel/host_path.h"
#include "platform/kernel/internal/results.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <unistd.h>

namespace platform {

bool FormatModuleName(std::string_view hostPath, ModuleKind kind, std::span<char> name)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the stem.
    std::string_view stem = hostPath.substr(hostPath.rfind('/') + 1);
    // Cuts at the last ".so", so "libx.so.1" gives "libx"; a name without one stays whole.
    if (kind == ModuleKind::Library)
        stem = stem.substr(0, stem.rfind(".so"));
    if (!CopyText(stem, name))
        return false;
    for (char& character : name.first(stem.size())) {
        if (character >= 'a' && character <= 'z')
            character += 'A' - 'a';
    }
    return CopyText(kind == ModuleKind::Library ? ".DLL" : ".EXE", name.subspan(stem.size()));
}

std::string ModulePath(std::string_view hostPath, ModuleKind kind)
{
    char name[CCHMAXPATH];
    FormatModuleName(hostPath, kind, name);
    return ToProgramPath(hostPath.substr(0, hostPath.rfind('/') + 1)) + name;
}

std::string_view ReadExecutablePath(const char* process, std::span<char> buffer)
{
    char link[NAME_MAX];
    std::snprintf(link, sizeof link, "/proc/%s/exe", process);
    // readlink writes no terminating null, so its count sets the length; -1 on failure becomes 0
    // and gives an empty view.
    std::size_t length = std::max<ssize_t>(readlink(link, buffer.data(), buffer.size()), 0);
    return WithoutDeletedMark({buffer.data(), length});
}

std::string_view WithoutDeletedMark(std::string_view hostPath)
{
    constexpr std::string_view kMark = " (deleted)";
    return hostPath.ends_with(kMark) ? hostPath.substr(0, hostPath.size() - kMark.size()) : hostPath;
}

} // namespace platform
