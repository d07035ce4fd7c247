/*
 * Translates a Linux signal and the registers saved with it into an exception report and a context
 * record. DescribeFault chooses the exception number from the signal and its code, and adds
 * details for access violations; DescribeContext copies the registers and, if present, the
 * floating-point state. The two are independent, read nothing but their arguments and allocate
 * nothing.
 */
#include "platform/kernel/internal/fault_records.h"

#include <cstring>
#include <iterator>

#ifndef __x86_64__
#error "The registers of this processor are not mapped to a CONTEXTRECORD."
#endif

namespace platform {
namespace {

constexpr greg_t kPageFaultOnWrite = 0x2;

ULONG ArithmeticException(int code)
{
    switch (code) {
    case FPE_INTDIV: return XCPT_INTEGER_DIVIDE_BY_ZERO;
    case FPE_INTOVF: return XCPT_INTEGER_OVERFLOW;
    case FPE_FLTDIV: return XCPT_FLOAT_DIVIDE_BY_ZERO;
    case FPE_FLTOVF: return XCPT_FLOAT_OVERFLOW;
    case FPE_FLTUND: return XCPT_FLOAT_UNDERFLOW;
    case FPE_FLTRES: return XCPT_FLOAT_INEXACT_RESULT;
    case FPE_FLTSUB: return XCPT_ARRAY_BOUNDS_EXCEEDED;
    // FPE_FLTINV ends here, together with codes that have no case of their own.
    default: return XCPT_FLOAT_INVALID_OPERATION;
    }
}

ULONG ExceptionNumber(const siginfo_t& signal)
{
    switch (signal.si_signo) {
    // Besides misalignment, SIGBUS reports pages that cannot be supplied, such as those of a
    // mapping beyond the end of its file.
    case SIGBUS: return signal.si_code == BUS_ADRALN ? XCPT_DATATYPE_MISALIGNMENT : XCPT_IN_PAGE_ERROR;
    case SIGFPE: return ArithmeticException(signal.si_code);
    case SIGILL: return signal.si_code == ILL_PRVOPC ? XCPT_PRIVILEGED_INSTRUCTION : XCPT_ILLEGAL_INSTRUCTION;
    case SIGTRAP: return signal.si_code == TRAP_TRACE ? XCPT_SINGLE_STEP : XCPT_BREAKPOINT;
    default: return XCPT_ACCESS_VIOLATION;
    }
}

// The host saves one "in use" bit a register. The tag word has two bits for each, both set for an empty one.
ULONG ExpandTagWord(ULONG inUse)
{
    constexpr ULONG kEmpty = 3;
    ULONG tags = 0;
    // With registers 0 and 7 in use, 0x81 becomes 0x3FFC: pairs 1 to 6 are set, the outer two are
    // clear. A used register gets 0 whatever it holds.
    for (int index = 0; index < 8; ++index)
        tags |= (inUse >> index & 1 ? 0 : kEmpty) << 2 * index;
    return tags;
}

void AddFloatingPoint(CONTEXTRECORD& context, const _libc_fpstate& host)
{
    context.ContextFlags |= CONTEXT_FLOATING_POINT;
    // The order is that of the x87 environment: control, status, tags, instruction pointer and
    // selector, data pointer and selector. The zeros fill the selectors, which the host's record
    // lacks. ctx_env must not be larger than this array, or the copy would read past it.
    const ULONG environment[] = {
        host.cwd, host.swd, ExpandTagWord(host.ftw), static_cast<ULONG>(host.rip), 0, static_cast<ULONG>(host.rdp), 0};
    std::memcpy(context.ctx_env, environment, sizeof context.ctx_env);
    // The host pads each register to 16 bytes, so they are copied one at a time.
    for (std::size_t index = 0; index < std::size(context.ctx_stack); ++index)
        std::memcpy(&context.ctx_stack[index], &host._st[index], sizeof(FPREG));
}

} // namespace

CONTEXTRECORD DescribeContext(const ucontext_t& host)
{
    auto word = [&host](int index) { return static_cast<UWORD>(host.uc_mcontext.gregs[index]); };
    // The host packs four 16-bit selectors into one register slot, from the lowest: CS, GS, FS,
    // SS. Place 2 shifts by 32 bits and gives FS.
    auto selector = [&word](int place) -> ULONG { return static_cast<USHORT>(word(REG_CSGSFS) >> 16 * place); };
    CONTEXTRECORD context{.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER | CONTEXT_SEGMENTS,
        .ctx_SegGs = selector(1),
        .ctx_SegFs = selector(2),
        .ctx_RegEdi = word(REG_RDI),
        .ctx_RegEsi = word(REG_RSI),
        .ctx_RegEax = word(REG_RAX),
        .ctx_RegEbx = word(REG_RBX),
        .ctx_RegEcx = word(REG_RCX),
        .ctx_RegEdx = word(REG_RDX),
        .ctx_RegEbp = word(REG_RBP),
        .ctx_RegEip = word(REG_RIP),
        .ctx_SegCs = selector(0),
        .ctx_EFlags = static_cast<ULONG>(word(REG_EFL)),
        .ctx_RegEsp = word(REG_RSP),
        .ctx_SegSs = selector(3)};
    // Without saved state, CONTEXT_FLOATING_POINT stays unset and tells the reader not to use
    // those fields.
    if (host.uc_mcontext.fpregs)
        AddFloatingPoint(context, *host.uc_mcontext.fpregs);
    return context;
}

EXCEPTIONREPORTRECORD DescribeFault(const siginfo_t& signal, const ucontext_t& host)
{
    const greg_t* registers = host.uc_mcontext.gregs;
    EXCEPTIONREPORTRECORD report{
        .ExceptionNum = ExceptionNumber(signal), .ExceptionAddress = reinterpret_cast<void*>(registers[REG_RIP])};
    if (report.ExceptionNum == XCPT_ACCESS_VIOLATION) {
        report.cParameters = 2;
        // The processor's page-fault error code tells writes from reads; the signal itself does
        // not.
        report.ExceptionInfo[0] = registers[REG_ERR] & kPageFaultOnWrite ? XCPT_WRITE_ACCESS : XCPT_READ_ACCESS;
        // The address that was touched, whereas ExceptionAddress is that of the instruction.
        report.ExceptionInfo[1] = reinterpret_cast<UWORD>(signal.si_addr);
    }
    return report;
}

} // namespace platform
