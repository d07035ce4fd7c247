// The debug layout's replay of recorded status lines.

#include "app/main_window/main_window.h"

#include "base/trap/trap_frame.h"
#include "resources/main_window_ids.h"

#include <cstdio>
#include <fstream>

namespace {

// Feeds the lines of a recorded file to ParseStatusLine on a thread of its own, as if the driver
// had sent them. The window's side steers the thread through two flags: hurry drops the pauses,
// abandon also drops the remaining lines.
constexpr const char* kReplayFile = "debug.data";
constexpr ULONG kReplayStack = 32 * 1024;
constexpr int kPausesPerLine = 10;
constexpr ULONG kPause = 100;

} // namespace

void CMain::StartReplay()
{
    if (m_replay.thread == 0 && !m_closing) {
        // Cleared before the thread exists, or a new replay would inherit the hurry of the last
        // stop.
        m_replay.hurry = false;
        EnableReplayButtons(RyCreateThread(&m_replay.thread, &CMain::DebugReplayThread, kReplayStack, this) != 0);
    }
}

// The remaining lines are not skipped, only their pauses.
void CMain::StopReplay()
{
    m_replay.hurry = true;
    WaitFor(m_replay.thread);
    EnableReplayButtons(false);
}

void CMain::EnableReplayButtons(bool running) const
{
    WinEnableControl(Window(), ids::kReplayStartButton, !running);
    WinEnableControl(Window(), ids::kReplayStopButton, running);
}

// On the replay thread.
void CMain::DebugReplayThread()
{
    CRyTrapFrame frame("CMain::DebugReplayThread");
    std::ifstream file(kReplayFile);
    if (!file) {
        std::printf("debug.data nicht gefunden\n");
        return;
    }
    for (std::string line; !m_replay.abandon && std::getline(file, line);) {
        ParseStatusLine(line.c_str());
        // Ten sleeps of 100 ms make one second per line, yet a changed flag is noticed within
        // about a tenth of it.
        for (int pause = 0; pause < kPausesPerLine && !m_replay.hurry && !m_replay.abandon; ++pause)
            DosSleep(kPause);
    }
    m_mailbox.Post([this] { EnableReplayButtons(false); });
}
