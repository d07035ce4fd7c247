/*
 * Answers questions about processes, drives and the processor through system calls and, for the
 * speed, by timing an empty loop. The module name comes from a system state query that is repeated
 * into a growing buffer. Removability and drive type share one helper for disk control requests.
 */
#include "base/system/queries.h"

#include "base/containers/mem.h"
#include "base/text/text_functions.h"
#include "base/time/ticks.h"
#include "base/trap/trap_frame.h"

#include <cstring>

namespace {

// Room for the answer about one process. Only whether the process exists is used, so an answer that does not fit
// does no harm.
constexpr std::size_t kProcessAnswerSize = 160;

struct SpeedStep {
    ULONG loops;
    ULONG reference;
};

constexpr SpeedStep kSpeedSteps[] = {{20000, 1400}, {40000, 2800}, {80000, 5800}, {160000, 11500}, {320000, 22500},
    {640000, 7900}, {960000, 11200}, {1280000, 15600}};

// The process record holds only a module handle, so the name is looked up in the module list. Null
// when there is no process record or no module matches.
const char* ExecutableName(const QSPTRREC& state)
{
    for (const QSLREC* module = state.pLibRec; module && state.pProcRec; module = module->pNextRec) {
        if (module->hmte == state.pProcRec->hMte)
            return module->pName;
    }
    return nullptr;
}

template <typename Answer>
APIRET AskDrive(ULONG drive, ULONG function, Answer* answer)
{
    if (drive > 'Z' - 'A')
        return ERROR_INVALID_DRIVE;
    DISKREQUEST request{0, static_cast<BYTE>(drive)};
    ULONG requestSize = sizeof request;
    ULONG answerSize = sizeof *answer;
    return DosDevIOCtl(
        NULLHANDLE, IOCTL_DISK, function, &request, requestSize, &requestSize, answer, answerSize, &answerSize);
}

ULONG TimeEmptyLoop(ULONG loops)
{
    // Giving up the rest of the time slice first lets the loop start on a fresh one. The volatile
    // counter keeps the compiler from removing the loop.
    DosSleep(0);
    ULONG start = RyGetUlongTime();
    for (volatile ULONG round = 0; round < loops;)
        round = round + 1;
    return RyGetTime(start);
}

} // namespace

APIRET RyQueryModuleName(PID process, std::span<char> output)
{
    constexpr ULONG kBufferStep = 20480;
    CRyTrapFrame frame("RyQueryModuleName");
    RyCopyString(output, "");
    if (process == 0)
        return ERROR_INVALID_PROCID;

    CMem buffer;
    APIRET result = ERROR_BUFFER_OVERFLOW;
    while (result == ERROR_BUFFER_OVERFLOW) {
        // The size needed is not known beforehand, so each overflow adds 20480 bytes and asks
        // again with the new buffer and length. Any other result ends the loop.
        buffer.AddSize(kBufferStep);
        result = RyQuerySysState(QS_PROCESS | QS_SEMAPHORE | QS_MTE, process, buffer.Data(), buffer.Length());
    }
    if (result != NO_ERROR)
        return result;

    const char* name = ExecutableName(*reinterpret_cast<const QSPTRREC*>(buffer.Data()));
    if (!name)
        return ERROR_MOD_NOT_FOUND;
    // A name as long as the output leaves no room for its NUL, and RyCopyString would cut it
    // silently.
    if (std::strlen(name) >= output.size())
        return ERROR_BUFFER_OVERFLOW;
    RyCopyString(output, name);
    return NO_ERROR;
}

APIRET RyQuerySysState(ULONG entities, PID process, void* buffer, ULONG size)
{
    return DosQuerySysState(entities, 0, process, 0, buffer, size);
}

bool RyIsProcessValid(PID process)
{
    alignas(QSPTRREC) BYTE buffer[kProcessAnswerSize];
    return RyQuerySysState(QS_PROCESS, process, buffer, sizeof buffer) != ERROR_INVALID_PROCID;
}

bool RyIsDriveRemovable(ULONG drive)
{
    BYTE isFixed = true;
    return AskDrive(drive, DSK_BLOCKREMOVABLE, &isFixed) == NO_ERROR && !isFixed;
}

std::uint64_t RyQueryDriveFree(ULONG drive)
{
    FSALLOCATE allocation{};
    // This call counts drives from 1 for A:, as 0 means the current drive.
    if (DosQueryFSInfo(drive + 1, FSIL_ALLOC, &allocation, sizeof allocation) != NO_ERROR)
        return 0;
    // Widening the first factor makes the whole product 64 bits wide: 1048576 units of 8 sectors
    // of 512 bytes are 4294967296, one more than a ULONG holds.
    return std::uint64_t{allocation.cUnitAvail} * allocation.cSectorUnit * allocation.cbSector;
}

ULONG RyQueryDriveType(ULONG drive)
{
    BIOSPARAMETERBLOCK parameters{};
    APIRET result = AskDrive(drive, DSK_GETDEVICEPARAMS, &parameters);
    return MAKEULONG(parameters.bDeviceType, static_cast<USHORT>(result));
}

ULONG RyQueryCpuSpeed()
{
    constexpr ULONG kRuns = 10;
    constexpr ULONG kPauseBeforeRun = 30;
    constexpr ULONG kShortestMeasurable = 40;
    CRyTrapFrame frame("RyQueryCpuSpeed");

    const SpeedStep* step = kSpeedSteps;
    ULONG total = 0;
    for (ULONG run = 0; run < kRuns; ++run) {
        DosSleep(kPauseBeforeRun);
        ULONG elapsed = 0;
        while ((elapsed = TimeEmptyLoop(step->loops)) < kShortestMeasurable) {
            // Too short a time moves on to the next longer loop, which then also serves the
            // remaining runs.
            if (++step == std::end(kSpeedSteps))
                return 0;
        }
        // Each run adds at least 40, so the divisor below is at least 400 / 11 = 36 and never 0.
        // Ten runs of 44 on the first step give 440 / 11 = 40 and 1400 / 40 = 35.
        total += elapsed;
    }
    // The reference values are calibrated to this divisor.
    return step->reference / (total / (kRuns + 1));
}
