// How the host's executables and libraries are named to the program.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class ModuleKind { Program, Library };

// "/opt/tarvolin" gives "TARVOLIN.EXE" and "/opt/zendrik.so" gives "ZENDRIK.DLL". Allocates nothing; false when cut.
bool FormatModuleName(std::string_view hostPath, ModuleKind kind, std::span<char> name);

// The same with its directory, as a program path.
std::string ModulePath(std::string_view hostPath, ModuleKind kind);

// The executable of "self" or of a process id, read into the buffer. Empty when the host does not show it to us.
std::string_view ReadExecutablePath(const char* process, std::span<char> buffer);

// The host appends a remark to the name of a file that was deleted or replaced while in use.
std::string_view WithoutDeletedMark(std::string_view hostPath);

} // namespace platform
