// Building, testing and creating paths. Both '\' and '/' separate; a path with a drive or a leading separator is
// absolute. A function that fills a buffer fails, and leaves an empty text, when the path does not fit.
#pragma once

#include "platform/kernel/dos.h"

#include <span>

// The host allows far longer paths than CCHMAXPATH; only a caller's buffer limits a result.
inline constexpr ULONG kLongestPath = 4096;

// Modes of RyMakeProgramPath.
inline constexpr ULONG kPathLastComponent = 0;
// As above, but an absolute name is taken as it is.
inline constexpr ULONG kPathLastComponentOrAbsolute = 1;
// A relative name keeps its directories, and an absolute one is taken as it is.
inline constexpr ULONG kPathKeepRelative = 2;

// The name inside the program's directory, whose missing subdirectories are created; without a name, that directory.
// Returns the buffer, or null on failure.
char* RyMakeProgramPath(std::span<char> output, const char* name, ULONG mode = kPathLastComponent);

// Puts the current directory in front of a relative name, or with `force` of any name. Null on failure.
char* RyMakeFullPath(std::span<char> output, const char* name, bool force = false);

// The current drive and directory. Returns the length with the NUL, or 0.
ULONG RyQueryCurrentDir(char* buffer, ULONG size);
APIRET RySetCurrentDir(const char* path);

// Gives each component the case that it has on disk.
char* RyCorrectPathCase(char* path);

// 0 when the path is a directory, which with `create` is made together with its missing parents.
APIRET RyCreatePath(const char* path, bool create);

// The last separator, unless that is the first character; else null.
const char* RyFindLastSlash(const char* path);
char* RyFindLastSlash(char* path);

bool RyIfPath(const char* path);
// Exists and is no directory.
bool RyIfFile(const char* path);
