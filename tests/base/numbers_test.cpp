/*
 * Checks 64-bit arithmetic on pairs of 32-bit words, its conversion to and from text, and the
 * rounding functions. Operations write through a result pointer and return it, so calls can be
 * nested and results compared at once. The values are chosen to carry between the words, to
 * overflow or to reach a limit.
 */
#include "base/numbers/math.h"
#include "base/numbers/qword.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr std::uint64_t kLargest = ~std::uint64_t{0};

TEST(QWord, ArithmeticCarriesBetweenTheWordsAndWraps)
{
    const CQWord full{0xFFFFFFFF, 0};
    // The low word comes first, so this is 2 * 2^32 + 3.
    const CQWord big{3, 2};
    const CQWord zero{};
    CQWord result = full;
    EXPECT_EQ(*CQWord::Inc(&result), (CQWord{0, 1}));
    EXPECT_EQ(*CQWord::Dec(&result), full);
    // The result is also an operand. The low words give 2 and a carry, the high words 0 + 2 + 1.
    EXPECT_EQ(*CQWord::Add(&result, &result, &big), (CQWord{2, 3}));
    EXPECT_EQ(CQWord::SubULong(&result, &zero, 1)->Value(), kLargest);
    // The product of the two high words lies beyond 64 bits and is lost, leaving 9 and 2 * 3 * 2.
    EXPECT_EQ(*CQWord::Mul(&result, &big, &big), (CQWord{9, 12}));
    EXPECT_EQ(*CQWord::Mul32(&result, 0x80000000, 6), (CQWord{0, 3}));
    EXPECT_EQ(*CQWord::Shl(&result, &big, 33), (CQWord{0, 6}));
    EXPECT_EQ(*CQWord::Shr(&result, &big, 33), (CQWord{1, 0}));
    EXPECT_EQ(*CQWord::Divide(&result, &big, &full), (CQWord{2, 0}));
    // Division by zero yields the largest value and does not trap.
    EXPECT_EQ(CQWord::DivideULong(&result, &big, 0)->Value(), kLargest);
    EXPECT_EQ(CQWord::HighBit(&big), 33);
    EXPECT_EQ(CQWord::HighBitULong(0), -1);

    double value = 0;
    // -1.7 becomes -2, not -1, and the way back reads the 64 bits as signed.
    EXPECT_EQ(*CQWord::ToDouble(&value, CQWord::FromDouble(&result, -1.7)), -2.0);
}

TEST(QWord, FormatsWithSeparatorsAndWidth)
{
    // The width includes the separators and never cuts digits. A zero separator means none.
    const std::tuple<std::uint64_t, ULONG, char, std::string> cases[] = {
        {0, 0, '.', "0"},
        {999, 2, '.', "999"},
        {1234567, 12, '.', "   1.234.567"},
        {999999999999999, 0, 0, "999999999999999"},
        {kLargest, 0, ',', "18,446,744,073,709,551,615"},
    };
    for (const auto& [number, width, separator, expected] : cases) {
        char buffer[32];
        CQWord value = CQWord::From(number);
        EXPECT_EQ(CQWord::Format(buffer, width, separator, &value), expected.size());
        EXPECT_EQ(buffer, expected);
    }
}

TEST(QWord, ParsesUpToTheFirstForeignCharacterOrTwentyDigits)
{
    // Letters count in either case, so "zZ" is 35 * 36 + 35. Separators are skipped. Parsing stops
    // after twenty digits, here exactly at the largest value, and leaves the 7.
    const std::tuple<const char*, ULONG, std::uint64_t, const char*> cases[] = {
        {"1f", 16, 31, ""},
        {"1f", 10, 1, "f"},
        {"zZ[", 36, 1295, "["},
        {"1.234.567 x", 10, 1234567, " x"},
        {"184467440737095516157", 10, kLargest, "7"},
    };
    for (const auto& [text, base, expected, rest] : cases) {
        CQWord value{};
        const char* end = nullptr;
        EXPECT_EQ(CQWord::Parse(&value, text, &end, base, '.')->Value(), expected);
        EXPECT_STREQ(end, rest);
    }
}

TEST(Math, RoundsHalvesAwayFromZeroAndCarries)
{
    EXPECT_EQ(RyMathRunden(2.5, 0), 3);
    EXPECT_EQ(RyMathRunden(-2.5, 0), -3);
    EXPECT_EQ(RyMathRunden(1.2345, 2), 1.23);

    double value = 299.7;
    // 299.7 is rounded to 300 before it is split, so the whole part becomes 3 and the rest 0,
    // never a rest of 100.
    EXPECT_EQ(RySplitKomma(&value, 100), 0u);
    EXPECT_EQ(value, 3);
}

TEST(Math, FactorialsReachTheLimitOfTheType)
{
    EXPECT_EQ(Fakultaet(0), 1);
    EXPECT_EQ(Fakultaet(10), 3628800);
    // 1754! is the last factorial that fits an 80-bit long double; a double ends at 170!. Beyond
    // that the result is -1.
    EXPECT_TRUE(std::isfinite(Fakultaet(1754)));
    EXPECT_EQ(Fakultaet(1755), -1);
}

} // namespace
