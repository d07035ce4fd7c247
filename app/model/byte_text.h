// Byte counts as text, with a unit letter.
#pragma once

#include "platform/kernel/types.h"

#include <string>
#include <string_view>

struct SNationalSettings;

enum class ByteUnit : BYTE { Automatic, Byte, Kilo, Mega, Giga };

struct SByteScale {
    ByteUnit unit = ByteUnit::Automatic;
    bool per1024 = true; // else 1000
};

struct SByteFormat {
    SByteFormat(SByteScale byteScale, const SNationalSettings& national);

    SByteScale scale;
    char decimalSeparator;
    char thousandsSeparator;
};

// "812", "1,5K", "2.047,0M".
std::string Ulong2Text0(std::uint64_t value, const SByteFormat& format);
// The same as one cell of a list, behind some markup.
std::string Ulong2Text1(std::string_view prefix, std::uint64_t value, const SByteFormat& format);
