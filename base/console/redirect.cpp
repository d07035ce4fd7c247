#include "base/console/redirect.h"

#include "base/console/output_parser.h"
#include "base/files/file_functions.h"
#include "base/thread/thread.h"
#include "platform/kernel/condition.h"
#include "platform/window/win.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

constexpr ULONG kPipeSize = 4096;
constexpr ULONG kStackSize = 16384;
// At the end: how long the remaining output may take, and how long a killed thread.
constexpr LONG kFarewellTimeout = 2000;
constexpr LONG kKillTimeout = 10000;
// How long the rest of a prompt may take to come.
constexpr ULONG kPromptPatience = 2000;

HFILE SaveHandle(HFILE standard)
{
    HFILE copy = HF_NEW;
    return DosDupHandle(standard, &copy) == NO_ERROR ? copy : NULLHANDLE;
}

bool ReplaceHandle(HFILE standard, HFILE replacement)
{
    return DosDupHandle(replacement, &standard) == NO_ERROR;
}

} // namespace

// One stretch of redirection. The drain thread moves what arrives in the pipe into memory, so that a writer never waits
// for Output; the reader thread takes it from there. Both share the session, which so outlives one that is stuck.
class CRedirect::Session : public std::enable_shared_from_this<Session> {
public:
    Session(CRedirect& target, HAB anchorBlock)
        : m_target(target)
        , m_anchorBlock(anchorBlock)
    {
    }

    ~Session() { RyFileClose(&m_readEnd); }

    bool Start()
    {
        m_savedOutput = SaveHandle(HF_STDOUT);
        m_savedError = SaveHandle(HF_STDERR);
        if (!m_savedOutput || !m_savedError || DosCreatePipe(&m_readEnd, &m_writeEnd, kPipeSize) != NO_ERROR)
            return false;
        if (!RyCreateThread(&m_drainThread, &Session::Drain, kStackSize, shared_from_this())
            || !RyCreateThread(&m_readerThread, &Session::_RedirectThread, kStackSize, shared_from_this()))
            return false;
        std::fflush(stdout);
        return ReplaceHandle(HF_STDOUT, m_writeEnd) && ReplaceHandle(HF_STDERR, m_writeEnd);
    }

    void Stop()
    {
        platform::MustComplete section;
        RestoreHandles();
        // The narrow filter keeps input from being handled in the middle of the caller's work.
        auto answerSentMessages = [this] {
            if (QMSG message; m_anchorBlock)
                WinPeekMsg(m_anchorBlock, &message, NULLHANDLE, WM_USER, WM_USER, PM_NOREMOVE);
        };
        // With the last write end closed, both threads come to the end of the output by themselves.
        if (TID reader = m_readerThread;
            reader && RyWaitThread(reader, kFarewellTimeout, answerSentMessages) != NO_ERROR) {
            Abandon();
            RyKillAndWait(reader, kKillTimeout, answerSentMessages);
        }
        if (TID drain = m_drainThread)
            RyKillThreadNoMsg(drain, kKillTimeout);
    }

    // Nothing more is delivered.
    void Abandon() { m_abandoned = true; }

private:
    void RestoreHandles()
    {
        std::fflush(stdout);
        if (m_savedOutput)
            ReplaceHandle(HF_STDOUT, m_savedOutput);
        if (m_savedError)
            ReplaceHandle(HF_STDERR, m_savedError);
        for (HFILE* file : {&m_savedOutput, &m_savedError, &m_writeEnd})
            RyFileClose(file);
    }

    void Drain()
    {
        CRyTrapFrame frame("CRedirect::Drain");
        char buffer[kPipeSize];
        for (ULONG count = 1; count > 0;) {
            if (DosRead(m_readEnd, buffer, sizeof buffer, &count) != NO_ERROR)
                count = 0;
            std::lock_guard lock(m_mutex);
            m_pending.append(buffer, count);
            m_atEnd = count == 0;
            m_changed.NotifyAll();
        }
    }

    void _RedirectThread()
    {
        CRyTrapFrame frame("_RedirectThread");
        if (m_anchorBlock)
            WinCancelShutdown(WinCreateMsgQueue(m_anchorBlock, 0), true);
        COutputParser parser([this](std::string line) { ShowLine(line); }, [this](std::string text) { Ask(text); });

        std::string bytes;
        while (Take(&bytes, parser.IsInPrompt() ? kPromptPatience : SEM_INDEFINITE_WAIT)) {
            if (bytes.empty())
                parser.GiveUpPrompt();
            parser.Feed(bytes);
        }
        parser.Finish();
    }

    // Takes nothing when the time runs out. False at the end of the output.
    bool Take(std::string* bytes, ULONG timeout)
    {
        std::unique_lock lock(m_mutex);
        m_changed.WaitUntil(lock, platform::DeadlineAfter(timeout), [this] { return m_atEnd || !m_pending.empty(); });
        *bytes = std::exchange(m_pending, {});
        return !m_atEnd || !bytes->empty();
    }

    void ShowLine(std::string& line)
    {
        if (!m_abandoned)
            m_target.Output(line.data());
    }

    void Ask(std::string& text)
    {
        if (m_abandoned)
            return;
        char answer = m_target.Prompt(text.data());
        RyFileWrite(HF_STDIN, &answer, sizeof answer);
        DosResetBuffer(HF_STDIN);
    }

    CRedirect& m_target;
    const HAB m_anchorBlock;
    HFILE m_savedOutput = NULLHANDLE;
    HFILE m_savedError = NULLHANDLE;
    HFILE m_readEnd = NULLHANDLE;
    HFILE m_writeEnd = NULLHANDLE;
    RyThreadId m_drainThread = 0;
    RyThreadId m_readerThread = 0;
    std::atomic<bool> m_abandoned = false;

    std::mutex m_mutex;
    platform::Condition m_changed;
    std::string m_pending;
    bool m_atEnd = false;
};

CRedirect::CRedirect(LHANDLE ownerWindow)
    : m_anchorBlock(ownerWindow ? WinQueryAnchorBlock(ownerWindow) : NULLHANDLE)
{
}

CRedirect::~CRedirect()
{
    // The derived object, and Output with it, is gone by now.
    if (m_session)
        m_session->Abandon();
    StopRedirection();
}

bool CRedirect::StartRedirection()
{
    CRyTrapFrame frame("CRedirect::StartRedirection");
    if (m_session)
        return true;
    m_session = std::make_shared<Session>(*this, m_anchorBlock);
    if (!m_session->Start())
        StopRedirection();
    return m_session != nullptr;
}

void CRedirect::StopRedirection()
{
    CRyTrapFrame frame("CRedirect::StopRedirection");
    if (std::shared_ptr<Session> session = std::move(m_session))
        session->Stop();
}

char CRedirect::Prompt(char* text)
{
    Output(text);
    return '\r';
}
