// Gives the process another command line for one test and puts back the one that it had.
#pragma once

#include <string>
#include <string_view>

namespace test {

class ScopedCommandLine {
public:
    ScopedCommandLine(std::string_view programName, std::string_view arguments);
    ~ScopedCommandLine();
    ScopedCommandLine(const ScopedCommandLine&) = delete;
    ScopedCommandLine& operator=(const ScopedCommandLine&) = delete;

private:
    std::string m_programName;
    std::string m_arguments;
};

} // namespace test
