// A 64-bit unsigned value made of two 32-bit words, for byte counters.
#pragma once

#include "platform/kernel/types.h"

#include <span>
#include <string>

// The arithmetic wraps. Each routine returns `result`, which may be one of its operands.
struct CQWord {
    ULONG low;
    ULONG high;

    static constexpr CQWord From(std::uint64_t value)
    {
        return {static_cast<ULONG>(value), static_cast<ULONG>(value >> 32)};
    }
    constexpr std::uint64_t Value() const { return std::uint64_t{high} << 32 | low; }
    bool operator==(const CQWord&) const = default;

    static CQWord* And(CQWord* result, const CQWord* a, const CQWord* b);
    static CQWord* Or(CQWord* result, const CQWord* a, const CQWord* b);
    static CQWord* Shl(CQWord* result, const CQWord* a, ULONG count);
    static CQWord* Shr(CQWord* result, const CQWord* a, ULONG count);
    static CQWord* Add(CQWord* result, const CQWord* a, const CQWord* b);
    static CQWord* Sub(CQWord* result, const CQWord* a, const CQWord* b);
    static CQWord* AddULong(CQWord* result, const CQWord* a, ULONG n);
    static CQWord* SubULong(CQWord* result, const CQWord* a, ULONG n);
    static CQWord* Inc(CQWord* a);
    static CQWord* Dec(CQWord* a);
    static CQWord* Mul(CQWord* result, const CQWord* a, const CQWord* b);
    static CQWord* MulULong(CQWord* result, const CQWord* a, ULONG n);
    static CQWord* Mul32(CQWord* result, ULONG n, ULONG m);
    // Division by 0 gives all ones.
    static CQWord* Divide(CQWord* result, const CQWord* a, const CQWord* b);
    static CQWord* DivideULong(CQWord* result, const CQWord* a, ULONG n);

    // The number of the highest set bit, -1 for 0.
    static int HighBit(const CQWord* a);
    static int HighBitULong(ULONG n);

    // Both take the value as signed. FromDouble rounds to the nearest integer.
    static double* ToDouble(double* result, const CQWord* a);
    static CQWord* FromDouble(CQWord* result, double value);

    // Decimal, right-justified to the width, with the separator (unless 0) between groups of three digits.
    static ULONG Format(std::span<char> buffer, ULONG width, char separator, const CQWord* value);
    std::string Text(ULONG width = 0, char separator = 0) const;

    // Reads at most 20 digits of a base from 2 to 36, skipping separators. `end` may be null.
    static CQWord* Parse(CQWord* result, const char* text, const char** end, ULONG base, char separator);

    // For a value that must fit 32 bits and does not: prints the line number and raises XCPT_RY_FATAL.
    [[noreturn]] static void TruncationError(ULONG line, ULONG high, ULONG low);
};
