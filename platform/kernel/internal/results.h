// Handing results to callers: optional result pointers, text buffers, and the host's errors as return codes.
#pragma once

#include "platform/kernel/errors.h"

#include <cstring>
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

template <typename Record>
APIRET StoreRecord(const Record& record, void* buffer, ULONG size, ULONG* length = nullptr)
{
    if (size < sizeof record)
        return ERROR_BUFFER_OVERFLOW;
    std::memcpy(buffer, &record, sizeof record);
    StoreIfWanted(length, sizeof record);
    return NO_ERROR;
}

// For sizes that the host counts in 64 bits.
constexpr ULONG Saturated(std::uint64_t value)
{
    return value > UINT32_MAX ? UINT32_MAX : static_cast<ULONG>(value);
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
