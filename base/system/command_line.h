// The process's command line. Nothing here allocates, so the trap handler may use it.
#pragma once

#include <string_view>

// True when the word occurs followed by a blank or the end of the string. It may begin inside a longer word.
bool RyIsWordInString(std::string_view string, std::string_view word);

// RyIsWordInString on the process's arguments.
bool RyIfArgument(std::string_view word);

// The name under which the program was started.
const char* RyQueryProgramName();

// The program name, the arguments and the block's end, each with its NUL.
std::string_view RyQueryCommandLineBlock();
