// The information levels of a file, by handle and by path.
#include "platform/kernel/extended_attributes.h"
#include "platform/kernel/files.h"
#include "platform/kernel/internal/file_attributes.h"
#include "platform/kernel/internal/host_name.h"
#include "platform/kernel/internal/open_file.h"
#include "platform/kernel/internal/results.h"

#include <sys/stat.h>

using namespace platform;

namespace {

// What a query or a change works on: the host's status of a file and access to its extended
// attributes. Both ways of naming a file, by handle and by path, lead through a WithSubject
// overload that builds this and passes it to an operation, so the levels are written only once.
// QueryInfo and SetInfo choose the operation by level, and the exported functions merely select
// the kind of reference.
struct Subject {
    struct stat status;
    FileAttributes attributes;
};

template <typename Operation>
APIRET WithSubject(HFILE handle, Operation operation)
{
    // Stays in scope until the operation has returned, since the attributes are built on its
    // descriptor.
    OpenFile file(handle);
    struct stat status { };
    if (!file || fstat(file.Get(), &status) != 0)
        return ERROR_INVALID_HANDLE;
    return operation(Subject{status, FileAttributes(file.Get())});
}

template <typename Operation>
APIRET WithSubject(const char* path, Operation operation)
{
    HostName name(path);
    struct stat status { };
    // stat follows symbolic links, so the information is that of the target.
    if (APIRET error = name.Apply([&status](const char* text) { return stat(text, &status); }))
        return error;
    return operation(Subject{status, FileAttributes(name.Text())});
}

FILESTATUS3 StandardInfo(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return {0, FILE_DIRECTORY};
    // Read-only means that the owner's write bit is clear, whether or not this process could
    // write.
    return {Saturated(status.st_size), status.st_mode & S_IWUSR ? FILE_NORMAL : FILE_READONLY};
}

APIRET QueryFromList(const Subject& subject, const EAOP2* request, ULONG size)
{
    // The size is tested first, so the two pointers are read only from a record that is large
    // enough.
    if (size < sizeof *request || !request->fpGEA2List || !request->fpFEA2List)
        return ERROR_INVALID_PARAMETER;
    return subject.attributes.Query(*request->fpGEA2List, *request->fpFEA2List);
}

template <typename Reference>
APIRET QueryInfo(Reference file, ULONG level, void* info, ULONG infoSize)
{
    // The type of `file` picks the overload: an HFILE goes by descriptor, a string by path.
    return WithSubject(file, [=](const Subject& subject) {
        FILESTATUS3 standard = StandardInfo(subject.status);
        switch (level) {
        case FIL_STANDARD: return StoreRecord(standard, info, infoSize);
        case FIL_QUERYEASIZE:
            return StoreRecord(
                FILESTATUS4{standard.cbFile, standard.attrFile, subject.attributes.ListSize()}, info, infoSize);
        // Here `info` is input as well: it holds the names to query and points to the room for the
        // answer.
        case FIL_QUERYEASFROMLIST: return QueryFromList(subject, static_cast<EAOP2*>(info), infoSize);
        default: return ERROR_INVALID_LEVEL;
        }
    });
}

template <typename Reference>
APIRET SetInfo(Reference file, ULONG level, void* info, ULONG infoSize)
{
    // The level that asks for the size in QueryInfo means setting attributes from a list here.
    // Level and request are checked before the file is touched.
    if (level != FIL_QUERYEASIZE)
        return ERROR_INVALID_LEVEL;
    auto* request = static_cast<EAOP2*>(info);
    if (infoSize < sizeof *request || !request->fpFEA2List)
        return ERROR_INVALID_PARAMETER;
    return WithSubject(
        file, [request](const Subject& subject) { return subject.attributes.Set(*request->fpFEA2List); });
}

} // namespace

APIRET DosQueryFileInfo(HFILE file, ULONG level, void* info, ULONG infoSize)
{
    return QueryInfo(file, level, info, infoSize);
}

APIRET DosQueryPathInfo(const char* path, ULONG level, void* info, ULONG infoSize)
{
    return QueryInfo(path, level, info, infoSize);
}

APIRET DosSetFileInfo(HFILE file, ULONG level, void* info, ULONG infoSize)
{
    return SetInfo(file, level, info, infoSize);
}

APIRET DosSetPathInfo(const char* path, ULONG level, void* info, ULONG infoSize, ULONG)
{
    return SetInfo(path, level, info, infoSize);
}

APIRET DosEnumAttribute(
    ULONG referenceType, const void* file, ULONG first, void* buffer, ULONG size, ULONG* count, ULONG level)
{
    if (level != ENUMEA_LEVEL_NO_VALUE)
        return ERROR_INVALID_LEVEL;
    // Ordinals count from 1, so 0 is refused. The bound on the type leaves just path and handle
    // for the choice below.
    if (!file || first == 0 || referenceType > ENUMEA_REFTYPE_PATH)
        return ERROR_INVALID_PARAMETER;
    // Captures the pointer by value, so `*count` is still the caller's variable.
    auto enumerate = [=](const Subject& subject) {
        return subject.attributes.Enumerate(first, {static_cast<BYTE*>(buffer), size}, *count);
    };
    if (referenceType == ENUMEA_REFTYPE_PATH)
        return WithSubject(static_cast<const char*>(file), enumerate);
    return WithSubject(*static_cast<const HFILE*>(file), enumerate);
}
