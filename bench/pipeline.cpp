// Status and trace lines on their way into the main window, which paints on the in-memory display.

#include "app/entry/program.h"
#include "app/main_window/main_window.h"
#include "app/trace/trace_window.h"
#include "base/text/string.h"
#include "driver/isdn_driver.h"
#include "platform/display/memory_display.h"
#include "resources/main_window_ids.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr ULONG kStatusLines = 1000000;

const std::vector<std::string>& StatusLineTexts()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> made;
        for (ULONG line = 1; line <= kStatusLines; ++line)
            made.push_back(
                RyFormat("HS 1 CN=\"Office\" TT=%u RX=%u TX=%u RR=4100 TR=800", line / 1000, line, line / 4));
        return made;
    }();
    return lines;
}

// The main window without a driver or a profile.
class Program {
public:
    Program()
    {
        platform::InstallDisplay(std::make_shared<platform::MemoryDisplay>());
        m_anchor = WinInitialize(0);
        m_queue = WinCreateMsgQueue(m_anchor, 0);
        RegisterProgramWindows(m_anchor);
        // The holder in m_main owns the window from here on.
        m_main.emplace(new (CRyWin::NewTop(nullptr, m_anchor, NULLHANDLE, CMain::kProfileApplication, "Main"))
                CMain("\"" TARVOLIN_BIN_DIR "/Tarvolin.hlp\"", {}));
        // Has to be set before CreateMain to be in force while the window is set up.
        Main().Settings().neverShowLogo = true;
        Main().CreateMain();
        Main().TraceWindow()->StopRedirection();
        Pump();
    }

    ~Program()
    {
        // Done by hand because members are destroyed after this body, when the queue and the
        // anchor would already be gone.
        m_main.reset();
        WinDestroyMsgQueue(m_queue);
        WinTerminate(m_anchor);
    }

    CMain& Main() { return **m_main; }

    // Handles what is queued and returns once the queue is empty, whereas RunUntilQuit waits for
    // more until the quit message comes.
    void Pump() const
    {
        for (QMSG message; WinPeekMsg(m_anchor, &message, NULLHANDLE, 0, 0, PM_REMOVE);)
            WinDispatchMsg(m_anchor, &message);
    }

    void RunUntilQuit() const
    {
        for (QMSG message; WinGetMsg(m_anchor, &message, NULLHANDLE, 0, 0);)
            WinDispatchMsg(m_anchor, &message);
    }

private:
    HAB m_anchor;
    HMQ m_queue;
    std::optional<CRyWinHolder<CMain>> m_main;
};

// One write for each record, and a reader that takes whatever is there and looks at nothing.
void BarePipe(benchmark::State& state)
{
    // 12 + 1 - 4 = 9 bytes on top of the text. The longest line has 60 characters, so a record
    // takes at most 69 of the 128 bytes.
    constexpr std::size_t kHeaderForCodeAndNumber = 12 + 1 - (sizeof "HS 1" - 1);
    const std::vector<std::string>& lines = StatusLineTexts();
    for ([[maybe_unused]] auto round : state) {
        int ends[2];
        if (pipe(ends) != 0)
            return state.SkipWithError("no pipe");
        std::jthread writer([&] {
            char record[128] = {};
            for (const std::string& line : lines) {
                if (write(ends[1], record, line.copy(record, sizeof record) + kHeaderForCodeAndNumber) < 0)
                    break;
            }
            // The reader's loop ends when read returns 0, which takes a closed writing end;
            // without this the round would hang.
            close(ends[1]);
        });
        for (char buffer[32768]; read(ends[0], buffer, sizeof buffer) > 0;) { }
        close(ends[0]);
    }
}
BENCHMARK(BarePipe)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void StatusLines(benchmark::State& state)
{
    const std::vector<std::string>& lines = StatusLineTexts();
    Program program;
    CMain& main = program.Main();
    for ([[maybe_unused]] auto round : state) {
        // Sends from a thread of its own while this one runs the message loop. The round ends with
        // the quit message, so the last line, SHT 0, has to bring it about. The thread is joined
        // before the next round.
        std::jthread driver([&] {
            main.IsdnMsg("HO 1", DRVMSG_STATUS);
            for (const std::string& line : lines)
                main.IsdnMsg(line.c_str(), DRVMSG_STATUS);
            main.IsdnMsg("HD 1", DRVMSG_STATUS);
            main.IsdnMsg("SHT 0", DRVMSG_STATUS);
        });
        program.RunUntilQuit();
    }
    // Each round's last line says RX=1000000, and the total adds up over the rounds, so three of
    // them must give 3000000.
    std::uint64_t counted = (*main.Model().Transfers().Find("Office"))[Counter::Total].traffic.received;
    if (counted != std::uint64_t{kStatusLines} * state.iterations())
        state.SkipWithError("lines were lost");
}
BENCHMARK(StatusLines)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

std::size_t HeapInUse()
{
    struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped by malloc on their own and are missing from uordblks, so hblkhd is
    // added.
    return heap.uordblks + heap.hblkhd;
}

// One more line of 80 characters, stored, scrolled to and painted, when there are that many already.
void TraceLine(benchmark::State& state)
{
    const std::string line(80, 'x');
    Program program;
    program.Main().Settings().trace.jumpToEnd = true;
    program.Main().Command(ids::kTraceItem, CMDSRC_MENU, false);
    CTrace& trace = *program.Main().TraceWindow();
    // One line is stored and painted beforehand, so that what the first one allocates once is not
    // counted as storage for text.
    trace.Print(line);
    program.Pump();

    std::size_t heapBefore = HeapInUse();
    for (std::int64_t count = 1; count <= state.range(0); ++count) {
        trace.Print(line);
        // Pumps now and then, so that messages do not pile up over a million lines.
        if (count % 1000 == 0)
            program.Pump();
    }
    // Heap bytes per character of text: 1000 lines have 80000 characters, so a growth of 160000
    // bytes gives 2.
    state.counters["store_per_text"] = double(HeapInUse() - heapBefore) / double(state.range(0) * line.size());

    for ([[maybe_unused]] auto round : state) {
        trace.Print(line);
        program.Pump();
    }
}
BENCHMARK(TraceLine)->Arg(1000)->Arg(1000000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
