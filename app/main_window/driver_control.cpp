// Loading, starting and stopping the driver, and closing the main window.

#include "app/main_window/main_window.h"

#include "app/driver/commands.h"
#include "app/driver/driver_binding.h"
#include "app/trace/trace_window.h"
#include "base/text/string.h"
#include "base/time/ticks.h"
#include "base/trap/trap_frame.h"

#include <cstdio>

namespace {

constexpr ULONG kOldestUsableVersion = 300;
constexpr ULONG kStartStopStack = 64 * 1024;
constexpr ULONG kMillisecondsPerSecond = 1000;
constexpr ULONG kStopSeconds = 60;
constexpr ULONG kHangUpTimeout = 10000;
constexpr ULONG kHangUpCheckInterval = 50;

// Not members: a thread that is stuck in the driver may come back when the main window is gone.
RyThreadId startStopThread = 0;
std::atomic<bool> lineInUse = false;

void HearDriver(void* mainWindow, const char* text, ULONG flags)
{
    static_cast<CMain*>(mainWindow)->IsdnMsg(text, flags);
}

// On the start thread, once the driver has answered: false when the window has given up on it meanwhile.
bool MayReport(std::atomic<CMain::StartReport>& report)
{
    auto awaited = CMain::StartReport::Awaited;
    return report.compare_exchange_strong(awaited, CMain::StartReport::Coming);
}

// On the window thread: false when the start thread is bringing its report already.
bool GiveUpReport(std::atomic<CMain::StartReport>& report)
{
    auto awaited = CMain::StartReport::Awaited;
    return report.compare_exchange_strong(awaited, CMain::StartReport::GivenUp);
}

void HangUpEverything()
{
    DrvCommand(command::kDisconnectAll, command::kEveryChannel);
    for (ULONG start = RyGetUlongTime(); lineInUse && RyGetTime(start) < kHangUpTimeout;)
        DosSleep(kHangUpCheckInterval);
}

} // namespace

ULONG CMain::SendToDriver(const char* command, const char* argument) const
{
    // A driver may hold its own lock all through its start, and the window must not wait for it.
    return m_closing || IsDriverStarting() ? kDriverNotBound : DrvCommand(command, argument);
}

void CMain::SetDriverTraceMode(TraceFileMode mode)
{
    if (std::exchange(m_driver.traceMode, mode) == mode)
        return;
    if (mode == TraceFileMode::Off)
        SendToDriver(command::kTraceOff, "");
    else
        SendToDriver(
            mode == TraceFileMode::Write ? command::kTraceWrite : command::kTraceAppend, m_driver.traceFile.c_str());
}

void CMain::LoadDriver()
{
    if (DrvLoad(m_driver.library.c_str())) {
        ULONG version = DrvCommand(command::kVersion);
        m_driver.version.text = RyFormat("Version %u.%02u", version / 100, version % 100);
        m_driver.state = DriverState::Loaded;
    } else {
        m_driver.version.text = "not loaded";
        SetSubTitle("driver not loaded");
    }

    if (m_driver.state == DriverState::Loaded && !m_commandLine.skipDriverStart) {
        m_driver.startReport = std::make_shared<std::atomic<StartReport>>(StartReport::Awaited);
        if (RyCreateThread(&startStopThread, &CMain::InitThread, kStartStopStack, this, true, m_driver.startReport))
            m_driver.state = DriverState::Starting;
    } else if (LogoDisplayTime() != 0 && !m_settings.neverShowLogo) {
        m_mailbox.Post([this] { About(kAboutAsStartLogo); });
    }
}

// On the start/stop thread.
void CMain::InitThread(bool start, const SharedStartReport& report)
{
    CRyTrapFrame frame("CMain::InitThread");
    if (start) {
        StartDriver(*report);
        return;
    }
    bool started = m_driver.state == DriverState::Started;
    bool skipDeInit = m_commandLine.skipDeInit;
    // Here rather than on the window thread, which calls nothing in a driver whose start has not come back.
    DrvCommand(command::kAutodial, "0");
    if (started)
        HangUpEverything();
    if (!skipDeInit)
        DrvDeInit();
    DrvUnload();
}

// On the start/stop thread.
void CMain::StartDriver(std::atomic<StartReport>& report)
{
    CRyMsgQueue queue(AnchorBlock());
    if (ULONG version = DrvCommand(command::kVersion); version < kOldestUsableVersion) {
        std::fprintf(stderr, "ILLEGAL VERSION OF DLL (0x%0X)\n", version);
        if (!MayReport(report))
            return;
        m_mailbox.Call([this] {
            m_driver.state = DriverState::Loaded;
            SetSubTitle("driver too old");
        });
        return;
    }

    DrvInit(m_driver.configPath, HearDriver, this);
    ULONG traceMode = std::min(DrvCommand(command::kTraceMode), static_cast<ULONG>(TraceFileMode::Append));
    std::string traceFile = DrvQueryText(command::kTraceFileName);
    ULONG channels = DrvCommand(command::kChannels);
    // Up to here nothing of the window is touched, as it may be gone by now.
    if (!MayReport(report))
        return;
    m_mailbox.Call([&] {
        m_driver.state = DriverState::Started;
        m_driver.traceMode = static_cast<TraceFileMode>(traceMode);
        m_driver.traceFile = traceFile;
        RefreshChannels(channels);
    });
}

void CMain::RefreshChannels(ULONG count)
{
    CRyTrapFrame frame("CMain::RefreshChannels");
    m_model.MakeChannels(count);
    InsertChannels();
    ApplyRecords(std::exchange(m_driver.heldRecords, {}));
}

void CMain::NoteLineActivity() const
{
    lineInUse = m_model.OpenCount() != 0 || m_model.ConnectingCount() != 0;
}

ULONG CMain::PreClose(ULONG reason)
{
    CRyTrapFrame frame("CMain::PreClose");
    if (m_closing)
        return 0;
    if (!UserAgreesToClose(reason))
        return 1;

    m_closing = true;
    SetSubTitle("closing");
    DisableClosing();
    Refresh();

    m_replay.abandon = true;
    WaitFor(m_replay.thread);
    if (m_driver.state != DriverState::Unloaded)
        StopDriver();

    // What is still in the pipe belongs to the last save, which comes when the frame is destroyed.
    m_pipe.Close();
    WaitFor(m_statusThread);
    if (m_trace)
        DestroyWindow(m_trace->Frame());
    return 0;
}

bool CMain::UserAgreesToClose(ULONG reason)
{
    if (m_model.OpenCount() == 0 || reason != 0 || m_settings.noShutdownQuestion)
        return true;
    const char* question = "There are active channels\n Really quit?";
    return WinMessageBox(HWND_DESKTOP, Window(), question, "MORVEX - Question", 0, kQuestionStyle) == MBID_YES;
}

void CMain::StopDriver()
{
    if (startStopThread != 0) {
        Write(PIPE_TRACE, 0, "wait for Init");
        // A driver that has not come back from its start has not started, and DeInit would meet it half way. One that
        // is just reporting is waited for, as the report comes through this thread's messages.
        if (!AwaitStartStopThread([&] { return !m_driver.startReport || GiveUpReport(*m_driver.startReport); }))
            return;
    }
    RyCreateThread(&startStopThread, &CMain::InitThread, kStartStopStack, this, false, SharedStartReport());
    AwaitStartStopThread([] { return true; });
}

bool CMain::AwaitStartStopThread(const std::function<bool()>& mayGiveUp)
{
    TID thread = startStopThread;
    ULONG start = RyGetUlongTime();
    ULONG announced = 0;
    auto countDown = [&] {
        ULONG elapsed = std::min(RyGetTime(start) / kMillisecondsPerSecond, kStopSeconds);
        if (std::exchange(announced, elapsed) != elapsed)
            Write(PIPE_TRACE, 0, RyFormat("time to kill = %u", kStopSeconds - elapsed).c_str());
    };
    if (WaitFor(startStopThread, kStopSeconds * kMillisecondsPerSecond, countDown))
        return true;
    if (!mayGiveUp()) {
        WaitFor(startStopThread);
        return true;
    }
    // Inside the driver the kill cannot take effect; it does when the thread comes back to us, if ever.
    RyKillThread(AnchorBlock(), thread, 0);
    return false;
}
