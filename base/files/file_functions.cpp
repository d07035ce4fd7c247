#include "base/files/file_functions.h"

#include <utility>

APIRET RyFileOpen(HFILE* file, const char* name, ULONG attributes, ULONG openFlags, ULONG openMode)
{
    constexpr LONG kMoreHandles = 16;
    ULONG action = 0;
    APIRET result = DosOpen(name, file, &action, 0, attributes, openFlags, openMode);
    if (ULONG limit = 0; result == ERROR_TOO_MANY_OPEN_FILES) {
        DosSetRelMaxFH(&kMoreHandles, &limit);
        result = DosOpen(name, file, &action, 0, attributes, openFlags, openMode);
    }
    if (result != NO_ERROR)
        *file = NULLHANDLE;
    return result;
}

APIRET RyFileClose(HFILE* file)
{
    return *file ? DosClose(std::exchange(*file, NULLHANDLE)) : NO_ERROR;
}

APIRET RyFileSeek(HFILE file, ULONG offset)
{
    ULONG position = 0;
    return DosSetFilePtr(file, static_cast<LONG>(offset), FILE_BEGIN, &position);
}

APIRET RyFileRead(HFILE file, void* buffer, ULONG size, ULONG* bytesRead)
{
    return DosRead(file, buffer, size, bytesRead);
}

APIRET RyFileReadAt(HFILE file, ULONG offset, void* buffer, ULONG size, ULONG* bytesRead)
{
    *bytesRead = 0;
    APIRET error = RyFileSeek(file, offset);
    return error ? error : RyFileRead(file, buffer, size, bytesRead);
}

ULONG RyFileReadAtCount(HFILE file, ULONG offset, void* buffer, ULONG size)
{
    ULONG bytesRead = 0;
    return RyFileReadAt(file, offset, buffer, size, &bytesRead) == NO_ERROR ? bytesRead : 0;
}

BYTE RyReadByte(HFILE file)
{
    BYTE byte = 0;
    ULONG bytesRead = 0;
    return RyFileRead(file, &byte, sizeof byte, &bytesRead) == NO_ERROR ? byte : 0;
}

APIRET RyFileWrite(HFILE file, const void* data, ULONG size)
{
    ULONG written = 0;
    if (APIRET error = DosWrite(file, data, size, &written))
        return error;
    return written == size ? NO_ERROR : ERROR_WRITE_FAULT;
}

APIRET RyFileSize(HFILE file, ULONG* size)
{
    FILESTATUS3 status{};
    APIRET result = DosQueryFileInfo(file, FIL_STANDARD, &status, sizeof status);
    *size = status.cbFile;
    return result;
}

APIRET RyFileSetSize(HFILE file, ULONG size)
{
    return DosSetFileSize(file, size);
}
