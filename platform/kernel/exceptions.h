// The per-thread chain of exception handlers. Processor faults, raised exceptions, the break signal and the end of a
// thread walk it from the innermost record outwards. Thrown C++ objects do not.
#pragma once

#include "platform/kernel/errors.h"
#include "platform/kernel/types.h"

#include <atomic>

inline constexpr ULONG XCPT_CONTINUE_SEARCH = 0;
inline constexpr ULONG XCPT_CONTINUE_EXECUTION = 0xFFFFFFFF;

inline constexpr ULONG XCPT_FATAL_EXCEPTION = 0xC0000000;
inline constexpr ULONG XCPT_CUSTOMER_CODE = 0x20000000;
inline constexpr ULONG XCPT_FACILITY_CODE = 0x1FFF0000;
inline constexpr ULONG XCPT_EXCEPTION_CODE = 0x0000FFFF;

inline constexpr ULONG XCPT_GUARD_PAGE_VIOLATION = 0x80000001;
inline constexpr ULONG XCPT_UNABLE_TO_GROW_STACK = 0x80010001;
inline constexpr ULONG XCPT_ACCESS_VIOLATION = 0xC0000005;
inline constexpr ULONG XCPT_IN_PAGE_ERROR = 0xC0000006;
inline constexpr ULONG XCPT_ILLEGAL_INSTRUCTION = 0xC000001C;
inline constexpr ULONG XCPT_INVALID_LOCK_SEQUENCE = 0xC000001D;
inline constexpr ULONG XCPT_NONCONTINUABLE_EXCEPTION = 0xC0000024;
inline constexpr ULONG XCPT_INVALID_DISPOSITION = 0xC0000025;
inline constexpr ULONG XCPT_UNWIND = 0xC0000026;
inline constexpr ULONG XCPT_BAD_STACK = 0xC0000027;
inline constexpr ULONG XCPT_INVALID_UNWIND_TARGET = 0xC0000028;
inline constexpr ULONG XCPT_ARRAY_BOUNDS_EXCEEDED = 0xC0000093;
inline constexpr ULONG XCPT_FLOAT_DENORMAL_OPERAND = 0xC0000094;
inline constexpr ULONG XCPT_FLOAT_DIVIDE_BY_ZERO = 0xC0000095;
inline constexpr ULONG XCPT_FLOAT_INEXACT_RESULT = 0xC0000096;
inline constexpr ULONG XCPT_FLOAT_INVALID_OPERATION = 0xC0000097;
inline constexpr ULONG XCPT_FLOAT_OVERFLOW = 0xC0000098;
inline constexpr ULONG XCPT_FLOAT_STACK_CHECK = 0xC0000099;
inline constexpr ULONG XCPT_FLOAT_UNDERFLOW = 0xC000009A;
inline constexpr ULONG XCPT_INTEGER_DIVIDE_BY_ZERO = 0xC000009B;
inline constexpr ULONG XCPT_INTEGER_OVERFLOW = 0xC000009C;
inline constexpr ULONG XCPT_PRIVILEGED_INSTRUCTION = 0xC000009D;
inline constexpr ULONG XCPT_DATATYPE_MISALIGNMENT = 0xC000009E;
inline constexpr ULONG XCPT_BREAKPOINT = 0xC000009F;
inline constexpr ULONG XCPT_SINGLE_STEP = 0xC00000A0;
inline constexpr ULONG XCPT_PROCESS_TERMINATE = 0xC0010001;
inline constexpr ULONG XCPT_ASYNC_PROCESS_TERMINATE = 0xC0010002;
inline constexpr ULONG XCPT_SIGNAL = 0xC0010003;
inline constexpr ULONG XCPT_B1NPX_ERRATA_02 = 0xC0010004;

// The parameter of XCPT_SIGNAL.
inline constexpr ULONG XCPT_SIGNAL_INTR = 1;
inline constexpr ULONG XCPT_SIGNAL_KILLPROC = 3;
inline constexpr ULONG XCPT_SIGNAL_BREAK = 4;

// The first parameter of XCPT_ACCESS_VIOLATION, which a stack overflow is too; the second is the address.
inline constexpr ULONG XCPT_READ_ACCESS = 1;
inline constexpr ULONG XCPT_WRITE_ACCESS = 2;

inline constexpr ULONG EH_NONCONTINUABLE = 1;
inline constexpr ULONG EXCEPTION_MAXIMUM_PARAMETERS = 4;

struct EXCEPTIONREPORTRECORD {
    ULONG ExceptionNum;
    ULONG fHandlerFlags;
    EXCEPTIONREPORTRECORD* NestedExceptionReportRecord;
    void* ExceptionAddress;
    ULONG cParameters;
    UWORD ExceptionInfo[EXCEPTION_MAXIMUM_PARAMETERS];
};

// Which groups of a CONTEXTRECORD are filled.
inline constexpr ULONG CONTEXT_CONTROL = 1;
inline constexpr ULONG CONTEXT_INTEGER = 2;
inline constexpr ULONG CONTEXT_SEGMENTS = 4;
inline constexpr ULONG CONTEXT_FLOATING_POINT = 8;

// An 80-bit floating-point register.
struct FPREG {
    BYTE bytes[10];
};

// With every field stored as 32 bits, and the FPREGs as they are, this is 176 bytes. Changes to it have no effect.
struct CONTEXTRECORD {
    ULONG ContextFlags;
    ULONG ctx_env[7];   // control, status and tag word, instruction offset and segment, operand offset and segment
    FPREG ctx_stack[8]; // ST(0) to ST(7)
    ULONG ctx_SegGs;
    ULONG ctx_SegFs;
    ULONG ctx_SegEs;
    ULONG ctx_SegDs;
    UWORD ctx_RegEdi;
    UWORD ctx_RegEsi;
    UWORD ctx_RegEax;
    UWORD ctx_RegEbx;
    UWORD ctx_RegEcx;
    UWORD ctx_RegEdx;
    UWORD ctx_RegEbp;
    UWORD ctx_RegEip;
    ULONG ctx_SegCs;
    ULONG ctx_EFlags;
    UWORD ctx_RegEsp;
    ULONG ctx_SegSs;
};

struct EXCEPTIONREGISTRATIONRECORD;

// For a processor fault the handler runs on a stack of its own. It returns an XCPT_CONTINUE_ value, ends the process,
// or leaves through a platform::RecoveryPoint; it never throws.
using ExceptionHandlerFunction = ULONG (*)(
    EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* record, CONTEXTRECORD* context, void* dispatcher);

struct EXCEPTIONREGISTRATIONRECORD {
    EXCEPTIONREGISTRATIONRECORD* prev_structure; // null at the end of the chain
    ExceptionHandlerFunction ExceptionHandler;
};

namespace platform {

// In the header because nearly every function of the program registers a record.
struct ExceptionChain {
    EXCEPTIONREGISTRATIONRECORD* innermost = nullptr;
    bool receivesFaults = false;

    void StartReceivingFaults();
    APIRET RemoveOuter(EXCEPTIONREGISTRATIONRECORD* record);
};
inline constinit thread_local ExceptionChain threadExceptionChain;

// Gets, with a null record, the faults and raised exceptions that no record took, on any thread: also on one that has
// no chain, such as a driver's. Without one, or when it searches on, the host ends the process. Only a
// thread that has used the layer has a stack for handling its own stack's overflow.
void SetLastChanceHandler(ExceptionHandlerFunction handler);

// Lets an exception handler abandon a guarded call. Register the handler's record, then Run. No destructors run for the
// abandoned frames; the chain, the must-complete count and the signal mask are put back as they were.
class RecoveryPoint {
public:
    using AfterJump = void (*)(void* argument);

    RecoveryPoint() = default;
    // `afterJump` runs after each jump, before Run returns false, in the thread's ordinary context and on the stack
    // below the abandoned frames, which are still intact then. A fault in it reaches the handlers that were registered
    // before Run, which may jump back once more; it then runs again. Where there is no room below those frames, as
    // after a stack overflow, or where they lie is not known, `framesLost` runs instead, in the handler before the
    // jump, while they are still intact; the jump then gives them up.
    RecoveryPoint(AfterJump afterJump, AfterJump framesLost, void* argument)
        : m_afterJump(afterJump)
        , m_framesLost(framesLost)
        , m_argument(argument)
    {
    }
    RecoveryPoint(const RecoveryPoint&) = delete;
    RecoveryPoint& operator=(const RecoveryPoint&) = delete;

    // False when the call was abandoned.
    template <typename Function>
    bool Run(Function function)
    {
        return Run([](void* erased) { (*static_cast<Function*>(erased))(); }, &function);
    }

    // Only from a handler, while Run is under way on the same thread.
    [[noreturn]] void JumpBack();

private:
    struct Target;
    bool Run(void (*function)(void*), void* argument);

    Target* m_target = nullptr;
    AfterJump m_afterJump = nullptr;
    AfterJump m_framesLost = nullptr;
    void* m_argument = nullptr;
};

} // namespace platform

inline APIRET DosSetExceptionHandler(EXCEPTIONREGISTRATIONRECORD* record)
{
    platform::ExceptionChain& chain = platform::threadExceptionChain;
    if (!chain.receivesFaults) [[unlikely]]
        chain.StartReceivingFaults();
    record->prev_structure = chain.innermost;
    chain.innermost = record;
    // A fault can come at any instruction, so the record must be in memory before the code that it guards.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return NO_ERROR;
}

// ERROR_INVALID_PARAMETER for a record that is not in the chain.
inline APIRET DosUnsetExceptionHandler(EXCEPTIONREGISTRATIONRECORD* record)
{
    std::atomic_signal_fence(std::memory_order_seq_cst);
    platform::ExceptionChain& chain = platform::threadExceptionChain;
    if (chain.innermost != record) [[unlikely]]
        return chain.RemoveOuter(record);
    chain.innermost = record->prev_structure;
    return NO_ERROR;
}

// Fills in the address and walks the chain. Returns only when a handler continues an exception that is continuable.
APIRET DosRaiseException(EXCEPTIONREPORTRECORD* report);
