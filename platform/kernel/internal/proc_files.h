// Reading the host's /proc files without allocating, so that exception handlers can.
#pragma once

#include "platform/kernel/internal/descriptor.h"
#include "platform/kernel/memory.h"

#include <optional>
#include <string_view>

namespace platform {

// A file that cannot be opened has no lines. A line is valid until the next is read.
class LineReader {
public:
    explicit LineReader(const char* path);
    std::optional<std::string_view> Next();

private:
    Descriptor m_file;
    char m_buffer[8192];
    std::string_view m_unread;
};

// Takes the first number off a text, skipping what stands before it.
std::uint64_t TakeNumber(std::string_view& text, int base);

struct HostMapping {
    MemoryObject memory;
    std::string_view path; // empty unless a file is mapped
};

// One line of a process's "maps" file.
HostMapping ParseMapping(std::string_view line);

// A figure of /proc/meminfo, such as "MemTotal", in bytes and limited to 32 bits.
ULONG QueryHostMemory(std::string_view name);

} // namespace platform
