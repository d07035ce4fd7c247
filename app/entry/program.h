// The program from start to end.
#pragma once

#include "platform/kernel/types.h"

#include <span>

// Registers the resources and window classes that the main window needs.
void RegisterProgramWindows(LHANDLE anchorBlock);

// Takes the arguments without the program's name, and returns the exit code.
ULONG RunProgram(std::span<const char* const> arguments);
