// Splits the driver's lines into pairs of a tag and its value.
#pragma once

#include "platform/kernel/types.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kTagLimit = 16;
inline constexpr std::size_t kValueLimit = 256;

// A value is a number or a text; the other one is then 0 or empty.
struct STag {
    std::string name;
    std::string text;
    std::optional<std::uint64_t> number = 0; // nothing when it does not fit 64 bits

    std::optional<ULONG> Number32() const;
};

// Takes the next pair off the line, which gets shorter unless it is empty. What exceeds a limit is read over.
STag DrvParseTag(std::string_view& line, std::size_t tagLimit = kTagLimit, std::size_t valueLimit = kValueLimit);
