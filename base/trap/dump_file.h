// Where a trap dump goes and how its bytes get there. All of this runs inside an exception handler and allocates
// nothing.
#pragma once

#include "platform/kernel/files.h"

#include <array>
#include <span>
#include <string_view>

// Replaces the path's last component by DDHHMMSS.EXC. Returns the end of the text, or null when it does not fit.
char* RyMakeTrapFileName(std::span<char> buffer, std::string_view path);

// Puts the current directory in front of a name without separator or drive, or with `force` of any name.
bool RyQueryProgramPath(std::span<char> buffer, std::string_view name, bool force);

// A new dump file beside the program, or else in the directory for temporary files. Write errors are ignored.
class CDumpFile {
public:
    CDumpFile();
    ~CDumpFile();
    CDumpFile(const CDumpFile&) = delete;
    CDumpFile& operator=(const CDumpFile&) = delete;

    bool IsOpen() const { return m_file != NULLHANDLE; }

    void WriteByte(BYTE value);
    void WriteShort(USHORT value);
    // The low 32 bits of each.
    void WriteWords(std::initializer_list<UWORD> words);
    // Any readable memory, whoever owns it.
    void WriteBytes(const void* bytes, std::size_t count);
    // Pads with NULs.
    void WriteField(std::string_view text, std::size_t size);

    // Called between records, so that what is written survives a second crash.
    void Flush();

private:
    bool TryToCreate(std::string_view path);
    bool TryTemporaryDirectory();

    HFILE m_file = NULLHANDLE;
    std::array<BYTE, 1024> m_buffer;
    ULONG m_used = 0;
};
