/*
 * Creates a dump file named after the current time and gathers its bytes in a fixed buffer. The
 * constructor tries the program's path first, then the program name as given, then the directory
 * for temporary files, and keeps the first file that can be created. The writers all end in
 * WriteByte, which empties the full buffer, and the destructor writes the rest before it closes
 * the file.
 */
#include "base/trap/dump_file.h"

#include "base/files/paths.h"
#include "base/system/command_line.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::string_view kSeparators = "\\/";
// Day, hour, minute and second are written in two digits each; each gets room for the three that a byte may need.
// The extension and the NUL follow.
constexpr std::size_t kByteDigits = 3;
// Twelve digits at most, and five bytes for the extension with its NUL, make 17.
constexpr std::size_t kTrapFileNameSize = 4 * kByteDigits + sizeof ".EXC";

// Returns the end of the text, or null when it does not fit. The first piece may be the buffer's own text.
char* Concatenate(std::span<char> buffer, std::initializer_list<std::string_view> pieces)
{
    std::size_t length = 0;
    for (std::string_view piece : pieces) {
        // Equality fails too, which keeps a byte for the NUL: a buffer of 8 takes at most 7
        // characters.
        if (length + piece.size() >= buffer.size())
            return nullptr;
        std::char_traits<char>::move(&buffer[length], piece.data(), piece.size());
        length += piece.size();
    }
    buffer[length] = '\0';
    return &buffer[length];
}

std::string_view SeparatorAfter(std::string_view directory)
{
    // An empty directory gets no separator, since a lone backslash would name the root.
    return directory.empty() || kSeparators.find(directory.back()) != std::string_view::npos ? "" : "\\";
}

// A dump copies stacks and heaps as they are, with the gaps that a sanitizer guards.
__attribute__((no_sanitize("address", "thread", "undefined"))) BYTE Peek(const void* bytes, std::size_t offset)
{
    // Volatile keeps these single byte reads from being merged into a library copy, which a
    // sanitizer would check.
    return static_cast<const volatile BYTE*>(bytes)[offset];
}

} // namespace

char* RyMakeTrapFileName(std::span<char> buffer, std::string_view path)
{
    DATETIME now{};
    DosGetDateTime(&now);
    char name[kTrapFileNameSize];
    std::snprintf(name, sizeof name, "%02u%02u%02u%02u.EXC", now.day, now.hours, now.minutes, now.seconds);
    // Without a separator, npos + 1 wraps to 0 and the directory is empty. On the 7th at 14:05:09,
    // "C:\app\x.exe" gives "C:\app\07140509.EXC".
    return Concatenate(buffer, {path.substr(0, path.find_last_of(kSeparators) + 1), name});
}

bool RyQueryProgramPath(std::span<char> buffer, std::string_view name, bool force)
{
    if (!force && name.find_first_of("\\/:") != std::string_view::npos)
        return Concatenate(buffer, {name});
    return RyQueryCurrentDir(buffer.data(), static_cast<ULONG>(buffer.size()))
        && Concatenate(buffer, {buffer.data(), SeparatorAfter(buffer.data()), name});
}

CDumpFile::CDumpFile()
{
    char program[CCHMAXPATH];
    if (RyQueryProgramPath(program, RyQueryProgramName(), false) && TryToCreate(program))
        return;
    if (!TryToCreate(RyQueryProgramName()))
        TryTemporaryDirectory();
}

CDumpFile::~CDumpFile()
{
    if (!IsOpen())
        return;
    Flush();
    DosClose(m_file);
}

void CDumpFile::WriteByte(BYTE value)
{
    // The test comes before the store, so a full buffer stays as it is until the next byte
    // arrives.
    if (m_used == m_buffer.size())
        Flush();
    m_buffer[m_used++] = value;
}

void CDumpFile::WriteShort(USHORT value)
{
    WriteBytes(&value, sizeof value);
}

void CDumpFile::WriteWords(std::initializer_list<UWORD> words)
{
    for (UWORD word : words) {
        auto low = static_cast<ULONG>(word);
        WriteBytes(&low, sizeof low);
    }
}

void CDumpFile::WriteBytes(const void* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        WriteByte(Peek(bytes, i));
}

void CDumpFile::WriteField(std::string_view text, std::size_t size)
{
    // Writes exactly `size` bytes, cutting a longer text, so that the fields behind it keep their
    // offsets.
    for (std::size_t i = 0; i < size; ++i)
        WriteByte(i < text.size() ? text[i] : '\0');
}

void CDumpFile::Flush()
{
    ULONG written = 0;
    DosWrite(m_file, m_buffer.data(), m_used, &written);
    // Reset even after a failed write: those bytes are lost, but the buffer has room again.
    m_used = 0;
}

bool CDumpFile::TryToCreate(std::string_view path)
{
    // An existing file is never overwritten; a name already taken counts as a failure and sends
    // the constructor to its next choice.
    constexpr ULONG kFlags = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_FAIL_IF_EXISTS;
    constexpr ULONG kMode =
        OPEN_FLAGS_FAIL_ON_ERROR | OPEN_FLAGS_SEQUENTIAL | OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_WRITEONLY;
    char name[CCHMAXPATH];
    HFILE file = NULLHANDLE;
    ULONG action = 0;
    if (RyMakeTrapFileName(name, path) && DosOpen(name, &file, &action, 0, FILE_NORMAL, kFlags, kMode) == NO_ERROR)
        m_file = file;
    return IsOpen();
}

bool CDumpFile::TryTemporaryDirectory()
{
    const char* directory = nullptr;
    // TEMP is asked only when TMP is not set, not when TMP names an unusable directory.
    if (DosScanEnv("TMP", &directory) != NO_ERROR && DosScanEnv("TEMP", &directory) != NO_ERROR)
        return false;
    char path[CCHMAXPATH];
    // The separator at the end matters, because TryToCreate drops what follows the last one:
    // "C:\tmp" would lose "tmp".
    return Concatenate(path, {directory, SeparatorAfter(directory)}) && TryToCreate(path);
}
