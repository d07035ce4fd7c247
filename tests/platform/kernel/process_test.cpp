/*
 * Tests what happens when a process ends or is told to end, and what it reports about its command
 * line. The endings run in child processes through EXPECT_EXIT, which compares the exit code and
 * the text on stderr. The signal test stays in this process and uses two events to tell a shutdown
 * from a break that a handler has taken.
 */
#include "platform/kernel/abort_timer.h"
#include "tests/platform/kernel/helpers.h"
#include "tests/support/command_line.h"

#include <csignal>
#include <unistd.h>

using namespace platform;
using namespace std::string_view_literals;
using namespace test;
using testing::ExitedWithCode;

namespace {

template <char Name>
void Announce(ULONG)
{
    std::fputc(Name, stderr);
    // Hands control to the next routine on the list; a routine that simply returned would not do
    // so.
    DosExitList(EXLST_EXIT, nullptr);
}

void FillExitList()
{
    // The order number 0x100 puts 'c' behind the others although it is added first. Among equal
    // numbers the latest addition runs first, so 'a' precedes 'b', and with 'x' removed the output
    // is "abc".
    DosExitList(EXLST_ADD | 0x100, Announce<'c'>);
    DosExitList(EXLST_ADD, Announce<'b'>);
    DosExitList(EXLST_ADD, Announce<'x'>);
    DosExitList(EXLST_ADD, Announce<'a'>);
    DosExitList(EXLST_REMOVE, Announce<'x'>);
}

TEST(ProcessDeathTest, TheExitListRunsOnceInOrderAndBeforeStaticDestructors)
{
    auto returnFromMain = [] {
        FillExitList();
        static AtScopeEnd staticObject{[] { Announce<'s'>(0); }};
        std::exit(4);
    };
    EXPECT_EXIT(returnFromMain(), ExitedWithCode(4), "^abcs$");
    EXPECT_EXIT((FillExitList(), DosExit(EXIT_THREAD, 7)), ExitedWithCode(7), "^abc$");
}

TEST(ProcessDeathTest, AStuckThreadDoesNotKeepTheProcessAlive)
{
    auto endBesideStuckThread = [] {
        LayerThread stuck([] { pause(); });
        DosKillThread(stuck.Id());
        // The killed thread sits in pause, so the wait must time out, which gives 9. The exit
        // itself must then not wait for the thread either.
        DosExit(EXIT_PROCESS, WaitForThreadEnd(stuck.Id(), DeadlineAfter(1)) == ERROR_THREAD_NOT_TERMINATED ? 9 : 1);
    };
    EXPECT_EXIT(endBesideStuckThread(), ExitedWithCode(9), "");
}

TEST(ProcessDeathTest, AnAbortTimerEndsAHangWhateverBecomesOfAnother)
{
    using namespace std::chrono_literals;
    auto hang = [] {
        StoppedClock clock;
        std::optional<AbortTimer> withdrawn(std::in_place, 1h, 1);
        // The timer has to fire although the clock is stopped, and withdrawing the one-hour timer
        // must not disarm it.
        AbortTimer timer(1ms, 7);
        withdrawn.reset();
        for (;;)
            pause();
    };
    EXPECT_EXIT(hang(), ExitedWithCode(7), "");
}

TEST(Process, ReportsItsCommandLine)
{
    PIB* process = nullptr;
    DosGetInfoBlocks(nullptr, &process);
    EXPECT_THAT(process->pib_pchcmd, testing::EndsWith("kernel_tests"));

    const test::ScopedCommandLine commandLine("tarvolin", "/a /b");
    DosGetInfoBlocks(nullptr, &process);
    // Sixteen bytes cover the name (8), its zero (1), the arguments (5) and the two closing zeros.
    EXPECT_EQ(std::string_view(process->pib_pchcmd, 16), "tarvolin\0/a /b\0\0"sv);
}

TEST(Process, SignalsBecomeAShutdownUnlessAHandlerTakesTheBreak)
{
    HEV shutdown = MakeEvent();
    HEV breakSeen = MakeEvent();
    SetShutdownHandler([shutdown] { DosPostEventSem(shutdown); });
    // The handler captures this by reference, so changing it later switches the same handler from
    // passing the break on to taking it.
    ULONG answer = XCPT_CONTINUE_SEARCH;
    ScopedHandler handler([&](auto& report, auto&) {
        EXPECT_EQ(report.ExceptionNum, XCPT_SIGNAL);
        DosPostEventSem(breakSeen);
        return answer;
    });
    auto send = [](int signal, HEV awaited) {
        raise(signal);
        DosWaitEventSem(awaited, SEM_INDEFINITE_WAIT);
        ULONG posts = 0;
        DosResetEventSem(awaited, &posts);
        return posts;
    };

    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        EXPECT_EQ(send(signal, shutdown), 1u);
    // Shows that the handler saw a signal and passed it on, and clears the event for the next
    // stage.
    EXPECT_EQ(DosResetEventSem(breakSeen), NO_ERROR);

    answer = XCPT_CONTINUE_EXECUTION;
    send(SIGINT, breakSeen);
    send(SIGINT, breakSeen); // passes the service thread behind whatever the first one caused
    EXPECT_EQ(DosResetEventSem(shutdown), ERROR_ALREADY_RESET);
    SetShutdownHandler({});
}

} // namespace
