#include "app/entry/single_instance.h"

#include "app/driver/driver_binding.h"
#include "base/files/paths.h"
#include "base/system/queries.h"
#include "platform/controls/controls.h"
#include "platform/kernel/dos.h"
#include "platform/window/win.h"

#include <span>
#include <vector>

namespace {

bool IsOtherInstance(PID process)
{
    PIB* self = nullptr;
    TIB* thread = nullptr;
    DosGetInfoBlocks(&thread, &self);
    char name[kLongestPath];
    return process != self->pib_ulpid && RyQueryModuleName(process, name) == NO_ERROR
        && std::string_view(name).find("TARVOLIN.EXE") != std::string_view::npos;
}

bool ActivateOtherInstances(HAB anchorBlock)
{
    // A block has room for one entry, so there is room for all.
    std::vector<SWBLOCK> storage(WinQuerySwitchList(anchorBlock, nullptr, 0) + 1);
    WinQuerySwitchList(anchorBlock, storage.data(), static_cast<ULONG>(storage.size() * sizeof(SWBLOCK)));

    bool found = false;
    for (const SWENTRY& entry : std::span(storage[0].aswentry, storage[0].cswentry)) {
        if (!IsOtherInstance(entry.swctl.idProcess))
            continue;
        WinSetWindowPos(entry.swctl.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE | SWP_ACTIVATE | SWP_ZORDER);
        found = true;
    }
    return found;
}

} // namespace

bool MayStart(HAB anchorBlock, const SSettingsRec& settings, const std::string& driverLibrary)
{
    if (!settings.warnIfRunning || DrvFindModule(driverLibrary) == NULLHANDLE)
        return true;
    if (settings.jumpToRunning && ActivateOtherInstances(anchorBlock))
        return false;
    return WinMessageBox(HWND_DESKTOP, NULLHANDLE,
               "MORVEX or TARVOLIN already running.\nDo You will although start TARVOLIN?", "MORVEX - Question", 0,
               MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_MOVEABLE)
        == MBID_YES;
}
