/*
 * Loads the files of a name list in order and appends their panels to one library. The first
 * failure ends the loop but leaves the panels of earlier files in place, so a caller that wants
 * all or nothing passes a library of its own.
 */
#include "platform/help/internal/library_files.h"

#include "platform/help/help_instance.h"
#include "platform/kernel/host_path.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace platform {

namespace {

ULONG LoadFile(const std::string& name, HelpLibrary& library)
{
    const std::string path = ToHostPath(name);
    std::error_code error;
    // With an error code a missing file gives an HMERR_ result instead of an exception.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return HMERR_OPEN_LIB_FILE;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return HMERR_OPEN_LIB_FILE;

    std::string text(size, '\0');
    if (!file.read(text.data(), static_cast<std::streamsize>(size)))
        return HMERR_READ_LIB_FILE;
    const std::optional<HelpLibrary> panels = ParseHelpLibrary(text);
    if (!panels)
        return HMERR_INVALID_LIB_FILE;
    library.insert(library.end(), panels->begin(), panels->end());
    return 0;
}

} // namespace

ULONG LoadHelpLibraries(const std::string& names, HelpLibrary& library)
{
    // A backslash separates directories here and escapes nothing.
    std::istringstream list(names);
    // White space separates the names, and double quotes hold a name with spaces together: "MY
    // HELP.TXT" B.TXT gives two names.
    for (std::string name; list >> std::quoted(name, '"', '\0');) {
        if (const ULONG error = LoadFile(name, library))
            return error;
    }
    return 0;
}

} // namespace platform
