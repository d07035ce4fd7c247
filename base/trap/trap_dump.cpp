/*
 * Writes the state of a trapped thread as a run of records into one CDumpFile, which each writer
 * gets by reference. The records that need no memory queries come first, and the file is flushed
 * at several stages, so a further fault costs only what is still in the buffer. Register values
 * are then looked up in the memory map, once to describe what they point to and, on request, again
 * to choose the blocks to copy.
 */
#include "base/trap/trap_dump.h"

#include "base/memory/raw_memory.h"
#include "base/system/command_line.h"
#include "base/trap/dump_file.h"
#include "platform/kernel/dos.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr ULONG kVersion = 9;

// These lengths leave out the length word itself: a module's three words and its name make 12 +
// 261 = 273. They are written ahead of the data, so a writer and its constant must change
// together.
constexpr ULONG kHeaderSize = 152;
constexpr ULONG kModuleSize = 273;
constexpr ULONG kReportSize = 36;
constexpr ULONG kFrameSize = 68;
constexpr ULONG kOuterFrameSize = 22;
constexpr ULONG kContextSize = 176;
constexpr ULONG kRegisterSize = 28;

constexpr ULONG kModuleNameSize = 261;
constexpr ULONG kRegisterNameSize = 4;
// Bit 0 and the 39 entries of the mask table fill 40 bits, which is five bytes; one more entry
// would need a sixth.
constexpr ULONG kMaskSize = 5;
// The length of a memory block's record also counts its own three words.
constexpr ULONG kBlockOverhead = 12;
constexpr ULONG kMaxBlockSize = 65536;
// ChooseBlocks fills this exactly: nine registers' objects, the stack's, eight register pages and
// two argument words. Another register in the table takes two more places.
constexpr std::size_t kMaxBlocks = 20;

struct Register {
    const char* name;
    UWORD CONTEXTRECORD::*value;
};

// The order of this table is also the order of the register entries in the dump and of the blocks
// chosen from them.
constexpr Register kRegisters[] = {{"EAX", &CONTEXTRECORD::ctx_RegEax}, {"EBX", &CONTEXTRECORD::ctx_RegEbx},
    {"ECX", &CONTEXTRECORD::ctx_RegEcx}, {"EDX", &CONTEXTRECORD::ctx_RegEdx}, {"ESI", &CONTEXTRECORD::ctx_RegEsi},
    {"EDI", &CONTEXTRECORD::ctx_RegEdi}, {"EIP", &CONTEXTRECORD::ctx_RegEip}, {"ESP", &CONTEXTRECORD::ctx_RegEsp},
    {"EBP", &CONTEXTRECORD::ctx_RegEbp}};

struct Region {
    ULONG size = 0;
    ULONG flags = 0;
    APIRET error = NO_ERROR;

    // Masking with all three bits and comparing with two also demands that the free bit is clear.
    bool IsReadable() const { return (flags & (PAG_COMMIT | PAG_READ | PAG_FREE)) == (PAG_COMMIT | PAG_READ); }
};

// What a value points into.
struct Pointee {
    Region region;
    UWORD base = 0;
    Region baseRegion;

    // Zero stands for no block, and WriteMemoryBlocks skips it.
    UWORD BlockStart() const { return baseRegion.IsReadable() ? base : 0; }
};

const void* AsPointer(UWORD value)
{
    return reinterpret_cast<const void*>(value);
}

Region QueryRegion(UWORD address)
{
    SMemRegion found = RyQueryRegionFrom(AsPointer(address));
    return {.size = found.size, .flags = found.flags, .error = found.error};
}

Pointee RyQueryMemRegion(UWORD value)
{
    if (value == 0)
        return {};
    Region region = QueryRegion(value);
    std::optional<platform::MemoryObject> object = platform::FindMemoryObject(AsPointer(value));
    // The region is kept with its error, which goes into the register's entry, while the base
    // stays 0 and so yields no block.
    if (region.error || !object)
        return {region};
    return {region, object->base, QueryRegion(object->base)};
}

// The part that the header and an outer frame's record have in common.
void WriteArguments(CDumpFile& file, const CRyTrapFrame& frame)
{
    const CRyTrapFrame::Words& words = frame.ArgumentWords();
    file.WriteByte(frame.HasWords());
    // The first word's place is filled with 0; only the trapping frame's own record stores all
    // five. The byte before tells whether the words were recorded as arguments.
    file.WriteWords({0, words[1], words[2], words[3], words[4]});
}

void WriteTime(CDumpFile& file)
{
    DATETIME now{};
    DosGetDateTime(&now);
    for (UCHAR field : {now.hours, now.minutes, now.seconds, now.hundredths, now.day, now.month})
        file.WriteByte(field);
    file.WriteShort(now.year);
    // A negative zone keeps its bits: -60 is stored as 0xFFC4.
    file.WriteShort(static_cast<USHORT>(now.timezone));
    file.WriteByte(now.weekday);
}

void WriteHeader(CDumpFile& file, const CRyTrapFrame& frame, const TIB& thread, const PIB& process)
{
    // The version takes 4 of the header's 152 bytes, the time 11, the thread and process words 24
    // and the arguments 21. That leaves 92 for these values, which is 23 of them.
    ULONG systemValues[QSV_MAX_COMP_LENGTH] = {};
    DosQuerySysInfo(QSV_MAX_PATH_LENGTH, QSV_MAX_COMP_LENGTH, systemValues, sizeof systemValues);

    file.WriteWords({kHeaderSize, kVersion});
    WriteTime(file);
    file.WriteBytes(systemValues, sizeof systemValues);
    file.WriteWords({ToWord(thread.tib_pstack), ToWord(thread.tib_pstacklimit), thread.tib_ptib2->tib2_ultid,
        thread.tib_ptib2->tib2_ulpri, process.pib_ulpid, process.pib_ulppid});
    WriteArguments(file, frame);
}

void WriteModule(CDumpFile& file, UWORD instruction)
{
    HMODULE module = NULLHANDLE;
    ULONG object = 0;
    ULONG offset = 0;
    char name[kModuleNameSize] = "";
    file.WriteWords({kModuleSize});
    // An address outside any module still fills the whole length with zeros, so the next record
    // starts where a reader expects it.
    if (DosQueryModFromEIP(&module, &object, sizeof name, name, &offset, instruction) != NO_ERROR)
        return file.WriteField({}, kModuleSize);
    file.WriteWords({module, object, offset});
    file.WriteField(name, kModuleNameSize);
}

void WriteCommandLine(CDumpFile& file)
{
    std::string_view block = RyQueryCommandLineBlock();
    file.WriteWords({block.size()});
    file.WriteField(block, block.size());
}

void WriteReport(CDumpFile& file, const EXCEPTIONREPORTRECORD& report)
{
    file.WriteWords({kReportSize, report.ExceptionNum, report.fHandlerFlags, ToWord(report.NestedExceptionReportRecord),
        ToWord(report.ExceptionAddress), report.cParameters});
    // Every parameter slot is written, whatever cParameters says, because the record's length is
    // fixed: 20 bytes before them and 16 for four slots.
    for (UWORD parameter : report.ExceptionInfo)
        file.WriteWords({parameter});
}

void WriteTrappingFrame(CDumpFile& file, const CRyTrapFrame& frame)
{
    constexpr UWORD kNoCallback = 0;
    file.WriteWords({kFrameSize, ToWord(frame.Record().prev_structure), ToWord(frame.Record().ExceptionHandler)});
    file.WriteField(frame.Name(), CRyTrapFrame::kMaxNameLength + 1);
    for (UWORD word : frame.ArgumentWords())
        file.WriteWords({word});
    // RyTrapHandler dumps only for frames without a callback, so this place holds 0.
    file.WriteWords({kNoCallback});
    std::uint64_t mask = frame.Mask();
    // On a little-endian machine the first five bytes are the low ones, bits 0 to 39.
    file.WriteBytes(&mask, kMaskSize);
}

// The name follows the record and is not counted in its length.
void WriteOuterFrame(CDumpFile& file, const CRyTrapFrame* frame)
{
    file.WriteWords({kOuterFrameSize});
    // A foreign handler's record has no name or words to read. Its zeros include the name's
    // length, so no name follows.
    if (!frame)
        return file.WriteField({}, kOuterFrameSize);
    std::size_t nameSize = std::strlen(frame->Name()) + 1;
    WriteArguments(file, *frame);
    // The size counts the NUL and is at most 31, so it fits the byte.
    file.WriteByte(static_cast<BYTE>(nameSize));
    file.WriteBytes(frame->Name(), nameSize);
}

void WriteContext(CDumpFile& file, const CONTEXTRECORD& context)
{
    file.WriteWords({kContextSize, context.ContextFlags});
    file.WriteBytes(context.ctx_env, sizeof context.ctx_env);
    file.WriteBytes(context.ctx_stack, sizeof context.ctx_stack);
    // These sixteen words carry no names; a reader knows each register by its position alone.
    file.WriteWords({context.ctx_SegGs, context.ctx_SegFs, context.ctx_SegEs, context.ctx_SegDs, context.ctx_RegEdi,
        context.ctx_RegEsi, context.ctx_RegEax, context.ctx_RegEbx, context.ctx_RegEcx, context.ctx_RegEdx,
        context.ctx_RegEbp, context.ctx_RegEip, context.ctx_SegCs, context.ctx_EFlags, context.ctx_RegEsp,
        context.ctx_SegSs});
}

void WriteRegisters(CDumpFile& file, const CONTEXTRECORD& context)
{
    // Nine entries of 28 bytes, each a four-byte name and six words, make 252.
    file.WriteWords({std::size(kRegisters) * kRegisterSize});
    for (const Register& reg : kRegisters) {
        Pointee pointee = RyQueryMemRegion(context.*reg.value);
        file.WriteField(reg.name, kRegisterNameSize);
        file.WriteWords({context.*reg.value, pointee.region.size, pointee.base, pointee.baseRegion.size,
            pointee.region.flags, pointee.region.error});
    }
}

void RyTrapDumpMemory(UWORD address, CDumpFile& file)
{
    Region region = QueryRegion(address);
    // A region of 100000 bytes is cut to 65536. The record then has the length 65548 and still
    // states the full size in its second word.
    ULONG count = std::min(region.size, kMaxBlockSize);
    // The flags alone do not decide; the bytes to be copied are checked too. A block that fails
    // leaves no record at all.
    if (!region.IsReadable() || !platform::IsReadableMemory(AsPointer(address), count))
        return;
    file.WriteWords({count + kBlockOverhead, region.size, address});
    file.WriteBytes(AsPointer(address), count);
    // Each block reaches the file before the next is touched, so a fault there cannot take it
    // along.
    file.Flush();
}

std::array<UWORD, kMaxBlocks> ChooseBlocks(const CRyTrapFrame& frame, const CONTEXTRECORD& context, const TIB& thread)
{
    std::array<UWORD, kMaxBlocks> blocks{};
    auto next = blocks.begin();
    for (const Register& reg : kRegisters)
        *next++ = RyQueryMemRegion(context.*reg.value).BlockStart();
    *next++ = RyQueryMemRegion(ToWord(thread.tib_pstack)).BlockStart();
    for (const Register& reg : kRegisters) {
        // Rounds down to the start of the page: with pages of 4096 bytes, 0x12345 becomes 0x12000.
        // The result may point nowhere, which RyTrapDumpMemory finds out.
        if (reg.value != &CONTEXTRECORD::ctx_RegEip)
            *next++ = context.*reg.value / platform::kPageSize * platform::kPageSize;
    }
    // The fourth and fifth words only; the first three are not followed.
    for (UWORD word : std::span(frame.ArgumentWords()).last(2))
        *next++ = RyQueryMemRegion(word).BlockStart();
    return blocks;
}

void WriteMemoryBlocks(CDumpFile& file, std::span<const UWORD> blocks)
{
    for (auto block = blocks.begin(); block != blocks.end(); ++block) {
        // The search ends at the current entry, so it returns that entry only when no earlier one
        // is equal. Of {A, 0, A} just the first A is dumped.
        if (*block != 0 && std::find(blocks.begin(), block, *block) == block)
            RyTrapDumpMemory(*block, file);
    }
}

} // namespace

bool RyTrapDumpFile(const CRyTrapFrame& frame, const EXCEPTIONREPORTRECORD& report, const CONTEXTRECORD& context)
{
    CDumpFile file;
    if (!file.IsOpen())
        return false;
    TIB* thread = nullptr;
    PIB* process = nullptr;
    DosGetInfoBlocks(&thread, &process);

    WriteHeader(file, frame, *thread, *process);
    WriteModule(file, context.ctx_RegEip);
    WriteCommandLine(file);
    WriteReport(file, report);
    WriteTrappingFrame(file, frame);
    // The loop below follows pointers on a stack that the crash may have damaged, so the records
    // so far go to the file first.
    file.Flush();
    for (const auto* record = frame.Record().prev_structure; record; record = record->prev_structure)
        WriteOuterFrame(file, CRyTrapFrame::FromRecord(record));
    WriteContext(file, context);

    // Puts the calling thread into the regular class, so the slow queries and copies do not run at
    // a raised priority.
    DosSetPriority(PRTYS_THREAD, PRTYC_REGULAR, 0, 0);
    WriteRegisters(file, context);
    file.Flush();
    if (RyIfArgument("/ExcDump"))
        WriteMemoryBlocks(file, ChooseBlocks(frame, context, *thread));
    return true;
}
