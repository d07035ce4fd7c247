// The scalar types of the platform layer. Counts, flags and handles are 32 bits; whatever may carry a pointer is
// pointer-sized.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using UCHAR = std::uint8_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;

// A user word: a number or a pointer.
using UWORD = std::uintptr_t;

// A truth value inside a record whose layout is fixed. Functions take and return bool.
using BOOL = ULONG;

// A return code: 0 or one of errors.h. Also one of the two types that are thrown.
using APIRET = ULONG;

// Handles index checked tables, so a stale or invented one gives an error.
using LHANDLE = ULONG;
using HMODULE = LHANDLE;
using PID = ULONG;
using TID = ULONG;
inline constexpr LHANDLE NULLHANDLE = 0;

constexpr USHORT LOUSHORT(ULONG value)
{
    return static_cast<USHORT>(value);
}
constexpr USHORT HIUSHORT(ULONG value)
{
    return static_cast<USHORT>(value >> 16);
}
constexpr ULONG MAKEULONG(USHORT low, USHORT high)
{
    return low | static_cast<ULONG>(high) << 16;
}
