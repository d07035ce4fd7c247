/*
 * Runs the simulated ISDN exchange, the reader of its configuration and the command interface
 * against expected lines and answers. The fixture keeps its own clock: a test acts on the
 * exchange, then Pass moves the clock on, lets the exchange work off the events that have fallen
 * due and empties the outbox into a list of shortened lines. What one Pass returns is gone for the
 * next, so the order of Dial, HangUp and Pass within a test matters. The last two tests do without
 * the fixture and read their configuration from files they write first.
 */
#include "driver/exchange.h"
#include "driver/isdn_driver.h"
#include "driver/simulator.h"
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
        // Events are worked off one by one at their own times, since advancing may bring up
        // another that is also due by now. Pass(0s) leaves the clock alone but still handles what
        // is due at this instant and fetches the lines already waiting.
        while (exchange.NextEvent() && *exchange.NextEvent() <= now)
            exchange.Advance(*exchange.NextEvent());
        std::vector<std::string> lines;
        for (const auto& [text, flags] : outbox.Take()) {
            // The last word stays if it is an event tag, as in "LO 2 SO=1"; an LS line that ends
            // in something else shrinks to "LS 1".
            std::string last = text.substr(text.rfind(' '));
            if (flags & DRVMSG_STATUS)
                lines.push_back(text.substr(0, 4) + (last.starts_with(" MS") || last.starts_with(" S") ? last : ""));
        }
        return lines;
    }

    Outbox outbox;
    // Stands after outbox because its initializer uses it, and members are built in the order of
    // declaration.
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
    // Channel 2 joins what channel 1 opened, so it brings LU and LO lines but no HU or HO of its
    // own.
    EXPECT_THAT(
        Pass(2s), ElementsAre("LS 1", "HS 1", "LS 2 MS=\"CONNECTING\"", "LU 2", "LO 2 SO=1", "LS 1", "LS 2", "HS 1"));

    // The bundle holds both channels, so the dial is refused, yet the attempt still leaves two
    // lines.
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
    // Bundling is still allowed, but two more seconds bring just LS and HS lines and no new
    // CONNECTING.
    EXPECT_THAT(Pass(2s), ElementsAre("LD 1 SE=1", "LS 2", "HS 1", "LS 2", "HS 1"));
}

// The second channel of a bundle can come before the call's own in the exchange's order.
TEST_F(Simulation, HangUpGivesUpTheJoinedChannelFirst)
{
    exchange.AllowBundling(true);
    // Shop takes channel 1, which puts office on 2; when shop hangs up, the freed channel 1
    // becomes the one that joins.
    exchange.Dial(shop, now);
    Pass(1s);
    exchange.Dial(office, now);
    Pass(1s);
    exchange.HangUp(shop);
    EXPECT_THAT(Pass(1s), Contains("LS 1 MS=\"CONNECTING\""));

    // The dial on channel 1 has not come up yet, so it ends with DISCONNECTED and not with an LD
    // line, ahead of the call's own channel 2.
    exchange.HangUp(office);
    EXPECT_THAT(Pass(0s), ElementsAre("LS 1 MS=\"DISCONNECTED\"", "LD 2", "HD 2"));
    EXPECT_FALSE(exchange.NextEvent());
}

TEST_F(Simulation, AbandonedDialIsTakenBack)
{
    exchange.Dial(shop, now);
    // No time has passed since the dial, so nothing is up yet and no LU or LO line may follow.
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
    // A file that cannot be opened turns tracing off; the earlier mode does not stay in force.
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
    // The second name is a directory, which some platforms open like a file and fail to read only
    // afterwards; it must end in the same complaint.
    for (std::string unreadable : {"none.cfg", "."})
        EXPECT_THAT(ReadConfig(unreadable).complaints, ElementsAre(StartsWith(unreadable + ": cannot")));
}

// The commands as the program sends them, and the lines that they cause.
TEST(Simulator, AnswersTheProgramsCommands)
{
    test::ScratchDirectory directory;
    test::WriteFile("isdn.cfg", "channels 2\nuser Shop number 1\nuser Office multilink\n");
    std::vector<std::string> lines;
    // Captures nothing, so that it can serve as a plain function pointer; the vector comes in
    // through user.
    auto hear = [](void* user, const char* text, std::uint32_t flags) {
        if (flags & DRVMSG_STATUS)
            static_cast<std::vector<std::string>*>(user)->push_back(text);
    };
    auto simulator = std::make_unique<Simulator>("isdn.cfg", hear, &lines);
    auto command = [&](std::string_view name, std::string argument = "") {
        // Commands may write their answer into the argument, so the buffer is padded with zeros to
        // the full size.
        argument.resize(DRV_ARGUMENT_SIZE);
        return simulator->Command(name, argument.data());
    };

    // The rows run in order on one simulator and build on each other: -1 reads a switch without
    // changing it, so autodial gives 0, is set to 1, then gives 1.
    const std::pair<std::vector<std::string>, std::uint32_t> answers[] = {
        {{"CHANNELS"}, 2},
        {{"autodial", "-1"}, 0},
        {{"autodial", "1"}, 1},
        {{"autodial", "-1"}, 1},
        {{"multilink", "-1"}, 1},
        {{"dialin", "1"}, 1},
        {{"SETUAUTODIAL", "shop"}, 0},
        {{"RESETUMULTILINK", "Office"}, 0},
        {{"debuglevelbits", "8"}, 0},
        {{"getdebuglevelbits"}, 8},
        {{"traceappend", "sim.trc"}, 0},
        {{"tracemode"}, 2},
        {{"traceoff", ""}, 0},
        {{"tracemode"}, 0},
        {{"CONNECT", "nobody"}, 1},
        {{"DISCONNECT", "Shop"}, 1},
        {{"DISCONNECTC", "x"}, 1},
        {{"shutdown", "5"}, 0},
    };
    for (const auto& [words, answer] : answers)
        EXPECT_EQ(command(words[0], words.size() > 1 ? words[1] : ""), answer) << words[0];
    // Filled without a terminator, so the comparison holds only if the command writes one. The
    // name is still known after traceoff.
    std::string name(DRV_ARGUMENT_SIZE, 'x');
    simulator->Command("tracefilename", name.data());
    EXPECT_STREQ(name.c_str(), "sim.trc");
    simulator.reset();

    EXPECT_THAT(test::ReadFile("sim.trc"), HasSubstr("tracing the simulation to sim.trc"));
    // Order does not count here and further lines may occur. The second UL line shows both user
    // changes: A set for Shop, M gone for Office.
    EXPECT_THAT(lines,
        IsSupersetOf({R"(UL 1 CN="Shop" CI="" ON="1" DM="" CN="Office" CI="" ON="" DM="M")", "AM 0", "MM 1", "DI 0",
            "AM 1", "DI 1", R"(UL 1 CN="Shop" CI="" ON="1" DM="A" CN="Office" CI="" ON="" DM="")", "SHT 5"}));
}

} // namespace
