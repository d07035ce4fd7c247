// The real program on an X server of its own: time to its first picture, resident memory, and wake-ups while idle.

#include "tests/desktop/harness/program_test.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <thread>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kStarts = 21;

double ResidentMegabytes(const test::Process& process)
{
    std::string status = test::ReadFile("/proc/" + std::to_string(process.Id()) + "/status");
    return std::stod(status.substr(status.find("VmRSS:") + sizeof "VmRSS:")) / 1024;
}

class MeasuredProgram : public test::ProgramTest {
public:
    // The two take turns, so that whatever else the machine does slows both alike.
    void CompareStarts(benchmark::State& state)
    {
        std::vector<double> floor;
        std::vector<double> program;
        for (int round = 0; round < kStarts; ++round) {
            floor.push_back(MillisecondsToFirstPicture(FLOOR, "Floor"));
            program.push_back(MillisecondsToFirstPicture(Home().File("bin/tarvolin"), "Morvex"));
        }
        Report(state, Median(floor), Median(program));
    }

    void CompareMemory(benchmark::State& state)
    {
        const test::Process& floor = Launch({FLOOR});
        ActiveWindow("Floor");
        const test::Process& program = StartProgram();
        Dial();
        std::this_thread::sleep_for(5s);
        Report(state, ResidentMegabytes(floor), ResidentMegabytes(program));
    }

    void CountWakeUps(benchmark::State& state)
    {
        constexpr auto kWatched = 20s;
        const test::Process& program = StartProgram();
        std::this_thread::sleep_for(2s);
        long before = program.WakeUps();
        std::this_thread::sleep_for(kWatched);
        state.counters["per_second"] = static_cast<double>(program.WakeUps() - before) / kWatched.count();
    }

private:
    void TestBody() override { }

    double MillisecondsToFirstPicture(const std::string& path, const std::string& title)
    {
        auto isPainted = [&] {
            std::optional<test::ShownWindow> window = Desktop().Find(title);
            return window && Desktop().Pixel(window->area.At(-8, -8)) != 0;
        };
        Clock::time_point start = Clock::now();
        test::Process& process = Launch({path});
        while (process.IsRunning() && !isPainted())
            std::this_thread::sleep_for(1ms);
        std::chrono::duration<double, std::milli> time = Clock::now() - start;
        process.Signal(SIGTERM);
        process.Wait();
        return time.count();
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
};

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
