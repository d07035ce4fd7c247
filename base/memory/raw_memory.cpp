#include "base/memory/raw_memory.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace {

constexpr std::size_t kBytesPerLine = 16;
constexpr std::size_t kBytesPerGroup = 4;

void DumpLine(std::FILE* file, std::span<const BYTE> line)
{
    for (std::size_t i = 0; i < kBytesPerLine; ++i) {
        if (i < line.size())
            std::fprintf(file, "%02X ", line[i]);
        else
            std::fputs("   ", file);
        if ((i + 1) % kBytesPerGroup == 0)
            std::fputc(' ', file);
    }
    for (BYTE byte : line)
        std::fputc(byte < ' ' ? '.' : byte, file);
    std::fputc('\n', file);
}

} // namespace

void RyMemSet(void* destination, BYTE value, std::size_t count)
{
    std::fill_n(static_cast<BYTE*>(destination), count, value);
}

void RyMemFill(void* destination, std::size_t count, const void* pattern, std::size_t patternLength)
{
    for (std::size_t done = 0; done < count && patternLength > 0; done += patternLength)
        std::memcpy(static_cast<BYTE*>(destination) + done, pattern, std::min(patternLength, count - done));
}

void RyMemMove(void* destination, const void* source, std::size_t count)
{
    if (count > 0)
        std::memmove(destination, source, count);
}

void RyDumpHex(std::FILE* file, const void* address, std::size_t count)
{
    for (std::size_t done = 0; done < count; done += kBytesPerLine)
        DumpLine(file, {static_cast<const BYTE*>(address) + done, std::min(kBytesPerLine, count - done)});
}
