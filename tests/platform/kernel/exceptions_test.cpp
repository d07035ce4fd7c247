/*
 * Provokes processor faults and raised exceptions and checks how they travel along the chain of
 * handlers. Catch is the common path: it runs faulty code under a RecoveryPoint, while a
 * ScopedHandler copies the records and jumps back out of the fault. Other tests set up their own
 * handlers to look at the order of the walk, at what a jump cleans up and at the cases where the
 * process ends.
 */
#include "tests/platform/kernel/helpers.h"

#include <algorithm>
#include <array>
#include <csignal>

using namespace platform;
using namespace test;
using testing::ElementsAre;

namespace {

// The faults are made in assembly, where neither the optimiser nor a sanitizer sees them coming.
void WriteToNull()
{
    // The address is 8 rather than 0 and is held in EBX, so the records can be checked for a
    // telling address and for a register.
    asm volatile("movl $1, (%0)" : : "b"(UWORD{8}) : "memory");
}

void DivideByZero()
{
    asm volatile("xorl %%ecx, %%ecx; divl %%ecx" : : : "eax", "ecx", "edx");
}

void RunIllegalInstruction()
{
    asm volatile("ud2");
}

void OverflowStack()
{
    // The stack pointer runs down until a push hits memory that cannot be written, which is why an
    // overflow is reported as an access violation.
    asm volatile("1: pushq %rax; jmp 1b");
}

struct Caught {
    EXCEPTIONREPORTRECORD report;
    CONTEXTRECORD context;
};

Caught Catch(void (*faultyCode)())
{
    Caught caught{};
    RecoveryPoint point;
    // The handler gives the walk no answer: JumpBack leaves it, and Run then returns false. The
    // records are copied first, because the jump abandons the frames they were passed from.
    ScopedHandler handler([&](auto& report, auto& context) -> ULONG {
        caught = {report, context};
        point.JumpBack();
    });
    EXPECT_FALSE(point.Run(faultyCode));
    return caught;
}

TEST(Exceptions, RealFaultsReachTheChainOneAfterAnotherOnAnyThread)
{
    auto suffer = [] {
        // The same fault comes twice in a row, which fails if jumping out of the first leaves the
        // thread unable to take another.
        const std::pair<void (*)(), ULONG> faults[] = {{WriteToNull, XCPT_ACCESS_VIOLATION},
            {WriteToNull, XCPT_ACCESS_VIOLATION}, {DivideByZero, XCPT_INTEGER_DIVIDE_BY_ZERO},
            {RunIllegalInstruction, XCPT_ILLEGAL_INSTRUCTION}};
        for (auto [code, number] : faults)
            EXPECT_EQ(Catch(code).report.ExceptionNum, number);
    };
    suffer();
    LayerThread(suffer).Join();
    std::thread(suffer).join();
}

TEST(Exceptions, AStackOverflowIsHandledOnAnotherStack)
{
    LayerThread([] { EXPECT_EQ(Catch(OverflowStack).report.ExceptionNum, XCPT_ACCESS_VIOLATION); }).Join();
}

TEST(Exceptions, TheRecordsDescribeTheFault)
{
    auto [report, context] = Catch(WriteToNull);
    EXPECT_THAT(std::span(report.ExceptionInfo, report.cParameters), ElementsAre(XCPT_WRITE_ACCESS, 8));
    EXPECT_EQ(context.ctx_RegEbx, 8u);
    EXPECT_EQ(context.ctx_RegEip, reinterpret_cast<UWORD>(report.ExceptionAddress));
    // The subtraction is unsigned, so an address before the function fails as surely as one too
    // far behind it.
    EXPECT_LT(context.ctx_RegEip - reinterpret_cast<UWORD>(WriteToNull), 256u);
    EXPECT_EQ(context.ctx_env[2], 0xFFFFu) << "all floating-point registers are empty";
}

TEST(Exceptions, JumpingBackDropsInnerRecordsAndSections)
{
    Catch([] {
        EXCEPTIONREGISTRATIONRECORD inner{nullptr, [](auto...) { return XCPT_CONTINUE_SEARCH; }};
        DosSetExceptionHandler(&inner);
        DosEnterMustComplete();
        WriteToNull();
        // Not reached, because the jump abandons the lambda at the fault. The record and the
        // must-complete section are thus still open when the jump begins.
        DosUnsetExceptionHandler(&inner);
    });
    EXPECT_EQ(threadExceptionChain.innermost, nullptr);
    EXPECT_EQ(DosExitMustComplete(), ERROR_ALREADY_RESET);
}

// With no room below them, as after a stack overflow, the frames are offered before the jump instead.
TEST(Exceptions, TheAbandonedFramesAreStillIntactAfterTheJumpOrWithoutRoomBeforeIt)
{
    constexpr UWORD kPattern = 0x5A5A5A5A;
    struct Probe {
        const std::array<UWORD, 64>* local = nullptr;
        std::string seen;
        void Look(const char* when)
        {
            // Uses the stack as the calls after a jump do.
            volatile UWORD deep[512];
            std::fill(std::begin(deep), std::end(deep), 0);
            seen += when;
            seen += std::ranges::all_of(*local, [&](UWORD word) { return word == kPattern; }) ? " intact" : " lost";
        }
    };
    auto afterJump = [](void* probe) { static_cast<Probe*>(probe)->Look("after"); };
    auto framesLost = [](void* probe) { static_cast<Probe*>(probe)->Look("before"); };
    auto raise = [] {
        EXCEPTIONREPORTRECORD report{.ExceptionNum = XCPT_ARRAY_BOUNDS_EXCEEDED};
        DosRaiseException(&report);
    };
    const std::pair<void (*)(), const char*> cases[] = {
        {WriteToNull, "after intact"}, {+raise, "after intact"}, {OverflowStack, "before intact"}};
    LayerThread([&] {
        for (auto [trap, seen] : cases) {
            Probe probe;
            RecoveryPoint point(afterJump, framesLost, &probe);
            ScopedHandler handler([&](auto&, auto&) -> ULONG { point.JumpBack(); });
            EXPECT_FALSE(point.Run([&] {
                // The array lies in a frame that the jump abandons, and the probe keeps only its
                // address. Look overwrites 512 words of stack of its own before it compares the
                // array with the pattern.
                std::array<UWORD, 64> local;
                local.fill(kPattern);
                probe.local = &local;
                trap();
            }));
            EXPECT_EQ(probe.seen, seen);
        }
    }).Join();
}

TEST(Exceptions, TheWalkGoesOutwardsUntilAHandlerContinues)
{
    std::string visits;
    auto visitor = [&visits](char name, ULONG answer) {
        return [&visits, name, answer](auto&, auto&) { return visits += name, answer; };
    };
    ScopedHandler outer(visitor('o', XCPT_CONTINUE_SEARCH));
    ScopedHandler middle(visitor('m', XCPT_CONTINUE_EXECUTION));
    std::optional<ScopedHandler> removed(visitor('r', XCPT_CONTINUE_SEARCH));
    ScopedHandler inner(visitor('i', XCPT_CONTINUE_SEARCH));
    // Takes a record out of the middle of the chain, with inner still in front of it. The walk
    // then asks i, which passes, and m, which continues, so the visits are "im" and o is not
    // asked.
    removed.reset();

    EXCEPTIONREPORTRECORD report{.ExceptionNum = XCPT_ARRAY_BOUNDS_EXCEEDED};
    EXPECT_EQ(DosRaiseException(&report), NO_ERROR);
    EXPECT_EQ(visits, "im");
}

TEST(ExceptionsDeathTest, ANonContinuableExceptionNeverReturns)
{
    ScopedHandler handler([](auto& report, auto&) {
        // Answering a non-continuable exception with "continue" raises this second one, and only
        // here does the process end with 5.
        if (report.ExceptionNum == XCPT_NONCONTINUABLE_EXCEPTION)
            AbortProcess(5);
        return XCPT_CONTINUE_EXECUTION;
    });
    EXCEPTIONREPORTRECORD report{.ExceptionNum = XCPT_BAD_STACK, .fHandlerFlags = EH_NONCONTINUABLE};
    EXPECT_EXIT(DosRaiseException(&report), testing::ExitedWithCode(5), "");
}

TEST(ExceptionsDeathTest, AFaultThatNoRecordTakesGoesToTheLastChanceAndThenToTheHost)
{
    auto faultOnForeignThread = [] {
        // EXPECT_EXIT runs this in a child process, so the handler is not set for the check below,
        // where the fault ends at the host.
        SetLastChanceHandler([](auto...) -> ULONG { AbortProcess(3); });
        std::thread(WriteToNull).join();
    };
    EXPECT_EXIT(faultOnForeignThread(), testing::ExitedWithCode(3), "");

    ScopedHandler handler([](auto&, auto&) { return XCPT_CONTINUE_SEARCH; });
    EXPECT_DEATH(WriteToNull(), "");
}

} // namespace
