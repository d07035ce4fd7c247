// A child process whose output is kept, and waiting for things to come true.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test {

// A time that even a machine with every core kept busy does not need, and still well inside the runner's limit for a
// test. Only a failing test waits it out.
inline constexpr std::chrono::seconds kPatience{120};

// Asks again and again. False only after the patience has run out.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, std::chrono::seconds patience = kPatience);

using Command = std::vector<std::string>;

// Changes to the test's own environment; an empty value takes a variable away.
using Environment = std::map<std::string, std::string>;

// Starts in the current directory. It is ended with this object, and also when the test crashes.
class Process {
public:
    explicit Process(const Command& command, const Environment& environment = {}, const std::string& input = "");
    ~Process();

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int Id() const { return m_id; }
    bool IsRunning();
    void Signal(int signal);

    // The exit code, or 128 plus the signal. Nothing if it does not end. Add to the patience what the program itself
    // is meant to wait.
    std::optional<int> Wait(std::chrono::seconds patience = kPatience);

    // All that it has written so far.
    std::string Output() const;
    std::string Errors() const;
    [[nodiscard]] bool Prints(const std::string& text) const;

    // How often its threads have been given a processor so far.
    long WakeUps() const;

private:
    int m_output;
    int m_errors;
    int m_id = 0;
    std::optional<int> m_exitCode;
};

} // namespace test
