// The program's switches, and arguments longer than any fixed buffer.

#include "app/entry/command_line.h"

#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

namespace {

// Each case checks five fields of the result, those its initializer leaves out against their
// defaults, so a switch that also changed another of them would fail.
TEST(CommandLine, TakesSwitchesInAnyCaseAndPathsWhole)
{
    test::ScratchDirectory home;
    // Longer than the 256 bytes that a path had room for.
    std::string deep = home.File(std::string(200, 'd'));
    // The directory really exists: the last case passes its bare path, and that must not be taken
    // for a configuration file.
    std::filesystem::create_directory(deep);
    // Two names of 200 characters pass 256 bytes together, while one name of that length would
    // exceed what common file systems accept.
    std::string config = deep + "/" + std::string(200, 'c') + ".cfg";
    test::WriteFile(config, "");
    // 409 characters, and no such file is created: the text after the colon must come back
    // unchanged.
    std::string profile = "C:\\" + std::string(400, 'p') + "\\y.ini";

    const struct {
        std::vector<std::string> arguments;
        SCommandLine expected;
    } cases[] = {
        {{"/NODEINIT", "/nothread"}, {.skipDeInit = true, .skipDriverStart = true}},
        {{"/debug"}, {.memoryDebug = true}},
        {{"/debug", "/NoDebug"}, {}},
        {{"/INI:C:\\x\\y.ini"}, {.profilePath = "C:\\x\\y.ini"}},
        {{"/ini"}, {}},
        {{"/ini:"}, {}},
        {{"/ini:" + profile}, {.profilePath = profile}},
        {{"no such file", config}, {.configPath = config}},
        {{deep}, {}},
    };
    for (const auto& [arguments, expected] : cases) {
        std::vector<const char*> words;
        for (const std::string& argument : arguments)
            words.push_back(argument.c_str());
        SCommandLine line = ParseCommandLine(words);
        // Shortened so that a failure does not print the long paths.
        std::string story = arguments.front().substr(0, 20);
        EXPECT_EQ(line.skipDeInit, expected.skipDeInit) << story;
        EXPECT_EQ(line.skipDriverStart, expected.skipDriverStart) << story;
        EXPECT_EQ(line.memoryDebug, expected.memoryDebug) << story;
        EXPECT_EQ(line.profilePath, expected.profilePath) << story;
        EXPECT_EQ(line.configPath, expected.configPath) << story;
    }
}

} // namespace
