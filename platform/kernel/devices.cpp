#include "platform/kernel/devices.h"

#include "platform/kernel/code_page.h"
#include "platform/kernel/host_path.h"
#include "platform/kernel/internal/proc_files.h"
#include "platform/kernel/internal/results.h"

#include <atomic>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

using namespace platform;

namespace {

constexpr USHORT kSectorSize = 512;
constexpr ULONG kLowestTone = 37;
constexpr ULONG kHighestTone = 32767;

std::atomic<BeepHandler> beepHandler;

// The flag belongs to the disk, which for a partition is the directory above.
bool IsRootRemovable()
{
    struct stat root { };
    if (stat("/", &root) != 0)
        return false;
    std::string device =
        "/sys/dev/block/" + std::to_string(major(root.st_dev)) + ':' + std::to_string(minor(root.st_dev));
    auto isSet = [](const std::string& flag) { return LineReader(flag.c_str()).Next() == "1"; };
    return isSet(device + "/removable") || isSet(device + "/../removable");
}

bool IsControl(char character)
{
    constexpr char32_t kDelete = 0x7F;
    return ToUnicode(character) < U' ' || ToUnicode(character) == kDelete;
}

} // namespace

APIRET DosQueryFSInfo(ULONG drive, ULONG level, void* info, ULONG infoSize)
{
    if (drive != 0 && drive != kRootDrive)
        return ERROR_INVALID_DRIVE;
    if (level != FSIL_ALLOC)
        return ERROR_INVALID_LEVEL;
    struct statvfs root { };
    if (statvfs("/", &root) != 0)
        return LastHostError();
    FSALLOCATE space{.cSectorUnit = Saturated(root.f_frsize / kSectorSize),
        .cUnit = Saturated(root.f_blocks),
        .cUnitAvail = Saturated(root.f_bavail),
        .cbSector = kSectorSize};
    return StoreRecord(space, info, infoSize);
}

APIRET DosDevIOCtl(HFILE, ULONG category, ULONG function, const void* parameters, ULONG parameterSize, ULONG*,
    void* data, ULONG dataSize, ULONG* dataLength)
{
    if (category != IOCTL_DISK || (function != DSK_BLOCKREMOVABLE && function != DSK_GETDEVICEPARAMS))
        return ERROR_INVALID_FUNCTION;
    if (parameterSize < sizeof(DISKREQUEST))
        return ERROR_INVALID_PARAMETER;
    if (static_cast<const DISKREQUEST*>(parameters)->drive != kRootDrive - 1)
        return ERROR_INVALID_DRIVE;

    BYTE isFixed = !IsRootRemovable();
    if (function == DSK_BLOCKREMOVABLE)
        return StoreRecord(isFixed, data, dataSize, dataLength);
    BIOSPARAMETERBLOCK block{.usBytesPerSector = kSectorSize,
        .bDeviceType = isFixed ? DEVTYPE_FIXED : DEVTYPE_UNKNOWN,
        .fsDeviceAttr = isFixed};
    return StoreRecord(block, data, dataSize, dataLength);
}

APIRET DosBeep(ULONG frequency, ULONG milliseconds)
{
    if (frequency < kLowestTone || frequency > kHighestTone)
        return ERROR_INVALID_PARAMETER;
    if (BeepHandler handler = beepHandler)
        handler(frequency, milliseconds);
    return NO_ERROR;
}

BeepHandler platform::SetBeepHandler(BeepHandler handler)
{
    return beepHandler.exchange(handler);
}

APIRET VioWrtCharStr(const char* text, USHORT length, USHORT row, USHORT column, HVIO video)
{
    if (video != 0)
        return ERROR_INVALID_HANDLE;
    std::string shown(text, text + length);
    std::ranges::replace_if(shown, IsControl, '?');
    std::string output = "\x1B[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H' + ToUtf8(shown);
    return DosWrite(HF_STDOUT, output.data(), output.size(), nullptr);
}
