#include "base/memory/memory_report.h"

#include "base/memory/raw_memory.h"
#include "base/system/command_line.h"
#include "base/system/tones.h"
#include "base/trap/trap_frame.h"
#include "platform/kernel/dos.h"

#include <memory>
#include <string>

namespace {

// Both files are kept in the current directory, and each report is appended.
constexpr const char* kDamageFileName = "QueryMem.dbg";
constexpr const char* kLeakFileName = "ClearMem.dbg";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using ReportFile = std::unique_ptr<std::FILE, FileCloser>;

void WriteDateLine(std::FILE* file)
{
    DATETIME now{};
    DosGetDateTime(&now);
    std::fprintf(file, "\n%02u.%02u.%04u %02u:%02u:%02u,%u\n", now.day, now.month, now.year, now.hours, now.minutes,
        now.seconds, now.hundredths);
}

void WriteSizes(std::FILE* file, const SBlockState& block)
{
    std::string requested = block.head ? std::to_string(block.head->requested) : "???????";
    std::fprintf(file, "Speicherdaten - Adresse : 0x%08zX\n", ToWord(block.pointer));
    std::fprintf(file, "     %s : %s\n", "angeforderte Größe"_cp850, requested.c_str());
    std::fprintf(file, "        %s : %u\n", "wirkliche Größe"_cp850, block.regionSize);
}

void WriteFinding(std::FILE* file, const SBlockState& block)
{
    if (block.error) {
        std::fprintf(
            file, "Die Funktion 'DosQueryMem' gab folgenden Fehlercode %s: RC = %u\n", "zurück"_cp850, block.error);
    } else if (block.flags & (PAG_READ | PAG_COMMIT)) {
        std::fprintf(file, "Es wurde unerlaubter Speicher mit %u Bytes %s, erster Offset = %d = 0x%08X\n",
            block.damagedBytes, "überschrieben"_cp850, block.firstOffset, static_cast<ULONG>(block.firstOffset));
        if (block.head)
            RyDumpHex(file, block.pointer, block.head->requested + block.damagedBytes);
    } else {
        std::fprintf(file, "Die Speicheradresse 0x%08zX %s,\nFlags = 0x%08X, %s = %u.\n", ToWord(block.pointer),
            "enthält keinen gültigen Speicher"_cp850, block.flags, "Seitengröße"_cp850, block.regionSize);
    }
}

} // namespace

void RyReportDamage(const SBlockState& block, const char* caller)
{
    RyBeep(kDamageFoundTune);
    ReportFile file(std::fopen(kDamageFileName, "a"));
    if (!file)
        return;

    RyBeep(kDamageReportTune);
    WriteDateLine(file.get());
    std::fprintf(file.get(), "Programm %s:\nBei '%s' wurde ein Fehler festgestellt.\n", RyQueryProgramName(), caller);
    WriteSizes(file.get(), block);
    WriteFinding(file.get(), block);
}

void RyReportLeaks(std::span<const SBlockState> blocks)
{
    RyBeep(kLeakReportTune);
    ReportFile file(std::fopen(kLeakFileName, "a"));
    if (!file)
        return;

    WriteDateLine(file.get());
    std::fprintf(file.get(), "Das Programm %s hat %zu Speicherobjekt(e) nicht freigegeben\n", RyQueryProgramName(),
        blocks.size());
    for (const SBlockState& block : blocks) {
        ULONG requested = block.head ? block.head->requested : 0;
        std::fprintf(file.get(), "%s %u\n%s    %u\nAdresse            %08zX\n", "Angeforderte Größe"_cp850, requested,
            "wirkliche Größe"_cp850, block.regionSize, ToWord(block.pointer));
        RyDumpHex(file.get(), block.pointer, requested);
    }
}
