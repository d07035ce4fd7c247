/*
 * Follows status text from a driver library through the pipe into the line model, first with the
 * pipe alone, then with a bound driver. In the fixture the driver calls Hear, which turns the text
 * into records and writes them to the pipe. The test's own thread takes them out in ReadUntil and
 * applies them, so the model and the version need no lock. A test binds with DrvLoad before it
 * calls DrvInit, and the fixture unloads whatever is still bound at the end.
 */
#include "app/driver/driver_binding.h"
#include "app/model/line_model.h"
#include "app/status/status_line.h"
#include "app/status/status_pipe.h"
#include "platform/kernel/dos.h"
#include "tests/support/scratch_directory.h"

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <thread>

using namespace testing;

namespace {

// A record's text follows from its writer and number, so the reader can rebuild what it expects
// and notice a record that is torn, mixed with another, lost or out of order.
TEST(StatusPipe, KeepsTheRecordsOfSeveralWritersWholeAndInOrder)
{
    constexpr ULONG kWriters = 4;
    constexpr ULONG kRecords = 3000;
    auto recordOf = [](ULONG writer, ULONG number) {
        // Numbers 0, 500 and so on up to 2500 give 70000 characters, six times per writer. The
        // others give 0 to 89, so empty texts occur too.
        return SPipeMsg{writer, number, std::string(number % 500 == 0 ? 70000 : number % 90, char('a' + writer))};
    };
    CStatusPipe pipe;
    std::jthread closer([&] {
        std::vector<std::jthread> writers;
        for (ULONG writer = 0; writer < kWriters; ++writer) {
            writers.emplace_back([&, writer] {
                for (ULONG number = 0; number < kRecords; ++number)
                    pipe.Write(recordOf(writer, number));
            });
        }
        // Destroying the threads joins them, so the pipe is closed after the last Write has
        // returned.
        writers.clear();
        pipe.Close();
    });

    std::map<ULONG, ULONG> next;
    ULONG wrong = 0;
    for (std::vector<SPipeMsg> records; !(records = pipe.ReadRecords()).empty();) {
        // The expected number is kept per writer, because the order between writers is open. One
        // lost record makes the later ones of its writer count as wrong too.
        for (const SPipeMsg& record : records)
            wrong += record != recordOf(record.code, next[record.code]++);
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_THAT(next, AllOf(SizeIs(kWriters), Each(Pair(_, kRecords))));
}

// Everything is written before the first read and on the same thread, so a Write that waited for
// room would hang here.
TEST(StatusPipe, WindowThreadWritesPastAFullPipeAndLosesNothing)
{
    constexpr ULONG kRecords = 5000;
    CStatusPipe pipe;
    for (ULONG number = 0; number < kRecords; ++number)
        pipe.Write({PIPE_TRACE, number, std::string(100, 'x')});
    pipe.Close();
    // Must be dropped. If it came through, its value 0 would be compared with 5000.
    pipe.Write({PIPE_TRACE, 0, "too late"});

    ULONG count = 0;
    for (std::vector<SPipeMsg> records; !(records = pipe.ReadRecords()).empty();) {
        for (const SPipeMsg& record : records)
            ASSERT_EQ(record.value, count++);
    }
    EXPECT_EQ(count, kRecords);
}

class DriverBinding : public Test {
protected:
    ~DriverBinding() override
    {
        // Nobody reads the pipe any more, so it is closed before the unload, during which a driver
        // thread may still call Hear. Both happen in the destructor's body, while the members that
        // Hear uses still exist.
        pipe.Close();
        DrvUnload();
    }

    // May run on a thread of the driver, so it touches nothing but the atomic counter and the
    // pipe. Text flagged as trace is not parsed, whatever other flags it has, and a line that does
    // not parse is counted but not passed on.
    static void Hear(void* user, const char* text, ULONG flags)
    {
        auto& test = *static_cast<DriverBinding*>(user);
        ++test.calls;
        if (flags & DRVMSG_TRACE)
            test.pipe.Write({PIPE_TRACE, 0, text});
        else if (std::optional<SPipeMsg> record = StatusLineToRecord(text))
            test.pipe.Write(*record);
    }

    // The condition is tested between batches, so the model may already be past the state waited
    // for. There is no time limit: pass a condition that the driver is sure to bring about.
    void ReadUntil(const std::function<bool()>& done)
    {
        while (!done()) {
            for (const SPipeMsg& record : pipe.ReadRecords())
                Apply(record);
        }
    }

    void Apply(const SPipeMsg& record)
    {
        model.Apply(record);
        if (std::optional<SDriverVersion> announced = ParseStartLine(record.Text()))
            version = *announced;
    }

    test::ScratchDirectory directory;
    CStatusPipe pipe;
    CLineModel model;
    SDriverVersion version;
    std::atomic<int> calls = 0;
};

TEST_F(DriverBinding, SimulatedDriverDialsBundlesAndHangsUp)
{
    EXPECT_EQ(DrvCommand("VERSION"), kDriverNotBound);
    ASSERT_TRUE(DrvLoad(TARVOLIN_BIN_DIR "/zendrik.so"));
    // The directory in the name is ignored, but a different extension is not.
    EXPECT_NE(DrvFindModule("some\\where\\zendrik"), NULLHANDLE);
    EXPECT_EQ(DrvFindModule("zendrik.x"), NULLHANDLE);
    PIB* process = nullptr;
    TIB* thread = nullptr;
    DosGetInfoBlocks(&thread, &process);
    EXPECT_NE(DrvFindModule("zendrik", process->pib_ulpid), NULLHANDLE);
    // The library is loaded in this process, not in its parent.
    EXPECT_EQ(DrvFindModule("zendrik", process->pib_ulppid), NULLHANDLE);
    DrvInit(".\\ISDN.CFG", Hear, this);
    // The model ignores records for channels it does not have, so the channels are made before the
    // first read. Records that arrive earlier wait in the pipe.
    model.MakeChannels(DrvCommand("CHANNELS"));
    EXPECT_EQ(DrvQueryText("tracefilename"), "zendrik.trc");
    ReadUntil([&] { return model.Users().Count() == 3; });
    EXPECT_TRUE(version.HasDialIn());
    EXPECT_THAT(version.text, HasSubstr("simulation"));

    DrvCommand("CONNECT", "Office");
    const SChannel& high = model.Channels()[0];
    ReadUntil([&] { return high.bundleCount == 2; });
    EXPECT_EQ(model.OpenCount(), 2u);
    EXPECT_EQ(high.ip, "192.0.2.17");
    EXPECT_EQ(high.receiveHistory.maximum, 16000u);

    DrvCommand("DISCONNECT", "Office");
    ReadUntil([&] { return high.state == ChannelState::Down; });
    EXPECT_EQ(model.OpenCount() + model.ConnectingCount(), 0u);
    EXPECT_GT(high.traffic.received, 0u);
    // The user's record began empty and this was the one connection, so both counts must agree.
    EXPECT_EQ((*model.Transfers().Find("Office"))[Counter::Total].traffic, high.traffic);

    DrvDeInit();
    EXPECT_EQ(DrvUnload(), NO_ERROR);
    // Unloading with nothing bound succeeds as well, which the fixture's destructor relies on.
    EXPECT_EQ(DrvUnload(), NO_ERROR);
    EXPECT_EQ(DrvCommand("VERSION"), kDriverNotBound);
}

TEST_F(DriverBinding, SaysWhyALibraryCannotBeBound)
{
    internal::CaptureStdout();
    EXPECT_FALSE(DrvLoad("no_such_driver"));
    EXPECT_FALSE(DrvLoad("incomplete_driver"));
    EXPECT_THAT(internal::GetCapturedStdout(),
        AllOf(
            StartsWith("could not load ZENDRIK.DLL, rc = "), EndsWith("could not load function Command, rc = 127\n")));
    EXPECT_EQ(DrvCommand("VERSION"), kDriverNotBound);
}

TEST_F(DriverBinding, ThreadLeftRunningSurvivesUnloadingAndIsNotHeardAgain)
{
    ASSERT_TRUE(DrvLoad("test_driver"));
    DrvInit("linger", Hear, this);
    ReadUntil([&] { return calls > 10; });
    EXPECT_EQ(DrvUnload(), NO_ERROR);
    // Taken after the unload, so calls made while it was in progress are allowed. From here on the
    // count must stand still.
    int heard = calls;
    DosSleep(50); // the thread calls every millisecond, and would fault in an unmapped library
    EXPECT_EQ(calls, heard);

    // Bound again, without a listener, to end the thread: it would reach the listener of a later test.
    ASSERT_TRUE(DrvLoad("test_driver"));
    DrvCommand("let go");
}

} // namespace
