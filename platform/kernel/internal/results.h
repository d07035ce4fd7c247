// Handing results to callers: optional result pointers, text buffers, and the host's errors as return codes.
#pragma once

#include "platform/kernel/errors.h"

#include <span>
#include <string_view>
#include <type_traits>

namespace platform {

template <typename T>
void StoreIfWanted(T* result, std::type_identity_t<T> value)
{
    if (result)
        *result = value;
}

// Copies what fits and terminates it. False when the text was cut.
bool CopyText(std::string_view text, std::span<char> buffer);

// The return code for errno.
APIRET LastHostError();

// For host calls that answer a negative number on failure.
inline APIRET HostResult(long result)
{
    return result < 0 ? LastHostError() : NO_ERROR;
}

} // namespace platform
