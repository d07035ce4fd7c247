/*
 * Does 64-bit unsigned arithmetic on pairs of 32-bit words and converts them to and from doubles
 * and text. The arithmetic follows one path: Value() joins the words, the operation runs on the
 * native integer, and Store splits the outcome into the result. Operands are read in full before
 * anything is written, so the result may overwrite one of them.
 */
#include "base/numbers/qword.h"

#include "base/text/string.h"
#include "base/text/text_functions.h"
#include "base/trap/guarded_call.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr ULONG kBits = 64;
constexpr int kMaxDigits = 20;
constexpr ULONG kValueOfA = 10;

CQWord* Store(CQWord* result, std::uint64_t value)
{
    *result = CQWord::From(value);
    return result;
}

std::uint64_t Quotient(std::uint64_t dividend, std::uint64_t divisor)
{
    return divisor ? dividend / divisor : kAllOnes;
}

// Decimal digits count in every base.
std::optional<ULONG> DigitValue(char character, ULONG base)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    // A character below the first letter becomes a huge unsigned number, so one comparison rejects
    // both sides of the range. In base 16, 'f' is 37 past 'A' and fails, then 5 past 'a' and gives
    // 15; 'g' would give 16 and is refused.
    for (char first : {'A', 'a'}) {
        auto letter = static_cast<ULONG>(character - first);
        if (letter <= 'Z' - 'A' && kValueOfA + letter < base)
            return kValueOfA + letter;
    }
    return std::nullopt;
}

} // namespace

CQWord* CQWord::And(CQWord* result, const CQWord* a, const CQWord* b)
{
    return Store(result, a->Value() & b->Value());
}

CQWord* CQWord::Or(CQWord* result, const CQWord* a, const CQWord* b)
{
    return Store(result, a->Value() | b->Value());
}

CQWord* CQWord::Shl(CQWord* result, const CQWord* a, ULONG count)
{
    // C++ leaves a shift by 64 or more undefined, so such counts are answered with 0 here.
    return Store(result, count < kBits ? a->Value() << count : 0);
}

CQWord* CQWord::Shr(CQWord* result, const CQWord* a, ULONG count)
{
    return Store(result, count < kBits ? a->Value() >> count : 0);
}

CQWord* CQWord::Add(CQWord* result, const CQWord* a, const CQWord* b)
{
    return Store(result, a->Value() + b->Value());
}

CQWord* CQWord::Sub(CQWord* result, const CQWord* a, const CQWord* b)
{
    return Store(result, a->Value() - b->Value());
}

CQWord* CQWord::AddULong(CQWord* result, const CQWord* a, ULONG n)
{
    return Store(result, a->Value() + n);
}

CQWord* CQWord::SubULong(CQWord* result, const CQWord* a, ULONG n)
{
    return Store(result, a->Value() - n);
}

CQWord* CQWord::Inc(CQWord* a)
{
    return Store(a, a->Value() + 1);
}

CQWord* CQWord::Dec(CQWord* a)
{
    return Store(a, a->Value() - 1);
}

CQWord* CQWord::Mul(CQWord* result, const CQWord* a, const CQWord* b)
{
    return Store(result, a->Value() * b->Value());
}

CQWord* CQWord::MulULong(CQWord* result, const CQWord* a, ULONG n)
{
    return Store(result, a->Value() * n);
}

CQWord* CQWord::Mul32(CQWord* result, ULONG n, ULONG m)
{
    // One factor is widened first; a 32-bit product would lose its upper half.
    return Store(result, std::uint64_t{n} * m);
}

CQWord* CQWord::Divide(CQWord* result, const CQWord* a, const CQWord* b)
{
    return Store(result, Quotient(a->Value(), b->Value()));
}

CQWord* CQWord::DivideULong(CQWord* result, const CQWord* a, ULONG n)
{
    return Store(result, Quotient(a->Value(), n));
}

int CQWord::HighBit(const CQWord* a)
{
    // bit_width counts the bits needed: 256 needs 9, so the answer is 8, and 0 needs none, which
    // gives -1.
    return static_cast<int>(std::bit_width(a->Value())) - 1;
}

int CQWord::HighBitULong(ULONG n)
{
    return static_cast<int>(std::bit_width(n)) - 1;
}

double* CQWord::ToDouble(double* result, const CQWord* a)
{
    *result = static_cast<double>(static_cast<std::int64_t>(a->Value()));
    return result;
}

CQWord* CQWord::FromDouble(CQWord* result, double value)
{
    // llrint follows the current rounding mode; by default 2.5 becomes 2 and 3.5 becomes 4.
    return Store(result, static_cast<std::uint64_t>(std::llrint(value)));
}

ULONG CQWord::Format(std::span<char> buffer, ULONG width, char separator, const CQWord* value)
{
    return RyCopyString(buffer, value->Text(width, separator));
}

std::string CQWord::Text(ULONG width, char separator) const
{
    // Grouping comes first so that separators count towards the width: 1234567 with dots takes 9
    // characters, and width 12 adds 3 blanks.
    return RyRightJustify(RyGroupDigits(Value(), separator), width);
}

CQWord* CQWord::Parse(CQWord* result, const char* text, const char** end, ULONG base, char separator)
{
    std::uint64_t value = 0;
    // Separators do not use up the digit limit, but leading zeros do. Twenty decimal digits can
    // exceed 64 bits, and the value then wraps.
    for (int digits = 0; *text && digits < kMaxDigits; ++text) {
        if (std::optional<ULONG> digit = DigitValue(*text, base)) {
            value = value * base + *digit;
            ++digits;
        } else if (*text != separator) {
            break;
        }
    }
    // This is the first character not consumed, which after a full 20 digits may be another digit.
    if (end)
        *end = text;
    return Store(result, value);
}

void CQWord::TruncationError(ULONG line, ULONG high, ULONG low)
{
    std::printf("Exception in _qword, line %u, 64 bit to 32 bit truncation\nprogram terminated\n", line);
    // Flushed now, because the raise below does not return.
    std::fflush(stdout);
    RyRaiseFatal({line, high, low});
}
