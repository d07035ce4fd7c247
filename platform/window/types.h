// The handles of the window system, and message parameters with their packers.
#pragma once

#include "platform/graphics/geometry.h"
#include "platform/kernel/types.h"

using HAB = LHANDLE;
using HMQ = LHANDLE;
using HWND = LHANDLE;
using HACCEL = LHANDLE;

// Stand-ins for the two roots and for the ends of the z-order. Real windows have handles from 0x80000003 up.
inline constexpr HWND HWND_DESKTOP = 1;
inline constexpr HWND HWND_OBJECT = 2;
inline constexpr HWND HWND_TOP = 3;
inline constexpr HWND HWND_BOTTOM = 4;

inline constexpr HMQ HMQ_CURRENT = 1;

using MPARAM = std::uintptr_t;
using MRESULT = std::uintptr_t;

using PFNWP = MRESULT (*)(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);

inline MPARAM MPFROMP(const void* pointer)
{
    return reinterpret_cast<MPARAM>(pointer);
}
constexpr MPARAM MPFROMLONG(ULONG value)
{
    return value;
}
constexpr MPARAM MPFROMHWND(HWND window)
{
    return window;
}
// Keeps the low 16 bits and leaves the rest zero: -1 becomes 0xFFFF, not a value with all bits
// set.
constexpr MPARAM MPFROMSHORT(LONG value)
{
    return static_cast<USHORT>(value);
}
// Each half is cut to 16 bits first, so the sign bits of a negative low half cannot spill into the
// high one: (-2, 3) gives 0x0003FFFE.
constexpr MPARAM MPFROM2SHORT(LONG low, LONG high)
{
    return MAKEULONG(static_cast<USHORT>(low), static_cast<USHORT>(high));
}
// The third byte goes to bits 16 to 23 and the fourth above it: (0x1234, 0x56, 0x78) gives
// 0x78561234.
constexpr MPARAM MPFROMSH2CH(LONG low, UCHAR third, UCHAR fourth)
{
    return MPFROM2SHORT(low, third | fourth << 8);
}
// Coordinates must fit a signed 16-bit number. An x of 40000 would come back from POINTFROMMP as
// -25536.
constexpr MPARAM MPFROMPOINT(POINTL point)
{
    return MPFROM2SHORT(point.x, point.y);
}

template <typename T>
T* PointerFromMp(MPARAM mp)
{
    return reinterpret_cast<T*>(mp);
}
constexpr LONG LONGFROMMP(MPARAM mp)
{
    return static_cast<LONG>(mp);
}
constexpr HWND HWNDFROMMP(MPARAM mp)
{
    return static_cast<HWND>(mp);
}
// The halves come out unsigned, so a caller expecting a negative number has to cast to SHORT.
constexpr USHORT SHORT1FROMMP(MPARAM mp)
{
    return static_cast<USHORT>(mp);
}
constexpr USHORT SHORT2FROMMP(MPARAM mp)
{
    return static_cast<USHORT>(mp >> 16);
}
constexpr UCHAR CHAR3FROMMP(MPARAM mp)
{
    return static_cast<UCHAR>(mp >> 16);
}
constexpr UCHAR CHAR4FROMMP(MPARAM mp)
{
    return static_cast<UCHAR>(mp >> 24);
}
// Both coordinates are signed.
constexpr POINTL POINTFROMMP(MPARAM mp)
{
    // The casts restore the sign: 0x0003FFFE gives x = -2 and y = 3.
    return {static_cast<SHORT>(SHORT1FROMMP(mp)), static_cast<SHORT>(SHORT2FROMMP(mp))};
}

// Results are packed like parameters.
constexpr MRESULT MRFROMLONG(ULONG value)
{
    return value;
}
// Cut to 16 bits like the parameter, so -1 arrives as 0xFFFF and should be read with SHORT1FROMMR,
// not LONGFROMMR.
constexpr MRESULT MRFROMSHORT(LONG value)
{
    return MPFROMSHORT(value);
}
constexpr MRESULT MRFROM2SHORT(LONG low, LONG high)
{
    return MPFROM2SHORT(low, high);
}
constexpr LONG LONGFROMMR(MRESULT result)
{
    return LONGFROMMP(result);
}
constexpr USHORT SHORT1FROMMR(MRESULT result)
{
    return SHORT1FROMMP(result);
}
constexpr USHORT SHORT2FROMMR(MRESULT result)
{
    return SHORT2FROMMP(result);
}
