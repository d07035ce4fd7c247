// An entry field with a list that drops down (WC_COMBOBOX). It also answers the EM_ and LM_ messages of its parts.
//
// A new box keeps its top and shrinks to the height of its field plus 5 pixels. Made higher later, it neither draws
// in the rest nor takes the mouse there. The list is a pop-up that sizes itself to its items.
#pragma once

#include "platform/kernel/types.h"

inline constexpr ULONG CBS_DROPDOWN = 0x0002;
inline constexpr ULONG CBS_DROPDOWNLIST = 0x0004; // the text can only be chosen, not typed

// Window ids of the parts.
inline constexpr USHORT CBID_LIST = 0x029A;
inline constexpr USHORT CBID_EDIT = 0x029B;

inline constexpr ULONG CBM_SHOWLIST = 0x0170; // mp1: whether shown; the box sends it to itself for every change
inline constexpr ULONG CBM_ISLISTSHOWING = 0x0172;

inline constexpr USHORT CBN_EFCHANGE = 1; // the text changed, also by the choice of an item
inline constexpr USHORT CBN_LBSELECT = 4;
inline constexpr USHORT CBN_SHOWLIST = 6;
inline constexpr USHORT CBN_ENTER = 7; // an item was taken from the open list
