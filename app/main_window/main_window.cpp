/*
 * Builds the window object, starts its status thread and takes both down again. The destructor
 * closes the mailbox and the pipe first, then ends the replay and status threads, and unloads the
 * driver last. The helpers in between find a driver switch, print to the trace and wait for a
 * thread while messages are still served.
 */
#include "app/main_window/main_window.h"

#include "app/driver/commands.h"
#include "app/driver/driver_binding.h"
#include "app/trace/trace_window.h"
#include "resources/main_window_ids.h"

#include <algorithm>

namespace {

constexpr ULONG kStatusThreadStack = 128 * 1024;
constexpr LONG kThreadEndTimeout = 600000;

} // namespace

CMain::CMain(std::string quotedHelpPath, SCommandLine commandLine)
    : m_helpPath(std::move(quotedHelpPath))
    , m_commandLine(std::move(commandLine))
    , m_switches{{
          {command::kAutodial, PIPE_AUTODIAL, ids::kAutodialBox, ids::kAutodialItem},
          {command::kMultilink, PIPE_MULTILINK, ids::kMultilinkBox, ids::kMultilinkItem},
          {command::kDialIn, PIPE_DIALIN, ids::kDialInBox, ids::kDialInItem},
      }}
    , m_mailbox(AnchorBlock())
{
    // The thread gets a pointer to this object, so it starts only here, when every member has been
    // constructed.
    RyCreateThread(&m_statusThread, &CMain::StatusThread, kStatusThreadStack, this);
}

// After an orderly close the threads are gone already.
CMain::~CMain()
{
    platform::SetProfileFailureHandler({});
    m_mailbox.Close();
    m_pipe.Close();
    m_replay.abandon = true;
    for (TID thread : {m_replay.thread.load(), m_statusThread.load()}) {
        if (thread != 0)
            RyKillThreadNoMsg(thread, kThreadEndTimeout);
    }
    DrvUnload();
}

CMain::SDriverSwitch* CMain::FindSwitch(const std::function<bool(const SDriverSwitch&)>& matches)
{
    auto* found = std::find_if(m_switches.begin(), m_switches.end(), matches);
    return found == m_switches.end() ? nullptr : found;
}

void CMain::PrintToTrace(std::string_view text)
{
    if (m_trace)
        m_trace->Print(text);
}

bool CMain::WaitFor(const RyThreadId& thread, LONG timeout, const std::function<void()>& meanwhile)
{
    auto serve = [&] {
        RyWorkMsg(AnchorBlock());
        if (meanwhile)
            meanwhile();
    };
    // The id is read once, so the test and the wait agree even if the variable changes meanwhile.
    // An id of 0 counts as a thread that has ended.
    TID id = thread;
    return id == 0 || RyWaitThread(id, timeout, serve) != ERROR_THREAD_NOT_TERMINATED;
}
