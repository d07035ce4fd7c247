/*
 * Turns a byte count into text, either in a fixed unit or in one that grows with the value. The
 * separators come from the national settings by way of SByteFormat, with a point where no decimal
 * separator is set.
 */
#include "app/model/byte_text.h"

#include "base/numbers/qword.h"
#include "base/text/national.h"

namespace {

constexpr std::string_view kUnitLetters = " KMGTPEZY";
constexpr std::uint64_t kLargestUnscaled = 1024;

} // namespace

SByteFormat::SByteFormat(SByteScale byteScale, const SNationalSettings& national)
    : scale(byteScale)
    , decimalSeparator(national.sDecimal[0] ? national.sDecimal[0] : '.')
    , thousandsSeparator(national.sThousand[0])
{
}

std::string Ulong2Text0(std::uint64_t value, const SByteFormat& format)
{
    ByteUnit unit = format.scale.unit;
    if (unit == ByteUnit::Byte || (unit == ByteUnit::Automatic && value <= kLargestUnscaled))
        return CQWord::From(value).Text(0, format.thousandsSeparator);

    std::uint64_t base = format.scale.per1024 ? 1024 : 1000;
    int fixedLevel = static_cast<int>(unit) - static_cast<int>(ByteUnit::Byte);
    int level = 0;
    std::uint64_t tenths = 0;
    do {
        tenths = value % base / 100;
        value /= base;
        ++level;
    } while (unit == ByteUnit::Automatic ? value > base : level < fixedLevel);

    // In steps of 1024 the remainder divided by 100 can be 10, which carries into the whole
    // number: 2047 leaves 1023, so it becomes 2,0K and not 1,10K. 1536 leaves 512 and gives 1,5K.
    return CQWord::From(value + tenths / 10).Text(0, format.thousandsSeparator) + format.decimalSeparator
        + static_cast<char>('0' + tenths % 10) + kUnitLetters[level];
}

std::string Ulong2Text1(std::string_view prefix, std::uint64_t value, const SByteFormat& format)
{
    return std::string(prefix) + Ulong2Text0(value, format) + "!T";
}
