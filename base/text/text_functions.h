// Comparing, copying and upper-casing texts in code page 850.
#pragma once

#include "platform/kernel/dos.h"

#include <span>
#include <string_view>

// Compares two texts, each up to its end character or its NUL; without `exact`, case is ignored.
int RyStrCmp(const char* first, char firstEnd, const char* second, char secondEnd, bool exact);

// Returns the bytes copied, the NUL included.
ULONG RyStrCpy(char* destination, const char* source);

// Copies as much as fits and returns the count.
ULONG RyCopyMem(void* destination, std::size_t size, const void* source, std::size_t length);

// Copies as much as fits with a terminating NUL and returns the length of the text.
ULONG RyCopyString(char* destination, std::size_t size, const char* source, std::size_t length);
ULONG RyCopyString(std::span<char> destination, std::string_view source);

// Upper-cases in place; by default for code page 850.
APIRET RyMapCase(char* buffer, std::size_t length, const COUNTRYCODE* country = nullptr);
