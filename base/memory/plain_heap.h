// The allocator's plain mode: blocks of the C library's heap, with a registry that tells which pointers are ours.
#pragma once

#include <cstddef>

void* _RyMalloc(void* pointer, std::size_t size);
void _RyFree(void** pointer);

// 0 for anything but the start of a live block.
std::size_t RyQueryPlainBlockSize(const void* pointer);
