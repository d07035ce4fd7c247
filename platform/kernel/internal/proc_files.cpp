/*
 * Reads lines from /proc through a fixed buffer and takes numbers off them. ParseMapping and
 * QueryHostMemory both rely on TakeNumber shortening the text it is given, so each call goes on
 * where the last one stopped. Paths and lines are views into the reader's buffer and end with its
 * next read.
 */
#include "platform/kernel/internal/proc_files.h"

#include "platform/kernel/internal/results.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fcntl.h>

namespace platform {

LineReader::LineReader(const char* path)
    : m_file(open(path, O_RDONLY | O_CLOEXEC))
{
}

std::optional<std::string_view> LineReader::Next()
{
    std::size_t end = 0;
    while ((end = m_unread.find('\n')) == std::string_view::npos) {
        std::size_t kept = m_unread.size();
        // Moves the start of an unfinished line to the front, to make room for its rest. At the
        // first call there is nothing to move and the view's pointer is null.
        if (kept > 0)
            std::memmove(m_buffer, m_unread.data(), kept);
        ssize_t count = read(m_file.Get(), m_buffer + kept, sizeof m_buffer - kept);
        if (count <= 0)
            return std::nullopt;
        m_unread = {m_buffer, kept + count};
    }
    std::string_view line = m_unread.substr(0, end);
    m_unread.remove_prefix(end + 1);
    return line;
}

std::uint64_t TakeNumber(std::string_view& text, int base)
{
    std::uint64_t number = 0;
    for (; !text.empty(); text.remove_prefix(1)) {
        // An unsigned number takes no minus sign, so in "-7f80" the dash is skipped and 7f80 is
        // read. A text without digits is used up and gives 0.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
        if (error == std::errc()) {
            text.remove_prefix(end - text.data());
            break;
        }
    }
    return number;
}

// "7f00-7f80 r-xp 00000000 08:01 4711 /usr/lib/x.so"
HostMapping ParseMapping(std::string_view line)
{
    UWORD base = TakeNumber(line, 16);
    UWORD end = TakeNumber(line, 16);
    // The text now starts with the space before the rights, which is why five characters are
    // taken.
    std::string_view rights = line.substr(0, std::strlen(" rwxp"));
    auto flagFor = [rights](char right, ULONG flag) { return rights.find(right) != rights.npos ? flag : 0; };

    ULONG flags = flagFor('r', PAG_READ) | flagFor('w', PAG_WRITE) | flagFor('x', PAG_EXECUTE);
    // A mapping without any access right keeps flags of 0, so it does not count as committed.
    if (flags)
        flags |= PAG_COMMIT | flagFor('s', PAG_SHARED);
    // Without a slash, as for "[heap]", the start is limited to the line's length and the path is
    // empty.
    return {{base, end - base, flags}, line.substr(std::min(line.find('/'), line.size()))};
}

ULONG QueryHostMemory(std::string_view name)
{
    LineReader lines("/proc/meminfo");
    while (auto line = lines.Next()) {
        // The figures are in units of 1024 bytes.
        if (line->starts_with(name))
            return Saturated(TakeNumber(*line, 10) * 1024);
    }
    return 0;
}

} // namespace platform
