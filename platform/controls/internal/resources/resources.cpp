/*
 * Loads strings and accelerator tables from registered resources; an empty resource counts as one
 * that was not found and sets the same error.
 */
#include "platform/controls/resources.h"

#include "platform/controls/internal/windows.h"
#include "platform/kernel/resource.h"

LONG WinLoadString(HAB, HMODULE module, ULONG id, LONG size, char* buffer)
{
    platform::ByteView text = platform::FindResource(module, RT_STRING, id);
    if (text.empty())
        platform::SetLastError(PMERR_RESOURCE_NOT_FOUND);
    return platform::CopyToBuffer(platform::AsText(text), size, buffer);
}

HACCEL WinLoadAccelTable(HAB hab, HMODULE module, ULONG id)
{
    platform::ByteReader reader(platform::FindResource(module, RT_ACCELTABLE, id));
    ACCELTABLE table;
    // Braces evaluate the three reads from left to right, which matches the stored order. A
    // remainder shorter than one entry is ignored.
    while (reader.Remaining() >= sizeof(ACCEL))
        table.aaccel.push_back({reader.Read<USHORT>(), reader.Read<USHORT>(), reader.Read<USHORT>()});
    if (table.aaccel.empty()) {
        platform::SetLastError(PMERR_RESOURCE_NOT_FOUND);
        return NULLHANDLE;
    }
    return WinCreateAccelTable(hab, &table);
}
