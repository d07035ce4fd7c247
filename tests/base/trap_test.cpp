/*
 * Makes child processes trap in various ways and reads the dump files they leave, then checks the
 * trap frames themselves within the running process. UnderFrames sets up a known chain of frames
 * before the failure, and Dump splits the file into records so that tests can look at single
 * fields. The exit code shows that the trap was handled, and the dump in the scratch directory
 * carries the details out of the child. Later tests leave a trap through a guarded call or catch
 * it, so the process lives on.
 */
#include "base/memory/allocator.h"
#include "base/numbers/qword.h"
#include "base/system/command_line.h"
#include "base/thread/thread.h"
#include "base/trap/dump_file.h"
#include "base/trap/guarded_call.h"
#include "tests/base/base_test_helpers.h"
#include "tests/support/command_line.h"
#include "tests/support/environment.h"
#include "tests/support/scratch_directory.h"

#include <gmock/gmock.h>

namespace {

using platform::ByteReader;
using testing::ElementsAre;
using testing::ExitedWithCode;

constexpr int kTrapExitCode = 3;

// A dump file taken apart; reading it checks the length of every record.
struct Dump {
    explicit Dump(const std::string& contents)
    {
        // Each read moves the reader forward, so the order of these statements is the layout of
        // the file.
        ByteReader file(platform::AsBytes(contents));
        header = Record(file, 152);
        module = Record(file, 273);
        // Unlike the records around it, the command line has no fixed size; its length word says
        // how much follows.
        commandLine = platform::AsText(file.ReadBytes(file.Read<ULONG>()));
        report = Record(file, 36);
        frame = Record(file, 68);
        // A copy of the reader looks at the next length without consuming it; 22 means another
        // outer frame. The last byte of that record is the length of the name behind it, 6 for
        // "Middle". The cast keeps lengths above 127 from becoming negative.
        while (!file.Failed() && ByteReader(file).Read<ULONG>() == 22)
            outerFrames.emplace_back(file.ReadField(static_cast<BYTE>(Record(file, 22).back())));
        Record(file, 176);
        registers = Record(file, 252);
        while (file.Remaining() > 0) {
            // The length counts three words of 12 bytes before the data. An object of 100000 bytes
            // is cut to 65536, which makes the length 65548.
            ULONG dataSize = file.Read<ULONG>() - 12;
            EXPECT_EQ(dataSize, std::min(file.Read<ULONG>(), 65536u));
            auto address = file.Read<ULONG>();
            // Fails if the same address was dumped twice.
            EXPECT_TRUE(blocks.emplace(address, platform::AsText(file.ReadBytes(dataSize))).second);
        }
        EXPECT_FALSE(file.Failed());
    }

    static std::string Record(ByteReader& file, ULONG size)
    {
        EXPECT_EQ(file.Read<ULONG>(), size);
        return std::string(platform::AsText(file.ReadBytes(size)));
    }

    static ULONG WordAt(const std::string& record, std::size_t offset)
    {
        // Goes through the bytes, so offsets need not be aligned; the tests read words at 15 and
        // 39.
        return ByteReader(platform::AsBytes(record.substr(offset))).Read<ULONG>();
    }

    ULONG Exception() const { return WordAt(report, 0); }
    // The name ends at its first zero byte, so padding behind it is dropped.
    std::string FrameName() const { return frame.c_str() + 8; }

    std::string header, module, commandLine, report, frame, registers;
    std::vector<std::string> outerFrames;
    std::map<ULONG, std::string> blocks;
};

class TrapDeathTest : public testing::Test {
protected:
    static Dump OnlyDumpIn(const std::filesystem::path& directory)
    {
        std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(directory), {});
        EXPECT_EQ(files.size(), 1u);
        EXPECT_THAT(files.at(0).filename().string(), testing::MatchesRegex("[0-9]{8}\\.EXC"));
        return Dump(test::ReadFile(files.at(0)));
    }

    Dump OnlyDump() const { return OnlyDumpIn(m_scratch.Path()); }

    test::ScopedCommandLine m_commandLine{"program", "one two"};
    test::ScratchDirectory m_scratch;
};

// Builds a chain of three named frames with a foreign handler registered between the outer two.
// Dumps list the chain from the inside out, so the foreign one shows as an empty name between
// "Middle" and "Outer". lastWord becomes the innermost frame's last argument. The function must
// not return; reaching abort would end the child without the expected exit code.
void UnderFrames(const std::function<void()>& function, const void* lastWord = nullptr)
{
    CRyTrapFrame outer("Outer");
    EXCEPTIONREGISTRATIONRECORD foreign{nullptr, [](auto*, auto*, auto*, void*) { return XCPT_CONTINUE_SEARCH; }};
    DosSetExceptionHandler(&foreign);
    CRyTrapFrame middle("Middle", 0, 7);
    CRyTrapFrame inner("A name of more than thirty characters", 1, 2, 3, 4, lastWord);
    function();
    std::abort();
}

// The sanitizer is kept out so that the processor's own trap occurs; volatile stops the compiler
// from working out the division in advance.
__attribute__((no_sanitize("undefined"))) void DivideByZero()
{
    volatile int dividend = 7;
    volatile int zero = 0;
    dividend = dividend / zero;
}

__attribute__((no_sanitize("address", "thread"))) int Recurse(int depth)
{
    volatile char ballast[4000];
    ballast[0] = static_cast<char>(depth);
    // Adding after the call prevents a tail call, so each level really keeps its ballast on the
    // stack until it overflows.
    return depth < 0 ? 0 : Recurse(depth + 1) + ballast[0];
}

TEST_F(TrapDeathTest, ANullWriteLeavesADumpWithTheWholeLayout)
{
    EXPECT_EXIT(UnderFrames(test::WriteToNull), ExitedWithCode(kTrapExitCode), "");

    Dump dump = OnlyDump();
    EXPECT_EQ(Dump::WordAt(dump.header, 0), 9u);
    EXPECT_EQ(Dump::WordAt(dump.header, 15), CCHMAXPATH);
    EXPECT_EQ(Dump::WordAt(dump.header, 115), platform::kMainThreadId);
    EXPECT_EQ(dump.header[131], 1);
    EXPECT_EQ(Dump::WordAt(dump.header, 136), 2u);
    EXPECT_STREQ(dump.module.c_str() + 12, "BASE_TESTS.EXE");
    // The explicit length 17 keeps the embedded zeros: 7 + 1 + 7 characters and two closing zeros.
    EXPECT_EQ(dump.commandLine, std::string("program\0one two\0\0", 17));
    EXPECT_EQ(dump.Exception(), XCPT_ACCESS_VIOLATION);
    // The record has room for 30 characters of the name.
    EXPECT_EQ(dump.FrameName(), "A name of more than thirty cha");
    EXPECT_EQ(Dump::WordAt(dump.frame, 39), 1u);
    EXPECT_EQ(dump.frame.substr(63), "\xFF\xFC\xFF\xF3\xAD");
    EXPECT_THAT(dump.outerFrames, ElementsAre("Middle", "", "Outer"));
    // The register record holds nine entries of 28 bytes, and EIP is at index 6. The word at
    // offset 20 within the entry has the flags of the memory it points into.
    EXPECT_STREQ(dump.registers.c_str() + 6 * 28, "EIP");
    EXPECT_TRUE(Dump::WordAt(dump.registers, 6 * 28 + 20) & PAG_EXECUTE);
    EXPECT_TRUE(dump.blocks.empty());
}

TEST_F(TrapDeathTest, EachKindOfFailureLeavesOneDumpAndExitCodeThree)
{
    const std::pair<void (*)(), ULONG> cases[] = {
        {DivideByZero, XCPT_INTEGER_DIVIDE_BY_ZERO},
        {[] { Recurse(0); }, XCPT_ACCESS_VIOLATION},
        {[] { CQWord::TruncationError(82, 1, 2); }, XCPT_RY_FATAL},
    };
    for (const auto& [failure, exception] : cases) {
        test::ScratchDirectory directory;
        auto onAThread = [fail = failure] {
            RyWaitThread(RyCreateThread(nullptr, UnderFrames, 0, fail, nullptr), kWaitForever);
        };
        EXPECT_EXIT(onAThread(), ExitedWithCode(kTrapExitCode), "");
        Dump dump = OnlyDumpIn(directory.Path());
        EXPECT_EQ(dump.Exception(), exception);
        // Beyond UnderFrames' own chain come the frames that RyCreateThread puts around its
        // function.
        EXPECT_THAT(dump.outerFrames, ElementsAre("Middle", "", "Outer", "_RyThread", ""));
    }
}

TEST_F(TrapDeathTest, AThreadThatALibraryStartedNeedsNoFrames)
{
    auto underOneFrame = [] {
        CRyTrapFrame frame("Callback");
        test::WriteToNull();
    };
    auto afterACallback = [] {
        // The frame is unset and gone before the recursion, so the dump must not name it.
        CRyTrapFrame("Callback").Unset();
        Recurse(0);
    };
    const std::pair<void (*)(), const char*> cases[] = {
        {test::WriteToNull, ""}, {underOneFrame, "Callback"}, {afterACallback, ""}};
    for (const auto& [failure, frameName] : cases) {
        test::ScratchDirectory directory;
        // std::thread bypasses RyCreateThread, so no frame is set up before the function runs.
        auto onAThread = [fail = failure] { std::thread(fail).join(); };
        EXPECT_EXIT(onAThread(), ExitedWithCode(kTrapExitCode), "");
        Dump dump = OnlyDumpIn(directory.Path());
        EXPECT_EQ(dump.Exception(), XCPT_ACCESS_VIOLATION);
        EXPECT_EQ(dump.FrameName(), frameName);
        EXPECT_NE(Dump::WordAt(dump.header, 107), Dump::WordAt(dump.header, 111)) << "the ends of the stack";
        EXPECT_GT(Dump::WordAt(dump.header, 115), platform::kMainThreadId);
    }
}

TEST_F(TrapDeathTest, AnImpossibleDebugRequestIsFatal)
{
    auto resize = [] {
        RySetMemDebug(true);
        // The inner call makes a block and the outer one asks to resize it to 256 MB, which the
        // debug allocator refuses with a fatal exception from its own frame.
        RyMalloc(RyMalloc(nullptr, 1), 0x10000000);
    };
    EXPECT_EXIT(resize(), ExitedWithCode(kTrapExitCode), "");
    Dump dump = OnlyDump();
    EXPECT_EQ(dump.Exception(), XCPT_RY_FATAL);
    EXPECT_EQ(Dump::WordAt(dump.report, 16), 3u);
    EXPECT_EQ(dump.FrameName(), "_RyMallocDebug");
}

TEST_F(TrapDeathTest, ExcDumpAddsTheMemoryThatAnArgumentPointsInto)
{
    platform::SetCommandLine("program", "/ExcDump");
    void* object = nullptr;
    ASSERT_EQ(DosAllocMem(&object, 100'000, PAG_COMMIT | PAG_READ | PAG_WRITE), NO_ERROR);
    std::strcpy(static_cast<char*>(object), "evidence");

    // The argument points 9000 bytes into the object, yet the dump has to start at the object's
    // beginning, which the text "evidence" shows.
    EXPECT_EXIT(UnderFrames(test::WriteToNull, static_cast<char*>(object) + 9000), ExitedWithCode(kTrapExitCode), "");

    std::string block = OnlyDump().blocks[static_cast<ULONG>(ToWord(object))];
    EXPECT_EQ(block.size(), 65536u);
    EXPECT_STREQ(block.c_str(), "evidence");
    DosFreeMem(object);
}

TEST_F(TrapDeathTest, TheDumpGoesToTmpWhenTheProgramsDirectoryTakesNone)
{
    // The directory in this program path is not created, so no dump can be written beside the
    // program and TMP has to be used.
    platform::SetCommandLine("missing/program", "");
    std::filesystem::create_directory("temporary");
    test::ScopedEnvironment temporary("TMP", m_scratch.File("temporary"));
    EXPECT_EXIT(UnderFrames(test::WriteToNull), ExitedWithCode(kTrapExitCode), "");
    EXPECT_EQ(OnlyDumpIn("temporary").Exception(), XCPT_ACCESS_VIOLATION);
}

TEST(TrapFrame, ACallbackFrameSurvivesFaultsInARowOnEveryThread)
{
    auto faultTwice = [] {
        auto leave = [](const EXCEPTIONREPORTRECORD*, UWORD call, UWORD) -> ULONG { RyLeaveGuardedCall(call); };
        EXPECT_FALSE(RyCallGuarded(leave, test::WriteToNull));
        EXPECT_FALSE(RyCallGuarded(leave, DivideByZero));
        // A call that does not trap returns true, even after two that were left by a jump.
        EXPECT_TRUE(RyCallGuarded(leave, [] {}));
    };
    // With the clock stopped, a trap mutex that the first thread kept would block the second for good.
    platform::StoppedClock clock;
    faultTwice();
    EXPECT_EQ(RyWaitThread(RyCreateThread(nullptr, faultTwice, 0), kWaitForever), NO_ERROR);
}

TEST(TrapFrame, AnExceptionPassesAFrameThatDoesNotHandleIt)
{
    auto report = test::CatchTrap([] {
        CRyTrapFrame frame("Indifferent");
        // Makes the frame pass this exception on, so the search reaches the handler around it with
        // both parameters intact.
        frame.SetHandled(XCPT_RY_FATAL, false);
        RyRaiseFatal({5, 6});
    });
    ASSERT_TRUE(report);
    EXPECT_EQ(report->cParameters, 2u);
    EXPECT_EQ(report->ExceptionInfo[1], 6u);
}

TEST(TrapFrame, ABreakpointThatIsNotHandledOnlyPausesTheThread)
{
    RyThreadId thread = 0;
    bool continued = false;
    auto hitBreakpoint = [&] {
        CRyTrapFrame frame("Indifferent");
        frame.SetHandled(XCPT_BREAKPOINT, false);
        asm volatile("int3");
        // Reached only if execution resumes behind the int3 instruction.
        continued = true;
    };
    const platform::IdleClock clock;
    EXPECT_EQ(RyWaitThread(RyCreateThread(&thread, hitBreakpoint, 0), kWaitForever), NO_ERROR);
    EXPECT_TRUE(continued);
}

TEST(TrapFrame, TheMaskFollowsTheDefaultsAndTheCommandLine)
{
    CRyTrapFrame frame("Frame");
    for (ULONG passed : {XCPT_GUARD_PAGE_VIOLATION, XCPT_UNABLE_TO_GROW_STACK, XCPT_PROCESS_TERMINATE,
             XCPT_ASYNC_PROCESS_TERMINATE, XCPT_UNWIND, XCPT_SIGNAL, 0x20000u})
        EXPECT_FALSE(frame.Handles(passed)) << std::hex << passed;

    frame.SetHandled(12345, false);
    // With 12345 switched off, 2 is not handled either, while the breakpoint still is.
    EXPECT_FALSE(frame.Handles(2));
    EXPECT_TRUE(frame.Handles(XCPT_BREAKPOINT));

    const test::ScopedCommandLine commandLine("program", "/debug/ExcSignal more");
    // The frame is older than this command line, so the answer follows the current one. The switch
    // counts even directly behind another, but a longer word or different case does not match.
    EXPECT_TRUE(frame.Handles(XCPT_SIGNAL));
    platform::SetCommandLine("program", "/ExcSignals /excsignal");
    EXPECT_FALSE(frame.Handles(XCPT_SIGNAL));
}

TEST(TrapFrame, ADumpIsNamedAfterTheTime)
{
    platform::StoppedClock clock;
    platform::SetClockDate({.hours = 7, .minutes = 8, .seconds = 9, .day = 6, .month = 5, .year = 2001});
    char name[20];
    ASSERT_TRUE(RyMakeTrapFileName(name, "a/b\\prog.exe"));
    // Day, hour, minute and second form the name: 06, 07, 08, 09. Both kinds of slash end the
    // directory part.
    EXPECT_STREQ(name, "a/b\\06070809.EXC");
    // The 9 characters of "too/long/", 12 for the name and the closing zero make 22, more than the
    // 20 available.
    EXPECT_FALSE(RyMakeTrapFileName(name, "too/long/program"));
}

} // namespace
