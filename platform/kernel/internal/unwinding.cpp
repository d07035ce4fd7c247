// The compiler gives each function that takes part in exception handling a table of the call sites through which an
// exception may pass. A call that must not throw is marked by being absent from it.
#include "platform/kernel/internal/unwinding.h"

#include "platform/kernel/types.h"

#include <exception>
#include <unwind.h>

namespace platform {
namespace {

constexpr BYTE kOmitted = 0xFF;
constexpr BYTE kLeb128Encoding = 0x01;

UWORD TakeLeb128(const BYTE*& next)
{
    UWORD value = 0;
    for (int shift = 0;; shift += 7) {
        BYTE byte = *next++;
        value |= static_cast<UWORD>(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return value;
    }
}

// A table in a form that the compilers do not use on this host is taken to allow it.
bool AllowsThrowAt(const BYTE* next, UWORD offset)
{
    if (BYTE landingPadEncoding = *next++; landingPadEncoding != kOmitted)
        return true;
    if (BYTE typeTableEncoding = *next++; typeTableEncoding != kOmitted)
        TakeLeb128(next);
    if (BYTE callSiteEncoding = *next++; callSiteEncoding != kLeb128Encoding)
        return true;

    UWORD tableSize = TakeLeb128(next);
    for (const BYTE* end = next + tableSize; next < end;) {
        UWORD start = TakeLeb128(next);
        UWORD length = TakeLeb128(next);
        if (offset >= start && offset < start + length)
            return true;
        TakeLeb128(next); // landing pad
        TakeLeb128(next); // action
    }
    return false;
}

_Unwind_Reason_Code CheckFrame(_Unwind_Context* frame, void* canUnwind)
{
    auto* table = static_cast<const BYTE*>(_Unwind_GetLanguageSpecificData(frame));
    if (!table || AllowsThrowAt(table, _Unwind_GetIP(frame) - 1 - _Unwind_GetRegionStart(frame)))
        return _URC_NO_REASON;
    *static_cast<bool*>(canUnwind) = false;
    return _URC_END_OF_STACK;
}

} // namespace

bool CanUnwind()
{
    bool canUnwind = std::uncaught_exceptions() == 0;
    if (canUnwind)
        _Unwind_Backtrace(CheckFrame, &canUnwind);
    return canUnwind;
}

} // namespace platform
