/*
 * Feeds status lines to the line model and checks what it derives from them: traffic per user,
 * channel states, graphs and the user list. Each line is parsed into a record and applied on the
 * calling thread, without a driver or a pipe, so results can be read right after Feed. Counts in
 * the lines are running totals of a connection, and much of the testing is about adding only their
 * growth, to the right user.
 */
#include "app/model/line_model.h"
#include "app/status/status_line.h"
#include "base/text/national.h"
#include "tests/support/scratch_directory.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

void Feed(CLineModel& model, const std::vector<std::string>& lines)
{
    // A line that does not parse makes value() throw, so a mistyped test line fails instead of
    // being skipped.
    for (const std::string& line : lines)
        model.Apply(StatusLineToRecord(line).value());
}

// "name:seconds/received" for each statistics record.
std::string Totals(const CLineModel& model)
{
    std::string text;
    for (const STransferStat* record : model.Transfers().All()) {
        const STraffic& traffic = (*record)[Counter::Total].traffic;
        text += record->name + ":" + std::to_string(traffic.seconds) + "/" + std::to_string(traffic.received) + " ";
    }
    return text;
}

TEST(LineModel, CountsEachByteOnceForTheRightUser)
{
    // In "two calls" the second connection starts again from zero, so 10 and 15 add up to 25. In
    // "reused without a down" the new name starts a new count, so b gets 12 and not the difference
    // of 2. In "too large" the total stays at 4294967295 when the other channel adds 7, instead of
    // wrapping round.
    const struct {
        const char* story;
        std::vector<std::string> lines;
        const char* totals;
    } cases[] = {
        {"two calls", {"HU 1 CN=a", "HS 1 TT=2 RX=10", "HD 1", "HU 1 CN=a", "HO 1", "HS 1 TT=1 RX=15"}, "a:3/25 "},
        {"name first with HO", {"HU 1 RX=4", "HO 1 CN=a", "HS 1 RX=10"}, "a:0/10 "},
        {"channel reused", {"HO 1 CN=a RX=10", "HD 1", "HU 1 RX=3", "HO 1 CN=b", "HS 1 RX=20"}, "a:0/10 b:0/20 "},
        {"reused without a down", {"HO 1 CN=a RX=10", "HU 1 CN=b RX=12"}, "a:0/10 b:0/12 "},
        {"name not repeated", {"HO 1 CN=a RX=10", "HD 1", "HU 1", "HO 1", "HS 1 RX=20"}, "a:0/30 "},
        {"last counts with HD", {"HO 1 CN=a RX=10", "HD 1 TT=9 RX=17"}, "a:9/17 "},
        {"name blanked with HD", {"HO 1 CN=a RX=10", "HD 1 RX=17 CN="}, "a:0/17 "},
        {"name blanked later", {"HO 1 CN=a RX=10", "HD 1", "HS 1 RX=10 CN=", "HO 1 CN=b RX=2"}, "a:0/10 b:0/2 "},
        {"counts before the first HO", {"HS 1 CN=a RX=10", "HO 1 CN=a RX=12"}, "a:0/12 "},
        {"old counts repeated", {"HO 1 CN=a RX=10", "HD 1", "HS 1 CN=a RX=10", "HD 1 RX=10"}, "a:0/10 "},
        {"zeros with HD", {"HO 1 CN=a TT=5 RX=10", "HD 1 TT=0 RX=0"}, "a:5/10 "},
        {"two high channels", {"HO 1 CN=a RX=10", "HO 2 CN=A RX=5", "HS 1 RX=11", "HS 2 RX=7"}, "a:0/18 "},
        {"no name", {"HO 1 RX=10", "HS 1 CN=\"\" RX=20"}, ""},
        {"low channels", {"LO 1 CN=a RX=10"}, ""},
        {"no such channel", {"HO 3 CN=a RX=10", "HO 0 CN=a"}, ""},
        {"too large", {"HO 1 CN=a TT=4294967295", "HS 1 TT=4294967296 RX=1", "HO 2 CN=a TT=7"}, "a:4294967295/1 "},
    };
    for (const auto& each : cases) {
        CLineModel model;
        // Channels are numbered from 1 in the lines, so with two of them both 0 and 3 are outside
        // and must leave no record.
        model.MakeChannels(2);
        Feed(model, each.lines);
        EXPECT_EQ(Totals(model), each.totals) << each.story;
    }
}

class Line : public Test {
protected:
    Line() { model.MakeChannels(2); }
    // The member hides the free function of the same name, so the call has to be qualified.
    void Feed(const std::vector<std::string>& lines) { ::Feed(model, lines); }

    CLineModel model;
};

// The channel has already reported 100 when the monthly counter is cleared. The next line says
// 130, of which the month may get just the 30 that are new, while the total goes on to 130.
TEST_F(Line, ResetWhileConnectedStaysAReset)
{
    Feed({"HO 1 CN=a RX=100"});
    STransferStat& record = *model.Transfers().Find("a");
    ResetCounter(record, Counter::Monthly, ResetCause::ByHand, CRyNational());
    Feed({"HS 1 RX=130"});
    EXPECT_EQ(record[Counter::Monthly].traffic.received, 30u);
    EXPECT_EQ(record[Counter::Total].traffic.received, 130u);
}

// A channel that is still connecting is in both counts: with channel 1 connecting and channel 2
// open they are 2 and 1. Repeated LU and LD lines must not count twice.
TEST_F(Line, CountsOfChannelsFollowTheirStates)
{
    Feed({"LD 1", "LS 1 MS=DISCONNECTED", "LS 1 MS=CONNECTING", "LU 1", "LU 1", "LO 2"});
    EXPECT_EQ(model.OpenCount(), 2u);
    EXPECT_EQ(model.ConnectingCount(), 1u);
    Feed({"LD 1", "LD 1"});
    EXPECT_EQ(model.OpenCount(), 1u);
    EXPECT_EQ(model.ConnectingCount(), 0u);

    model.MakeChannels(UINT32_MAX);
    EXPECT_EQ(model.ChannelCount(), CLineModel::kMostChannels);
}

// Samples are percentages of the limit times the channels in the bundle. 500 of 1000 gives 50, and
// 500 of 2000 gives 25 once channel 2 has joined. After it leaves, the huge rate is held at 100.
// The repeated LO and LD lines must not change the bundle again. The send limit of 0 does not
// count as a limit: 4000 still gives 50.
TEST_F(Line, GraphsScaleByTheLimitsOfTheBundle)
{
    test::ScratchDirectory directory;
    CRyPrf profile;
    ASSERT_EQ(profile.Open(NULLHANDLE, "a.ini"), NO_ERROR);
    WriteRateLimits(&profile, "Ann", {1000, 0});
    model.UseProfile(&profile);

    const SChannel& high = model.Channels()[0];
    Feed({"UL 1 CN=Ann", "HO 1 CN=ANN", "HS 1 RR=500 TR=4000", "LO 2 CN=ann SO=1", "LO 2 SO=1", "HS 1 RR=500"});
    Feed({"LD 2 SE=1", "LD 2 SE=1", "HS 1 RR=4294967295"});
    EXPECT_THAT(std::span(high.receiveHistory.samples).last(4), ElementsAre(0, 50, 25, 100));
    EXPECT_EQ(high.sendHistory.samples.back(), 50);
    EXPECT_EQ(high.bundleCount, 1u);
}

TEST_F(Line, UserListFollowsTheDriver)
{
    // Fields belong to the last CN before them. Those ahead of the first name, or after an empty
    // one, are dropped, so a has no ci. The list is sorted by name, which puts b second although
    // it came first.
    Feed({"UL 1 CI=lost DM=A CN=b CI=x ON=\"12\" DM=AM CN=\"\" CI=lost CN=a"});
    const CUserList& users = model.Users();
    ASSERT_EQ(users.Count(), 2u);
    const SUser& b = *users.At(1);
    EXPECT_EQ(std::tie(b.ci, b.on, b.autodial, b.multilink), std::make_tuple("x", "12", true, true));
    EXPECT_EQ(users.At(0)->ci, "");

    // Empties the collected changes, so that the next call reports the second line alone.
    model.TakeChanges();
    // The names differ only in case, so the list stays as it is and no statistics are added. Just
    // b has a new DM value, so one row changes.
    Feed({"UL 1 CN=A CN=B DM=M"});
    SModelChanges changes = model.TakeChanges();
    EXPECT_FALSE(changes.userList);
    EXPECT_THAT(changes.userRows, ElementsAre("b"));
    EXPECT_EQ(model.Transfers().Count(), 2u);
}

// The empty UL line removes a from the driver's list while two channels carry it. After HD 1 the
// second channel still holds the entry, and HD 2 lets it go.
TEST_F(Line, UnlistedUserStaysUntilTheLastConnectionEnds)
{
    Feed({"UL 1 CN=a CN=b", "HO 1 CN=a", "HO 2 CN=a", "UL 1", "HD 1"});
    ASSERT_EQ(model.Users().Count(), 1u);
    EXPECT_TRUE(model.Users().At(0)->connected);
    model.TakeChanges();
    Feed({"HD 2"});
    EXPECT_EQ(model.Users().Count(), 0u);
    EXPECT_TRUE(model.TakeChanges().userList);
}

// The LS lines carry no name, so the pending mark has to be cleared without one.
TEST_F(Line, FailedDialIsNoLongerPending)
{
    Feed({"UL 1 CN=a"});
    model.MarkDialPending("a");
    Feed({"LS 1 MS=CONNECTING"});
    EXPECT_TRUE(model.Users().At(0)->dialPending);
    Feed({"LS 1 MS=DISCONNECTED"});
    EXPECT_FALSE(model.Users().At(0)->dialPending);
}

} // namespace
