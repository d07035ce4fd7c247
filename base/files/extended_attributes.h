// The extended attributes of a file. Each function works on the path, or on the open file when the path is null.
#pragma once

#include "platform/kernel/dos.h"

// An attribute's type and the bytes behind the type word, which RyFreeEA frees.
struct SEAValue {
    USHORT type = 0;
    USHORT length = 0;
    BYTE* data = nullptr;
};

// One item of a value; it points into the value's bytes.
struct SEAItem {
    USHORT type = 0;
    USHORT length = 0;
    const BYTE* data = nullptr;
};

// A length of 0 deletes the attribute.
APIRET RyWriteEA(HFILE file, const char* path, const char* name, USHORT type, const void* data, ULONG length);

// A missing attribute is no error and leaves the value empty.
APIRET RyReadEA(HFILE file, const char* path, const char* name, SEAValue* value);
void RyFreeEA(SEAValue* value);

// The texts have at most 317 characters.
APIRET RySetFileType(HFILE file, const char* path, const char* type);
APIRET RySetLongname(HFILE file, const char* path, const char* name);
APIRET RySetFileIcon(HFILE file, const char* path, const void* icon, ULONG length);

// Copies the first text of ".TYPE", cut to fit. Without one the buffer stays as it is.
APIRET RyQueryFileType(HFILE file, const char* path, char* buffer, ULONG size);

// Finds an item, counting through nested lists. Returns the number of items from the index on.
ULONG RyQueryEAValueSize(const SEAValue* value, ULONG index, SEAItem* item);

// Copies the name of the attribute with this ordinal (from 1) and returns the size of its value, or 0.
ULONG RyGetEAList(HFILE file, const char* path, ULONG ordinal, char* buffer, ULONG size);
