#include "app/status/status_line.h"

#include "app/status/tag_reader.h"
#include "platform/kernel/code_page.h"

#include <algorithm>
#include <charconv>

namespace {

struct SLineCode {
    std::string_view name;
    ULONG code;
    bool hasTags;
};

constexpr SLineCode kLineCodes[] = {
    {"SHT", PIPE_SHUTDOWN, false},
    {"LS", PIPE_CHSTATUS, true},
    {"HS", PIPE_CHSTATUS | PIPE_HIGH, true},
    {"UL", PIPE_USERLIST, true},
    {"DI", PIPE_DIALIN, false},
    {"AM", PIPE_AUTODIAL, false},
    {"MM", PIPE_MULTILINK, false},
    {"LD", PIPE_CHDOWN, true},
    {"LU", PIPE_CHUP, true},
    {"LO", PIPE_CHOPEN, true},
    {"HD", PIPE_CHDOWN | PIPE_HIGH, true},
    {"HU", PIPE_CHUP | PIPE_HIGH, true},
    {"HO", PIPE_CHOPEN | PIPE_HIGH, true},
};

constexpr ULONG kWholeUserList = 1;
constexpr ULONG kDefaultExitCode = 2;
// The host keeps one byte of an exit code, and 256 must not pass for success.
constexpr ULONG kLargestExitCode = 255;

constexpr std::string_view kStartLine = "START MORVEX :";
constexpr std::size_t kVersionTextColumn = 19;
// A version number is major * kMajorStep + minor * kMinorStep + release.
constexpr ULONG kMajorStep = 10000;
constexpr ULONG kMinorStep = 100;
constexpr ULONG kLastVersionWithoutDialIn = 30302;
constexpr std::string_view kMonths[] = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

void Skip(std::string_view& text, std::size_t count)
{
    text.remove_prefix(std::min(count, text.size()));
}

// 0 where there is no number, or one too large for a version.
ULONG TakeNumber(std::string_view& text)
{
    Skip(text, text.find_first_not_of(' '));
    USHORT number = 0;
    Skip(text, std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    return number;
}

ULONG ParseRelease(std::string_view text)
{
    Skip(text, text.find_first_not_of(' '));
    if (platform::EqualIgnoringCase(text.substr(0, 2), "RC")) {
        Skip(text, 2);
        return TakeNumber(text);
    }
    const auto* month = std::find(std::begin(kMonths), std::end(kMonths), platform::ToUpper(text.substr(0, 3)));
    return month == std::end(kMonths) ? 0 : static_cast<ULONG>(month - kMonths + 1);
}

} // namespace

std::optional<SPipeMsg> StatusLineToRecord(std::string_view line)
{
    std::string_view rest = line;
    STag head = DrvParseTag(rest);
    const auto* known = std::find_if(
        std::begin(kLineCodes), std::end(kLineCodes), [&](const SLineCode& each) { return each.name == head.name; });
    if (known == std::end(kLineCodes))
        return std::nullopt;

    std::optional<ULONG> number = head.Number32();
    if (!number)
        return SPipeMsg{PIPE_TRACE1, 0, "number too large, line dropped: " + std::string(line)};
    if (known->code == PIPE_USERLIST && *number != kWholeUserList)
        return std::nullopt;
    if (known->code == PIPE_SHUTDOWN)
        number = *number == 0 ? kDefaultExitCode : std::min(*number, kLargestExitCode);

    SPipeMsg record{known->code, *number};
    if (known->hasTags)
        record.text = rest;
    return record;
}

bool SDriverVersion::HasDialIn() const
{
    return number > kLastVersionWithoutDialIn;
}

std::optional<SDriverVersion> ParseStartLine(std::string_view line)
{
    if (!line.starts_with(kStartLine))
        return std::nullopt;
    Skip(line, kVersionTextColumn);
    SDriverVersion version{std::string(line)};
    Skip(line, 1);
    version.number = TakeNumber(line) * kMajorStep;
    Skip(line, 1);
    version.number += TakeNumber(line) * kMinorStep;
    version.number += ParseRelease(line);
    return version;
}
