#include "ovlist/data/crash_log.h"

#include "base/text/string.h"
#include "platform/kernel/dos.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace ovlist {

namespace {

constexpr const char* kLogName = "ovList.log";
constexpr std::size_t kRuleLength = 64;

constexpr ULONG kFloatRegisters = 8;
constexpr ULONG kStackTopMask = 0x3800;
constexpr ULONG kStackTopShift = 11;
constexpr ULONG kEmptyRegister = 3;

struct ExceptionName {
    ULONG number;
    const char* name;
};

constexpr ExceptionName kExceptionNames[] = {
    {XCPT_FATAL_EXCEPTION, "XCPT_FATAL_EXCEPTION"},
    {XCPT_CUSTOMER_CODE, "XCPT_CUSTOMER_CODE"},
    {XCPT_FACILITY_CODE, "XCPT_FACILITY_CODE"},
    {XCPT_EXCEPTION_CODE, "XCPT_EXCEPTION_CODE"},
    {XCPT_SIGNAL_INTR, "XCPT_SIGNAL_INTR"},
    {XCPT_SIGNAL_KILLPROC, "XCPT_SIGNAL_KILLPROC"},
    {XCPT_SIGNAL_BREAK, "XCPT_SIGNAL_BREAK"},
    {XCPT_UNABLE_TO_GROW_STACK, "XCPT_UNABLE_TO_GROW_STACK"},
    {XCPT_DATATYPE_MISALIGNMENT, "XCPT_DATATYPE_MISALIGNMENT"},
    {XCPT_BREAKPOINT, "XCPT_BREAKPOINT"},
    {XCPT_SINGLE_STEP, "XCPT_SINGLE_STEP"},
    {XCPT_ACCESS_VIOLATION, "XCPT_ACCESS_VIOLATION"},
    {XCPT_ILLEGAL_INSTRUCTION, "XCPT_ILLEGAL_INSTRUCTION"},
    {XCPT_FLOAT_DENORMAL_OPERAND, "XCPT_FLOAT_DENORMAL_OPERAND"},
    {XCPT_FLOAT_DIVIDE_BY_ZERO, "XCPT_FLOAT_DIVIDE_BY_ZERO"},
    {XCPT_FLOAT_INEXACT_RESULT, "XCPT_FLOAT_INEXACT_RESULT"},
    {XCPT_FLOAT_INVALID_OPERATION, "XCPT_FLOAT_INVALID_OPERATION"},
    {XCPT_FLOAT_OVERFLOW, "XCPT_FLOAT_OVERFLOW"},
    {XCPT_FLOAT_STACK_CHECK, "XCPT_FLOAT_STACK_CHECK"},
    {XCPT_FLOAT_UNDERFLOW, "XCPT_FLOAT_UNDERFLOW"},
    {XCPT_INTEGER_DIVIDE_BY_ZERO, "XCPT_INTEGER_DIVIDE_BY_ZERO"},
    {XCPT_INTEGER_OVERFLOW, "XCPT_INTEGER_OVERFLOW"},
    {XCPT_PRIVILEGED_INSTRUCTION, "XCPT_PRIVILEGED_INSTRUCTION"},
    {XCPT_IN_PAGE_ERROR, "XCPT_IN_PAGE_ERROR"},
    {XCPT_PROCESS_TERMINATE, "XCPT_PROCESS_TERMINATE"},
    {XCPT_ASYNC_PROCESS_TERMINATE, "XCPT_ASYNC_PROCESS_TERMINATE"},
    {XCPT_NONCONTINUABLE_EXCEPTION, "XCPT_NONCONTINUABLE_EXCEPTION"},
    {XCPT_INVALID_DISPOSITION, "XCPT_INVALID_DISPOSITION"},
    {XCPT_INVALID_LOCK_SEQUENCE, "XCPT_INVALID_LOCK_SEQUENCE"},
    {XCPT_ARRAY_BOUNDS_EXCEEDED, "XCPT_ARRAY_BOUNDS_EXCEEDED"},
    {XCPT_B1NPX_ERRATA_02, "XCPT_B1NPX_ERRATA_02"},
    {XCPT_UNWIND, "XCPT_UNWIND"},
    {XCPT_BAD_STACK, "XCPT_BAD_STACK"},
    {XCPT_INVALID_UNWIND_TARGET, "XCPT_INVALID_UNWIND_TARGET"},
    {XCPT_SIGNAL, "XCPT_SIGNAL"},
};

ULONG Low(UWORD word)
{
    return static_cast<ULONG>(word);
}

std::string Heading()
{
    DATETIME now{};
    DosGetDateTime(&now);
    TIB* thread = nullptr;
    PIB* process = nullptr;
    DosGetInfoBlocks(&thread, &process);
    return RyFormat("\nException occured %u.%02u.%02u at %u:%02u:%02u,%02u TID = %u PID = %u\n", now.day, now.month,
        now.year, now.hours, now.minutes, now.seconds, now.hundredths, thread->tib_ptib2->tib2_ultid,
        process->pib_ulpid);
}

std::string RequestLines(const SOVListData& request)
{
    return RyFormat("        id = %08X = %u\n", request.id, request.id)
        + RyFormat("      hwnd = %08X     pUser = %08X\n", request.hwnd, Low(MPFROMP(request.pUser)))
        + RyFormat("       idx = % 8d   ulFlags = %08X\n", static_cast<LONG>(request.idx), request.ulFlags)
        + RyFormat("ulStartCol = % 8d  ulEndCol = % 8d\n", static_cast<LONG>(request.ulStartCol),
            static_cast<LONG>(request.ulEndCol))
        + RyFormat("     pData = %08X     ulLen = %8u\n", Low(MPFROMP(request.pData)), request.ulLen);
}

std::string ParameterLine(const EXCEPTIONREPORTRECORD& report)
{
    std::string line;
    for (ULONG i = 0; i < std::min(report.cParameters, EXCEPTION_MAXIMUM_PARAMETERS); ++i)
        line += RyFormat("P%u = %08X", i + 1, Low(report.ExceptionInfo[i]));
    return line.empty() ? line : line + '\n';
}

std::string RegisterLines(const CONTEXTRECORD& context)
{
    std::string lines;
    if (context.ContextFlags & CONTEXT_INTEGER) {
        lines += RyFormat("EAX = %08X  EBX = %08X  ECX = %08X  EDX = %08X\n", Low(context.ctx_RegEax),
            Low(context.ctx_RegEbx), Low(context.ctx_RegEcx), Low(context.ctx_RegEdx));
        lines += RyFormat("ESI = %08X  EDI = %08X\n", Low(context.ctx_RegEsi), Low(context.ctx_RegEdi));
    }
    if (context.ContextFlags & CONTEXT_SEGMENTS) {
        lines += RyFormat("DS  =     %04X  ES  =     %04X  FS  =     %04X  GS  =     %04X\n", context.ctx_SegDs,
            context.ctx_SegEs, context.ctx_SegFs, context.ctx_SegGs);
    }
    if (context.ContextFlags & CONTEXT_CONTROL) {
        lines += RyFormat("CS:EIP = %04X:%08X    SS:ESP = %04X:%08X\n", context.ctx_SegCs, Low(context.ctx_RegEip),
            context.ctx_SegSs, Low(context.ctx_RegEsp));
        lines += RyFormat("EBP = %08X  FLG = %08X\n", Low(context.ctx_RegEbp), context.ctx_EFlags);
    }
    return lines;
}

std::string FloatValue(const FPREG& source)
{
    long double value = 0;
    std::memcpy(&value, source.bytes, sizeof source.bytes);
    return RyFormat("ld = %Le  d = %e\n", value, static_cast<double>(value));
}

std::string FloatLines(const CONTEXTRECORD& context)
{
    if (!(context.ContextFlags & CONTEXT_FLOATING_POINT))
        return {};
    const auto& [control, status, tags, code, codeSegment, operand, operandSegment] = context.ctx_env;
    const ULONG top = (status & kStackTopMask) >> kStackTopShift;
    std::string lines = RyFormat("fenv[0] FPCW      %04X\nfenv[1] FPSW      %04X\nfenv[2] FPTW      %04X\n"
                                 "fenv[3] FPEIP %08X\nfenv[4] FPCS      %04X\nfenv[5] FPEDP %08X\n"
                                 "fenv[6] FPDS      %04X\nTop = %u\n",
        LOUSHORT(control), LOUSHORT(status), LOUSHORT(tags), code, LOUSHORT(codeSegment), operand,
        LOUSHORT(operandSegment), top);
    for (ULONG i = 0; i < kFloatRegisters; ++i) {
        const ULONG physical = (top + i) % kFloatRegisters;
        const ULONG tag = (tags >> 2 * physical) & kEmptyRegister;
        lines += RyFormat("ST%u (R%u) (%u)", i, physical, tag);
        lines += tag == kEmptyRegister ? "not used\n" : FloatValue(context.ctx_stack[i]);
    }
    return lines;
}

} // namespace

std::string Describe(const Crash& crash)
{
    const ULONG address = Low(crash.context.ctx_RegEip);
    for (const ExceptionName& known : kExceptionNames) {
        if (known.number == crash.report.ExceptionNum)
            return RyFormat("%s at %08X", known.name, address);
    }
    return RyFormat("XCPT_%08X at %08X", crash.report.ExceptionNum, address);
}

void AppendToCrashLog(const Crash& crash, const SOVListData& request)
{
    const std::string block = Heading() + RequestLines(request) + Describe(crash) + '\n' + ParameterLine(crash.report)
        + RegisterLines(crash.context) + FloatLines(crash.context) + std::string(kRuleLength, '-') + '\n';
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(std::fopen(kLogName, "a"), std::fclose);
    if (log)
        std::fputs(block.c_str(), log.get());
}

} // namespace ovlist
