/*
 * Runs the program from its first preparations to its exit code. RunProgram works out the profile
 * and help paths, reads the command line, sets up the window system and hands over to
 * RunMainWindow, which loads the stored data, asks whether a second instance may start, and stays
 * in the message loop until the window ends. A folder path that is too long is reported on stderr,
 * before there is any window to show it in.
 */
#include "app/entry/program.h"

#include "app/entry/single_instance.h"
#include "app/main_window/main_window.h"
#include "base/files/extended_attributes.h"
#include "base/files/paths.h"
#include "base/memory/allocator.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"

#include <cstdio>

namespace {

constexpr const char* kProfileName = "Tarvolin.ini";
constexpr const char* kOldProfileName = "Morvex.ini";
constexpr const char* kHelpName = "Tarvolin.hlp";

constexpr LONG kExtraFileHandles = 64;
constexpr LONG kQueueSize = 50;
constexpr ULONG kExitCannotStart = 1;

// Empty when the path is too long.
std::string BesideProgram(const char* name)
{
    char path[kLongestPath];
    return RyMakeProgramPath(path, name) ? path : "";
}

// An existing new profile wins, and the old one then stays where it is. The long name is set after
// a successful move, as the file would otherwise still carry its former one.
void TakeOverOldProfile(const std::string& profilePath)
{
    std::string oldPath = BesideProgram(kOldProfileName);
    if (RyIfFile(profilePath.c_str()) || !RyIfFile(oldPath.c_str()))
        return;
    if (DosMove(oldPath.c_str(), profilePath.c_str()) == NO_ERROR)
        RySetLongname(NULLHANDLE, profilePath.c_str(), kProfileName);
}

ULONG RunMainWindow(HAB anchorBlock, const SCommandLine& commandLine, const std::string& helpPath)
{
    CRyWinHolder main(new (CRyWin::NewTop(nullptr, anchorBlock, NULLHANDLE, CMain::kProfileApplication, "Main"))
            CMain('"' + helpPath + '"', commandLine));
    main->OpenStore();
    main->LoadSettings();
    main->LoadStatistics();
    // This needs the loaded settings and the driver's name, and comes before CreateMain so that an
    // abandoned start shows no main window. Such a start still counts as success, with exit code
    // 0.
    if (!MayStart(anchorBlock, main->Settings(), main->DriverLibrary()))
        return 0;

    main->CreateMain();
    main->LoadBubbleTable(ids::kBubbleTable);
    RyMsgLoop(main->Frame());
    main->FlushStore();
    return main->ExitCode();
}

} // namespace

void RegisterProgramWindows(HAB anchorBlock)
{
    AddProgramResources();
    RyRegisterLogo(anchorBlock);
    ovListRegister(anchorBlock);
}

ULONG RunProgram(std::span<const char* const> arguments)
{
    ULONG handleLimit = 0;
    DosSetRelMaxFH(&kExtraFileHandles, &handleLimit);

    std::string profilePath = BesideProgram(kProfileName);
    std::string helpPath = BesideProgram(kHelpName);
    if (profilePath.empty() || helpPath.empty()) {
        std::fputs("tarvolin: the path of the program's folder is too long\n", stderr);
        return kExitCannotStart;
    }
    // From here on a failing drive gives an error code instead of a system pop-up, which matters
    // for the file checks that follow.
    DosError(FERR_DISABLEHARDERR);
    TakeOverOldProfile(profilePath);

    SCommandLine commandLine = ParseCommandLine(arguments);
    RySetMemDebug(commandLine.memoryDebug);
    if (commandLine.profilePath.empty())
        commandLine.profilePath = profilePath;

    HAB anchorBlock = WinInitialize(0);
    HMQ queue = WinCreateMsgQueue(anchorBlock, kQueueSize);
    RegisterProgramWindows(anchorBlock);
    // The main window's holder is local to this call, so it is gone before the queue and the
    // anchor block are.
    ULONG exitCode = RunMainWindow(anchorBlock, commandLine, helpPath);
    WinDestroyMsgQueue(queue);
    WinTerminate(anchorBlock);
    RyClearDebugMem();
    return exitCode;
}
