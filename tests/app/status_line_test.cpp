#include "app/status/status_line.h"
#include "app/status/tag_reader.h"
#include "platform/kernel/code_page.h"

#include <gmock/gmock.h>

namespace {

TEST(TagReader, SplitsPairs)
{
    const std::string full(kValueLimit, 'x');
    const struct {
        std::string line, name, text;
        std::optional<std::uint64_t> number;
        std::string rest;
    } cases[] = {
        {R"(  CN = "a b\"c" TT=1)", "CN", "a b\"c", 0, " TT=1"},
        {"TT=123", "TT", "", 123, ""},
        {"TX=", "TX", "", 0, ""},
        {"I2=10.1.2.3", "I2", "", 10, ".1.2.3"},
        {R"(A=\n\r\\\q\ b)", "A", "\n\r\\q\\", 0, " b"},
        {"CN=Müller x"_cp850, "CN", "Müller"_cp850, 0, " x"},
        {"ABCDEFGHIJKLMNOPQRST=v", "ABCDEFGHIJKLMNOP", "v", 0, ""},
        {"A=\"" + full + "\\n\\\"y\" B", "A", full, 0, " B"},
        {"RX=18446744073709551615", "RX", "", UINT64_MAX, ""},
        {"RX=18446744073709551616 B", "RX", "", std::nullopt, " B"},
    };
    for (const auto& each : cases) {
        std::string_view line = each.line;
        STag tag = DrvParseTag(line);
        EXPECT_EQ(
            std::tie(tag.name, tag.text, tag.number, line), std::tie(each.name, each.text, each.number, each.rest))
            << each.line;
    }
}

TEST(StatusLine, BecomesARecord)
{
    const std::pair<const char*, std::optional<SPipeMsg>> cases[] = {
        {"LU 3 CN=peer", SPipeMsg{0x100000, 3, " CN=peer"}},
        {"HO 1", SPipeMsg{0x10300000, 1, ""}},
        {"HS x", SPipeMsg{0x10400000, 0, ""}},
        {"AM 1", SPipeMsg{0x2000000, 1}},
        {"UL 1 CN=a", SPipeMsg{0x10000, 1, " CN=a"}},
        {"UL 2 CN=a", std::nullopt},
        {"lu 1", std::nullopt},
        {"SHT 0", SPipeMsg{PIPE_SHUTDOWN, 2}},
        {"SHT 5", SPipeMsg{PIPE_SHUTDOWN, 5}},
        {"SHT 256", SPipeMsg{PIPE_SHUTDOWN, 255}},
        {"LU 4294967297", SPipeMsg{PIPE_TRACE1, 0, "number too large, line dropped: LU 4294967297"}},
    };
    for (const auto& [line, record] : cases)
        EXPECT_EQ(StatusLineToRecord(line), record) << line;
}

TEST(StatusLine, StartLineGivesTheVersion)
{
    const std::tuple<const char*, const char*, ULONG> cases[] = {
        {"START MORVEX : abc V3.03 rc2 x", "V3.03 rc2 x", 30302},
        {"START MORVEX : abc V3.10  March", "V3.10  March", 31003},
        {"START MORVEX : abc V4", "V4", 40000},
        {"START MORVEX :", "", 0},
    };
    for (const auto& [line, text, number] : cases) {
        std::optional<SDriverVersion> version = ParseStartLine(line);
        ASSERT_TRUE(version) << line;
        EXPECT_EQ(version->text, text);
        EXPECT_EQ(version->number, number) << line;
    }
    EXPECT_FALSE(ParseStartLine("START"));
}

} // namespace
