// The program's command line.
#pragma once

#include <span>
#include <string>

struct SCommandLine {
    bool skipDeInit = false;
    bool skipDriverStart = false;
    bool memoryDebug = false;
    // Empty when not given.
    std::string profilePath;
    std::string configPath;
};

// Without the program's own name.
SCommandLine ParseCommandLine(std::span<const char* const> arguments);
