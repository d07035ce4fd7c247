/*
 * Checks how program output is split into lines and prompts, and how text is placed on the
 * terminal. The parser test feeds small pieces and records both callbacks in one list, so their
 * order is checked too. The screen test captures the escape sequences and replays them into a grid
 * of characters.
 */
#include "base/console/output_parser.h"
#include "base/console/vio.h"

#include <gmock/gmock.h>

namespace {

using Events = std::vector<std::string>;

const std::string kStart = "\x1B[20h";
const std::string kEnd = "\x1B[21h";

TEST(OutputParser, CutsLinesAndPrompts)
{
    const std::string full(COutputParser::kMaxLineLength, 'x');
    // A prompt drops the text before it and the rest of its line. One that is interrupted by
    // another start, grows too long or never ends is given back as ordinary lines, and a late end
    // mark then stays in the text. A line of exactly the maximum length yields no empty line after
    // it.
    const std::pair<std::string, Events> cases[] = {
        {"abc\n\ndef\r\nrest", {"abc", "", "def", "rest"}},
        {full + "\n" + full + "y\n", {full, full, "y"}},
        {"dropped" + kStart + "Sure?" + kEnd + "too\nnext\n", {"prompt Sure?", "next"}},
        {kStart + "one\ntwo" + kEnd + "\n", {"prompt one\ntwo"}},
        {"a" + kStart + "lost\nb\n" + kStart + "c" + kEnd + "\n", {"alost", "b", "prompt c"}},
        {kStart + "lost\n" + full + "\nend" + kEnd + "\n", {"lost", full, "end" + kEnd}},
        {kStart + "lost\nlast", {"lost", "last"}},
    };
    for (const auto& [input, expected] : cases) {
        Events events;
        COutputParser parser([&](const std::string& line) { events.push_back(line); },
            [&](const std::string& text) { events.push_back("prompt " + text); });
        // Three characters at a time split the five-character marks between calls, so the parser
        // has to remember a partial mark.
        for (std::size_t at = 0; at < input.size(); at += 3)
            parser.Feed(input.substr(at, 3));
        parser.Finish();
        EXPECT_EQ(events, expected);
    }
}

// Plays what was written to the terminal onto a screen of dots.
Events Screen(const std::string& output)
{
    Events screen(4, std::string(30, '.'));
    std::size_t row = 0;
    std::size_t column = 0;
    for (const char* next = output.c_str(); *next;) {
        int length = 0;
        // Terminal positions count from one. Text written before the first position makes at()
        // throw.
        if (*next != '\x1B')
            screen.at(row - 1).at(column++ - 1) = *next++;
        else if (std::sscanf(next, "\x1B[%zu;%zuH%n", &row, &column, &length) == 2)
            next += length;
        else
            next += 2;
    }
    return screen;
}

TEST(Vio, FlowsTextIntoRectanglesAndBlanksTheRest)
{
    // The fields are row, column, height and width, counted from zero: "abcd12" breaks after four
    // characters and the third row is blanked.
    const STextRect narrow{0, 1, 3, 4};
    const STextRect wide{3, 2, 1, 25};
    testing::internal::CaptureStdout();
    EXPECT_EQ(RyVioWrtCharStrAt(&narrow, "%s%d", "abcd", 12), 6u);
    // Without arguments the text is not treated as a format.
    EXPECT_EQ(RyVioWrtCharStrAt(&wide, "%d"), 2u);
    // A control character appears as '?', so it cannot start an escape sequence.
    EXPECT_EQ(RyVioWrtCharStr(1, 10, "%c%c", 'x', '\x1B'), 2u);
    std::fflush(stdout);
    EXPECT_THAT(Screen(testing::internal::GetCapturedStdout()),
        testing::ElementsAre(".abcd.........................", ".12  .....x?..................",
            ".    .........................", "..%d                       ..."));
}

} // namespace
