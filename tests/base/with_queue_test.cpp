// The base services that work together with a thread's message queue.
#include "base/console/redirect.h"
#include "base/thread/thread.h"
#include "tests/base/base_test_helpers.h"
#include "tests/support/window_test.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The value is shared by sender and window procedure: a message with this number must carry the
// address of a live Job in its first parameter.
constexpr ULONG kRunMessage = WM_USER;
using Job = std::function<void()>;

// The message carries only the Job's address, so the Job must stay alive until it has run here, on
// the thread that owns the window.
MRESULT RunJobs(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message != kRunMessage)
        return WinDefWindowProc(window, message, mp1, mp2);
    (*PointerFromMp<Job>(mp1))();
    return 0;
}

// Collects the lines on the window's thread, as a trace window would.
class Collector : public CRedirect {
public:
    explicit Collector(HWND window)
        : CRedirect(window)
        , m_window(window)
    {
    }
    // Stops while this class is still whole. Once the base destructor runs, lines is gone and a
    // virtual call no longer reaches this Output.
    ~Collector() override { StopRedirection(); }

    void Output(char* text) override
    {
        // Capturing by reference works because WinSendMsg returns only after the window's thread
        // has run the job.
        Job add = [&] { lines.emplace_back(text); };
        WinSendMsg(m_window, kRunMessage, MPFROMP(&add), 0);
    }

    std::vector<std::string> lines;

private:
    HWND m_window;
};

class WithQueue : public test::WindowTest {
protected:
    WithQueue()
    {
        WinRegisterClass(Anchor(), "Jobs", RunJobs, 0, 0);
        m_window = CreateChild(CreateTopLevel(), "Jobs", {0, 0, 10, 10});
    }

    HWND m_window;
};

TEST_F(WithQueue, KillingAThreadKeepsMessagesFlowing)
{
    std::atomic<bool> dispatched = false;
    Job job = [&] { dispatched = true; };
    // The window belongs to the test's thread, which sits in RyKillThread meanwhile. The posted
    // job can run only if that call dispatches messages while it waits.
    auto waitForTheWindow = [&] {
        WinPostMsg(m_window, kRunMessage, MPFROMP(&job), 0);
        test::SpinUntil([&] { return dispatched.load(); });
        test::WaitForKill();
    };
    EXPECT_EQ(RyKillThread(Anchor(), RyCreateThread(nullptr, waitForTheWindow, 0), kWaitForever), NO_ERROR);
}

TEST_F(WithQueue, BothStreamsAreRedirectedFromStartToStop)
{
    Collector collector(m_window);
    testing::internal::CaptureStdout();
    std::printf("before\n");
    ASSERT_TRUE(collector.StartRedirection());
    std::printf("output\n");
    std::fprintf(stderr, "error\n");
    bool arrived = PumpUntil([&] { return collector.lines.size() == 2; });
    // No newline ends this text and no pumping follows, so StopRedirection has to deliver it as
    // the third line itself.
    std::printf("unfinished");
    collector.StopRedirection();
    std::printf("after\n");

    EXPECT_EQ(testing::internal::GetCapturedStdout(), "before\nafter\n");
    EXPECT_TRUE(arrived);
    EXPECT_THAT(collector.lines, ElementsAre("output", "error", "unfinished"));
}

TEST_F(WithQueue, AFloodFromTheWindowThreadDoesNotDeadlock)
{
    constexpr std::size_t kLines = 300;
    Collector collector(m_window);
    ASSERT_TRUE(collector.StartRedirection());
    // 300 lines of 4001 bytes are about 1.2 MB, written by the same thread that must receive them.
    // A write that blocked without dispatching would never return.
    for (std::size_t line = 0; line < kLines; ++line)
        std::printf("%4000zu\n", line);
    bool arrived = PumpUntil([&] { return collector.lines.size() == kLines; });
    collector.StopRedirection();
    ASSERT_TRUE(arrived);
    EXPECT_THAT(collector.lines.back(), testing::EndsWith(" 299"));
}

TEST_F(WithQueue, APromptIsAnsweredOnStandardInputOrGivenUp)
{
    HFILE readEnd = NULLHANDLE;
    HFILE writeEnd = NULLHANDLE;
    HFILE input = HF_STDIN;
    ASSERT_EQ(DosCreatePipe(&readEnd, &writeEnd, 1), NO_ERROR);
    // Standard input becomes the write end of the pipe, so an answer written to that handle can be
    // read back from readEnd.
    ASSERT_EQ(DosDupHandle(writeEnd, &input), NO_ERROR);

    Collector collector(m_window);
    ASSERT_TRUE(collector.StartRedirection());
    std::printf("\x1B[20hSure?\x1B[21h\n\x1B[20hnever ended\n");
    test::SpinUntil([&] {
        AdvanceClock(1000);
        return collector.lines.size() == 2;
    });
    collector.StopRedirection();

    EXPECT_THAT(collector.lines, ElementsAre("Sure?", "never ended"));
    char answers[4] = "";
    ULONG count = 0;
    // Reading at most three bytes keeps the final zero. A lone "\r" shows that only one of the two
    // prompts was answered.
    DosRead(readEnd, answers, sizeof answers - 1, &count);
    EXPECT_STREQ(answers, "\r");
}

} // namespace
