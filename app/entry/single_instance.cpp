#include "app/entry/single_instance.h"

#include "app/driver/driver_binding.h"
#include "base/files/paths.h"
#include "base/system/queries.h"
#include "platform/controls/controls.h"
#include "platform/kernel/dos.h"
#include "platform/window/win.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

namespace {

PID OwnProcess()
{
    PIB* self = nullptr;
    TIB* thread = nullptr;
    DosGetInfoBlocks(&thread, &self);
    return self->pib_ulpid;
}

// The window list holds the windows of this user's programs on this display, and of no others.
std::vector<SWENTRY> OtherProcessesWindows(HAB anchorBlock)
{
    // A block has room for one entry, so there is room for all.
    std::vector<SWBLOCK> storage(WinQuerySwitchList(anchorBlock, nullptr, 0) + 1);
    WinQuerySwitchList(anchorBlock, storage.data(), static_cast<ULONG>(storage.size() * sizeof(SWBLOCK)));

    std::vector<SWENTRY> entries;
    const PID self = OwnProcess();
    for (const SWENTRY& entry : std::span(storage[0].aswentry, storage[0].cswentry)) {
        if (entry.swctl.idProcess != self)
            entries.push_back(entry);
    }
    return entries;
}

// The driver's module anywhere else on the machine may belong to another user, or to a copy on another display, and
// neither is an instance that this one would disturb.
bool IsDriverInUseHere(HAB anchorBlock, const std::string& driverLibrary)
{
    std::set<PID> processes;
    for (const SWENTRY& entry : OtherProcessesWindows(anchorBlock))
        processes.insert(entry.swctl.idProcess);
    return std::any_of(processes.begin(), processes.end(),
        [&](PID process) { return DrvFindModule(driverLibrary, process) != NULLHANDLE; });
}

bool IsTarvolin(PID process)
{
    char name[kLongestPath];
    return RyQueryModuleName(process, name) == NO_ERROR
        && std::string_view(name).find("TARVOLIN.EXE") != std::string_view::npos;
}

bool ActivateOtherInstances(HAB anchorBlock)
{
    bool found = false;
    for (const SWENTRY& entry : OtherProcessesWindows(anchorBlock)) {
        if (!IsTarvolin(entry.swctl.idProcess))
            continue;
        WinSetWindowPos(entry.swctl.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE | SWP_ACTIVATE | SWP_ZORDER);
        found = true;
    }
    return found;
}

} // namespace

bool MayStart(HAB anchorBlock, const SSettingsRec& settings, const std::string& driverLibrary)
{
    if (!settings.warnIfRunning || !IsDriverInUseHere(anchorBlock, driverLibrary))
        return true;
    if (settings.jumpToRunning && ActivateOtherInstances(anchorBlock))
        return false;
    return WinMessageBox(HWND_DESKTOP, NULLHANDLE,
               "MORVEX or TARVOLIN already running.\nDo You will although start TARVOLIN?", "MORVEX - Question", 0,
               MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_MOVEABLE)
        == MBID_YES;
}
