/*
 * Runs a child process with its three standard streams on files in memory, so that output can be
 * read at any moment, and repeatedly, without a pipe that could fill up and block the child. The
 * constructor forks, and the child redirects its streams and turns into the command. IsRunning is
 * the one place that collects the exit status; Signal and Wait go through it. Eventually is the
 * polling loop under all the waiting.
 */
#include "tests/desktop/harness/process.h"

#include "tests/support/scratch_directory.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

namespace test {

namespace {

using namespace std::chrono_literals;

constexpr int kNotStarted = 127;
constexpr int kSignalled = 128;

int MemoryFile(const std::string& contents = "")
{
    const int file = memfd_create("test", MFD_CLOEXEC);
    // pwrite leaves the file position at 0, so a child that gets this as its input reads from the
    // start. It also reports a failed memfd_create, as the descriptor is then -1.
    if (pwrite(file, contents.data(), contents.size(), 0) < 0)
        throw std::system_error(errno, std::generic_category());
    return file;
}

std::string ContentsOf(int file)
{
    // Opening by way of /proc gives a new file position. Reading through the descriptor itself
    // would move the position at which the child writes.
    return ReadFile("/proc/self/fd/" + std::to_string(file));
}

[[noreturn]] void Become(Command command, const Environment& environment)
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const auto& [name, value] : environment)
        value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // _exit skips the exit handlers and stream buffers copied from the test program, which would
    // otherwise run or be flushed a second time.
    _exit(kNotStarted);
}

} // namespace

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(const Command& command, const Environment& environment, const std::string& input)
    : m_output(MemoryFile())
    , m_errors(MemoryFile())
{
    const int inputFile = MemoryFile(input);
    m_id = fork();
    if (m_id < 0)
        throw std::system_error(errno, std::generic_category());
    if (m_id == 0) {
        dup2(inputFile, STDIN_FILENO);
        dup2(m_output, STDOUT_FILENO);
        dup2(m_errors, STDERR_FILENO);
        Become(command, environment);
    }
    close(inputFile);
}

Process::~Process()
{
    Signal(SIGKILL);
    Wait();
    close(m_output);
    close(m_errors);
}

bool Process::IsRunning()
{
    int status = 0;
    // The status can be collected only once, so it is stored. After that the number may belong to
    // another process, which is why Signal asks here before it kills. A child ended by SIGKILL,
    // signal 9, gives 137.
    if (!m_exitCode && waitpid(m_id, &status, WNOHANG) == m_id)
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    return !m_exitCode;
}

void Process::Signal(int signal)
{
    if (IsRunning())
        kill(m_id, signal);
}

std::optional<int> Process::Wait(std::chrono::seconds patience)
{
    return Eventually([this] { return !IsRunning(); }, patience) ? m_exitCode : std::nullopt;
}

std::string Process::Output() const
{
    return ContentsOf(m_output);
}

std::string Process::Errors() const
{
    return ContentsOf(m_errors);
}

bool Process::Prints(const std::string& text) const
{
    return Eventually([&] { return Output().find(text) != std::string::npos; });
}

long Process::WakeUps() const
{
    long count = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(m_id) + "/task")) {
        std::ifstream status(thread.path() / "status");
        for (std::string word; status >> word;) {
            // Matches both the voluntary and the nonvoluntary counter of a thread. Threads that
            // have already ended are no longer listed and drop out of the sum.
            if (long switches = 0; word.ends_with("ctxt_switches:") && status >> switches)
                count += switches;
        }
    }
    return count;
}

} // namespace test
