/*
 * Checks the binary form of profile files in both directions: Serialize against a layout written
 * out byte by byte, and Parse against its output, whole and damaged. The damage tests overwrite
 * single 32-bit fields at offsets computed from the record sizes, so they depend on the order in
 * which the records are laid out.
 */
#include "platform/kernel/ini_format.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

const ini::Contents kSample = {{"App", {{"empty", {}}, {"key", {1, 2, 3}}}}, {"\x84pp", {{"k", {0}}}}};

TEST(IniFormat, HasTheDocumentedLayout)
{
    // clang-format off
    const Bytes expected = {
        255, 255, 255, 255,  20, 0, 0, 0,  69, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
        0, 0, 0, 0,  42, 0, 0, 0,  0, 0, 0, 0,  2, 0, 2, 0,  40, 0, 0, 0,  'A', 0,
        0, 0, 0, 0,  0, 0, 0, 0,  2, 0, 2, 0,  66, 0, 0, 0,  1, 0, 1, 0,  68, 0, 0, 0,  'k', 0,  7};
    // clang-format on
    EXPECT_EQ(ini::Serialize({{"A", {{"k", {7}}}}, {"no keys", {}}}), expected);
    // Contents without applications must survive the round trip too.
    for (const ini::Contents& contents : {kSample, ini::Contents()})
        EXPECT_EQ(ini::Parse(ini::Serialize(contents)), contents);
}

TEST(IniFormat, RejectsTruncatedCyclicAndForeignFiles)
{
    Bytes sound = ini::Serialize(kSample);
    for (std::size_t size = 1; size < sound.size(); ++size)
        EXPECT_FALSE(ini::Parse(ByteView(sound).first(size))) << size;

    constexpr ULONG kApplication = ini::Head::kSize;
    constexpr ULONG kKey = kApplication + ini::ApplicationRecord::kSize + sizeof "App";
    // A link that points to its own record would make a careless reader loop for ever. In the last
    // case the length 2 covers "em" of "empty", whose second byte is not the terminating zero.
    const std::tuple<const char*, ULONG, ULONG> damages[] = {{"signature", 0, 0x464C457F},
        {"application cycle", kApplication, kApplication}, {"key cycle", kKey, kKey},
        {"link outside", kKey, 0xFFFFFFF0}, {"value outside", kKey + 16, 0xFFFFFFFF}, {"empty name", kKey + 8, 0},
        {"name without end", kKey + 8, 0x00020002}};
    for (auto [what, offset, value] : damages) {
        Bytes damaged = sound;
        std::memcpy(&damaged[offset], &value, sizeof value);
        EXPECT_FALSE(ini::Parse(damaged)) << what;
    }
}

// Old copy tools padded files with ^Z to a whole number of 128-byte blocks.
TEST(IniFormat, ReadsUpToTheStatedLengthAndTakesAnEmptyValueFromAnywhere)
{
    const Bytes sound = ini::Serialize(kSample);
    // One stray byte and a whole extra block are both ignored, because the head states the length.
    for (std::size_t tail : {1, 128}) {
        Bytes padded = sound;
        padded.resize(sound.size() + tail, 0x1A);
        EXPECT_EQ(ini::Parse(padded), kSample) << tail;
    }

    // "empty" is the first key of the first application.
    constexpr ULONG kEmptyValueOffset = ini::Head::kSize + ini::ApplicationRecord::kSize + sizeof "App" + 20;
    Bytes farAway = sound;
    const ULONG beyond = 0xFFFFFFF0;
    // An empty value has no bytes to read, so an offset far outside the file does no harm.
    std::memcpy(&farAway[kEmptyValueOffset], &beyond, sizeof beyond);
    EXPECT_EQ(ini::Parse(farAway), kSample);
}

} // namespace
