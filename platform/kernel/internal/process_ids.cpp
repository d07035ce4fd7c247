/*
 * Collects the entries of a directory whose names start with a number other than 0; a directory
 * that cannot be opened gives an empty set.
 */
#include "platform/kernel/internal/process_ids.h"

#include <cstdlib>
#include <dirent.h>
#include <memory>

namespace platform {

std::set<PID> ListProcessIds(const char* directory)
{
    std::set<PID> ids;
    std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(directory), closedir);
    while (dirent* entry = entries ? readdir(entries.get()) : nullptr) {
        // strtoul gives 0 for names such as "self" or "..", which leaves them out.
        if (PID id = std::strtoul(entry->d_name, nullptr, 10))
            ids.insert(id);
    }
    return ids;
}

} // namespace platform
