// An entry field with arrows that step through a range of numbers (WC_SPINBUTTON). The field is its first child and
// has the same id. Until it has limits, the arrows only notify and the owner writes the text.
#pragma once

#include "platform/kernel/types.h"

inline constexpr ULONG SPBS_ALLCHARACTERS = 0;
inline constexpr ULONG SPBS_NUMERICONLY = 0x0001;
inline constexpr ULONG SPBS_JUSTCENTER = 0x000C;
inline constexpr ULONG SPBS_SERVANT = 0; // has no arrows: those of its master spin it while it has the focus
inline constexpr ULONG SPBS_MASTER = 0x0010;

// mp1: buffer, or LONG* with a size of 0; mp2: MPFROM2SHORT(buffer size, SPBQ_); gives whether the value is in range.
inline constexpr ULONG SPBM_QUERYVALUE = 0x0205;
inline constexpr ULONG SPBM_SETLIMITS = 0x0207;       // mp1: upper; mp2: lower
inline constexpr ULONG SPBM_SETCURRENTVALUE = 0x0208; // shows any value; gives whether it is in range
inline constexpr ULONG SPBM_SETMASTER = 0x0209;       // mp1: the master's window

inline constexpr USHORT SPBQ_UPDATEIFVALID = 0;
inline constexpr USHORT SPBQ_ALWAYSUPDATE = 1; // a text out of range gives way to the last valid value
inline constexpr USHORT SPBQ_DONOTUPDATE = 3;

// mp2 of each notification is the spin button's window.
inline constexpr USHORT SPBN_UPARROW = 0x020A;
inline constexpr USHORT SPBN_DOWNARROW = 0x020B;
inline constexpr USHORT SPBN_ENDSPIN = 0x020C;
inline constexpr USHORT SPBN_CHANGE = 0x020D;
inline constexpr USHORT SPBN_SETFOCUS = 0x020E;
inline constexpr USHORT SPBN_KILLFOCUS = 0x020F;

// Optional control data. Equal limits are no limits.
struct SPBCDATA {
    ULONG cbSize = sizeof(SPBCDATA);
    ULONG ulTextLimit = 0;
    LONG lLowerLimit = 0;
    LONG lUpperLimit = 0;
};
