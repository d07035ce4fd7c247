// The real program on an X server of its own: time to its first picture, resident memory, and wake-ups while idle.

#include "tests/desktop/harness/program_test.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <thread>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;
// An odd number, so that Median picks a true middle: index 20, with 20 values on either side.
constexpr int kStarts = 41;

double ResidentMegabytes(const test::Process& process)
{
    std::string status = test::ReadFile("/proc/" + std::to_string(process.Id()) + "/status");
    // The sizeof counts the terminating zero and so also skips the tab behind the colon. stod
    // stops at the unit; the kernel gives kB, so 51200 becomes 50.
    return std::stod(status.substr(status.find("VmRSS:") + sizeof "VmRSS:")) / 1024;
}

class MeasuredProgram : public test::ProgramTest {
public:
    // The two take turns, so that whatever else the machine does slows both alike.
    void CompareStarts(benchmark::State& state)
    {
        const std::string programPath = Home().File("bin/tarvolin");
        // These first launches find the points to watch and are not timed.
        test::Point inFloor = FindCorner(FLOOR, "Floor");
        test::Point inProgram = FindCorner(programPath, "Morvex");
        std::vector<double> floor;
        std::vector<double> program;
        for (int round = 0; round < kStarts; ++round) {
            floor.push_back(MillisecondsToFirstPicture(FLOOR, inFloor));
            program.push_back(MillisecondsToFirstPicture(programPath, inProgram));
        }
        Report(state, Median(floor), Median(program));
    }

    void CompareMemory(benchmark::State& state)
    {
        const test::Process& floor = Launch({FLOOR});
        ActiveWindow("Floor");
        const test::Process& program = StartProgram();
        Dial();
        // The program is measured with a connection dialled and some seconds of running behind it,
        // not fresh from its start.
        std::this_thread::sleep_for(5s);
        Report(state, ResidentMegabytes(floor), ResidentMegabytes(program));
    }

    void CountWakeUps(benchmark::State& state)
    {
        constexpr auto kWatched = 20s;
        const test::Process& program = StartProgram();
        // Lets the start settle, so that its wake-ups do not count as idle ones. After that, 50 in
        // the 20 seconds watched give 2.5 per second.
        std::this_thread::sleep_for(2s);
        long before = program.WakeUps();
        std::this_thread::sleep_for(kWatched);
        state.counters["per_second"] = static_cast<double>(program.WakeUps() - before) / kWatched.count();
    }

private:
    // Needed because googletest declares it pure virtual; OnDesktop creates the object itself and
    // calls the measuring method directly.
    void TestBody() override { }

    // A point that the window covers at each start.
    test::Point FindCorner(const std::string& path, const std::string& title)
    {
        test::Process& process = Launch({path});
        test::Point corner = ActiveWindow(title).area.At(-8, -8);
        End(process, corner);
        return corner;
    }

    // Polls one pixel until it differs from the background, to about a millisecond. A program that
    // exits early also ends the loop. The clock is read before End, whose waiting is thus left
    // out.
    double MillisecondsToFirstPicture(const std::string& path, test::Point corner)
    {
        Clock::time_point start = Clock::now();
        test::Process& process = Launch({path});
        while (process.IsRunning() && Desktop().Pixel(corner) == m_background)
            std::this_thread::sleep_for(1ms);
        std::chrono::duration<double, std::milli> time = Clock::now() - start;
        End(process, corner);
        return time.count();
    }

    void End(test::Process& process, test::Point corner) const
    {
        std::this_thread::sleep_for(100ms);
        process.Signal(SIGTERM);
        process.Wait();
        // The window must be gone before the next launch, or its leftover pixel would end that
        // measurement at once.
        EXPECT_TRUE(Shows(corner, m_background));
    }

    static double Median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    static void Report(benchmark::State& state, double floor, double program)
    {
        state.counters = {{"floor", floor}, {"program", program}, {"ratio", program / floor}};
    }

    // Read when the object is created, before a program is launched, so it is the colour of the
    // empty desktop.
    const test::Rgb m_background = Desktop().Pixel({});
};

// Takes the method as a template argument, so that each measurement becomes a plain function to
// register. The results go out as counters, and one iteration is enough because the methods repeat
// or wait by themselves.
template <void (MeasuredProgram::*Measure)(benchmark::State&)>
void OnDesktop(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        MeasuredProgram measured;
        (measured.*Measure)(state);
    }
}

BENCHMARK(OnDesktop<&MeasuredProgram::CompareStarts>)
    ->Name("StartMilliseconds")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(OnDesktop<&MeasuredProgram::CompareMemory>)
    ->Name("ResidentMegabytes")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(OnDesktop<&MeasuredProgram::CountWakeUps>)->Name("IdleWakeUps")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
