// The window system's hot path, to be judged against MallocFree.

#include "platform/display/memory_display.h"
#include "platform/window/win.h"

#include <benchmark/benchmark.h>

static void SendMessage(benchmark::State& state)
{
    platform::InstallDisplay(std::make_shared<platform::MemoryDisplay>());
    HAB anchor = WinInitialize(0);
    HMQ queue = WinCreateMsgQueue(anchor, 0);
    WinRegisterClass(
        anchor, "Echo", [](HWND, ULONG, MPARAM mp1, MPARAM) { return mp1; }, 0, 0);
    HWND window = WinCreateWindow(HWND_OBJECT, "Echo", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);

    // The program always runs with a hook, which makes every send take the longer way.
    WinSetHook(
        anchor, HMQ_CURRENT, HK_SENDMSG, [](HAB, SMHSTRUCT*, bool) {}, NULLHANDLE);
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(WinSendMsg(window, WM_USER, 1, 0));

    WinDestroyMsgQueue(queue);
    WinTerminate(anchor);
}
BENCHMARK(SendMessage);
