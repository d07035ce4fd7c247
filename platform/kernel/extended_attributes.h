// Extended attributes, kept as the file's "user." attributes. They are read and written with the file and path
// information calls of files.h, through the lists below. Entries start at multiples of four bytes.
#pragma once

#include "platform/kernel/files.h"
#include "platform/kernel/types.h"

inline constexpr USHORT EAT_BINARY = 0xFFFE;
inline constexpr USHORT EAT_ASCII = 0xFFFD;
inline constexpr USHORT EAT_BITMAP = 0xFFFB;
inline constexpr USHORT EAT_METAFILE = 0xFFFA;
inline constexpr USHORT EAT_ICON = 0xFFF9;
inline constexpr USHORT EAT_EA = 0xFFEE;
inline constexpr USHORT EAT_MVMT = 0xFFDF;
inline constexpr USHORT EAT_MVST = 0xFFDE;
inline constexpr USHORT EAT_ASN1 = 0xFFDD;

// The value follows the name's NUL. An empty value deletes the attribute, and is the answer for a missing one.
struct FEA2 {
    ULONG oNextEntryOffset; // from this entry; 0 for the last
    BYTE fEA;
    BYTE cbName; // without the NUL
    USHORT cbValue;
    char szName[1];
};

struct FEA2LIST {
    ULONG cbList; // the whole list; before a query, the room that there is
    FEA2 list[1];
};

struct GEA2 {
    ULONG oNextEntryOffset;
    BYTE cbName;
    char szName[1];
};

struct GEA2LIST {
    ULONG cbList;
    GEA2 list[1];
};

struct EAOP2 {
    GEA2LIST* fpGEA2List; // the names to query
    FEA2LIST* fpFEA2List; // the attributes to set, or room for the answer
    ULONG oError;
};

// An FEA2 whose value is left out.
using DENA2 = FEA2;

inline constexpr ULONG ENUMEA_REFTYPE_FHANDLE = 0; // `file` points to an HFILE
inline constexpr ULONG ENUMEA_REFTYPE_PATH = 1;    // `file` is a path
inline constexpr ULONG ENUMEA_LEVEL_NO_VALUE = 1;

// Lists up to *count DENA2 entries in the order of their names, from the ordinal `first` on, which counts from 1.
APIRET DosEnumAttribute(
    ULONG referenceType, const void* file, ULONG first, void* buffer, ULONG size, ULONG* count, ULONG level);
