#include "driver/exchange.h"
#include "driver/isdn_driver.h"
#include "tests/support/scratch_directory.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace testing;
using namespace zendrik;

namespace {

class Simulation : public Test {
protected:
    // The status lines of the next stretch of time, each cut down to its code, number and event tags.
    std::vector<std::string> Pass(std::chrono::milliseconds time)
    {
        now += time;
        while (exchange.NextEvent() && *exchange.NextEvent() <= now)
            exchange.Advance(*exchange.NextEvent());
        std::vector<std::string> lines;
        for (const auto& [text, flags] : outbox.Take()) {
            std::string last = text.substr(text.rfind(' '));
            if (flags & DRVMSG_STATUS)
                lines.push_back(text.substr(0, 4) + (last.starts_with(" MS") || last.starts_with(" S") ? last : ""));
        }
        return lines;
    }

    Outbox outbox;
    Exchange exchange{2, outbox};
    Time now;
    const User office{.name = "Office", .multilink = true};
    const User shop{.name = "Shop"};
};

TEST_F(Simulation, CallBundlesAndGoesDownInOrder)
{
    exchange.AllowBundling(true);
    ASSERT_TRUE(exchange.Dial(office, now));
    EXPECT_THAT(Pass(1s), ElementsAre("LS 1 MS=\"CONNECTING\"", "LU 1", "HU 1", "LO 1", "HO 1"));
    EXPECT_THAT(
        Pass(2s), ElementsAre("LS 1", "HS 1", "LS 2 MS=\"CONNECTING\"", "LU 2", "LO 2 SO=1", "LS 1", "LS 2", "HS 1"));

    EXPECT_FALSE(exchange.Dial(shop, now));
    EXPECT_THAT(Pass(0s), ElementsAre("LS 1 MS=\"CONNECTING\"", "LS 1 MS=\"DISCONNECTED\""));

    exchange.HangUp(office);
    EXPECT_THAT(Pass(0s), ElementsAre("LD 2 SE=1", "LD 1", "HD 1"));
    EXPECT_FALSE(exchange.NextEvent()) << "an idle exchange needs no waking";
}

TEST_F(Simulation, ChannelHungUpByHandStaysDown)
{
    exchange.AllowBundling(true);
    exchange.Dial(office, now);
    Pass(3s);
    exchange.HangUpChannel(1);
    EXPECT_THAT(Pass(2s), ElementsAre("LD 1 SE=1", "LS 2", "HS 1", "LS 2", "HS 1"));
}

TEST_F(Simulation, AbandonedDialIsTakenBack)
{
    exchange.Dial(shop, now);
    exchange.HangUpChannel(0);
    EXPECT_THAT(Pass(2s), ElementsAre("LS 1 MS=\"CONNECTING\"", "LS 1 MS=\"DISCONNECTED\"", "HD 1"));
}

TEST_F(Simulation, TraceFileTakesTheChosenLevels)
{
    test::ScratchDirectory directory;
    test::WriteFile("trace", "earlier\n");
    outbox.SetDebugLevels(static_cast<std::uint32_t>(Topic::Ppp));
    ASSERT_TRUE(outbox.SetTraceFile(TraceMode::Append, "trace"));
    exchange.Dial(shop, now);
    Pass(1s);
    EXPECT_THAT(test::ReadFile("trace"), AllOf(StartsWith("earlier\n"), HasSubstr("PPP: "), Not(HasSubstr("CONN: "))));

    ASSERT_TRUE(outbox.SetTraceFile(TraceMode::Write, ""));
    EXPECT_THAT(test::ReadFile("trace"), Not(HasSubstr("earlier")));
    EXPECT_FALSE(outbox.SetTraceFile(TraceMode::Write, "no/such/folder"));
    EXPECT_EQ(outbox.FileMode(), TraceMode::Off);
}

TEST(SimulationConfig, BadLinesAreNamedAndTheRestCounts)
{
    test::ScratchDirectory directory;
    test::WriteFile("a.cfg",
        "channels 99\nchannels 4 # enough\nuser \"A b\" number 12 multilink\r\nuser \"a B\"\n"
        "user C colour red\nuser \"D\n\nuser E comment\nuser F\nuser "
            + std::string(64, 'G'));
    Config config = ReadConfig("a.cfg");
    EXPECT_EQ(config.channels, 4u);
    EXPECT_THAT(config.users,
        ElementsAre(AllOf(Field(&User::name, "A b"), Field(&User::number, "12"), Field(&User::multilink, true)),
            Field(&User::name, "F")));
    EXPECT_THAT(config.complaints,
        ElementsAre(StartsWith("a.cfg:1:"), StartsWith("a.cfg:4:"), StartsWith("a.cfg:5:"), StartsWith("a.cfg:6:"),
            StartsWith("a.cfg:8:"), StartsWith("a.cfg:10:")));
    for (std::string unreadable : {"none.cfg", "."})
        EXPECT_THAT(ReadConfig(unreadable).complaints, ElementsAre(StartsWith(unreadable + ": cannot")));
}

} // namespace
