/*
 * Applies the driver's channel records to the channels and passes the effects on to the links, the
 * users and the statistics. Apply hands a channel's record to ApplyChannel, which takes the values
 * first, then the dial results, then the amounts the statistics lack, and the new state last. In
 * that order the amounts of a connection's final report are still counted under its user.
 * TakeState and Rename call FollowChannels for high channels, so that link and flags match the new
 * state or name, while m_changes gathers what the windows have to show.
 */
#include "app/model/line_model.h"

#include "base/text/string.h"

#include <algorithm>

namespace {

ChannelState StateAfter(ULONG kind)
{
    return kind == PIPE_CHUP ? ChannelState::Up : kind == PIPE_CHOPEN ? ChannelState::Open : ChannelState::Down;
}

bool ComesUp(ULONG kind)
{
    return kind == PIPE_CHUP || kind == PIPE_CHOPEN;
}

// The driver counts from 0 for each connection and does not say when one begins. Repeating the last values of one that
// has ended begins none.
bool BeginsConnection(const SChannel& channel, ULONG kind, const SChannelReport& report)
{
    // While a connection lasts, only another user's name in a record that brings the channel up
    // starts a new one. Once it has ended, a smaller count is enough: after 120 seconds, a report
    // of 120 repeats the old connection, and one of 3 belongs to a new one.
    bool comesUp = ComesUp(kind);
    bool otherUser = report.user && channel.userKnown && !IsSameUser(*report.user, channel.user);
    if (!channel.ended)
        return comesUp && otherUser;
    auto falls = [](auto reported, auto last) { return reported && *reported < last; };
    const STraffic& last = channel.traffic;
    return comesUp || otherUser || falls(report.seconds, last.seconds) || falls(report.received, last.received)
        || falls(report.sent, last.sent);
}

void BeginConnection(SChannel& channel)
{
    // The name itself stays, because TakeValues gives it back when the channel opens without one.
    // Until a name is known, Count holds the amounts back.
    channel.traffic = channel.counted = {};
    channel.time.clear();
    channel.ended = false;
    channel.userKnown = false;
}

} // namespace

void CLineModel::MakeChannels(ULONG count)
{
    // The links point into m_channels and are found by the names stored there, so they must go
    // before the channels do.
    std::vector<SChannel*> links = m_links.All();
    for (const SChannel* link : links)
        m_links.Remove(link->user);
    m_channels.clear();
    m_connecting = 0;
    GrowChannels(std::min(count, kMostChannels));
}

void CLineModel::GrowChannels(ULONG number)
{
    if (number > kMostChannels)
        return;
    // Room for all, because the link list points at the high channels.
    m_channels.reserve(2 * kMostChannels);
    // A new high channel goes behind the existing high ones, so none that a link points at moves.
    // H1 H2 L1 L2 becomes H1 H2 H3 L1 L2 L3.
    for (ULONG count = ChannelCount(); count < number; ++count) {
        m_channels.insert(m_channels.begin() + count, {.number = count + 1, .level = ChannelLevel::High});
        m_channels.push_back({.number = count + 1, .level = ChannelLevel::Low});
    }
    m_changes.states = true;
}

ULONG CLineModel::OpenCount() const
{
    return static_cast<ULONG>(std::count_if(m_channels.begin(), m_channels.end(),
        [](const SChannel& channel) { return !channel.IsHigh() && channel.state != ChannelState::Down; }));
}

void CLineModel::Apply(const SPipeMsg& record)
{
    ChannelLevel level = record.code & PIPE_HIGH ? ChannelLevel::High : ChannelLevel::Low;
    if (ULONG kind = record.code & kPipeChannelKind)
        ApplyChannel(level, record.value, kind, record.Text());
    else if (record.code == PIPE_USERLIST)
        ApplyUserList(record.Text());
}

void CLineModel::ApplyChannel(ChannelLevel level, ULONG number, ULONG kind, std::string_view tags)
{
    if (number == 0 || number > ChannelCount())
        return;
    // With four channels, H-02 is in row 1 and L-02 in row 5.
    ULONG row = number - 1 + (level == ChannelLevel::High ? 0 : ChannelCount());
    SChannel& channel = m_channels[row];
    m_changes.channelRows.insert(row);

    SChannelReport report = ParseChannelReport(tags);
    for (const std::string& tag : report.dropped) {
        m_changes.complaints.push_back(
            RyFormat("number too large, tag %s of %c-%02u dropped", tag.c_str(), static_cast<char>(level), number));
    }
    // A driver may blank the name as the connection ends; what that line counts is still the user's.
    bool blanksName = report.user == "" && !ComesUp(kind);
    if (blanksName)
        report.user.reset();

    TakeValues(channel, kind, report);
    TakeDials(report);
    if (channel.IsHigh())
        Count(channel);
    if (kind != PIPE_CHSTATUS)
        TakeState(channel, StateAfter(kind), report);
    // The name goes last, since Count, the rate limits and AdjustBundle all look the user up by
    // it.
    if (blanksName)
        Rename(channel, "");
}

void CLineModel::TakeValues(SChannel& channel, ULONG kind, const SChannelReport& report)
{
    if (BeginsConnection(channel, kind, report))
        BeginConnection(channel);
    // A connection that opens without a name is the last user's again.
    if (report.user || kind == PIPE_CHOPEN)
        Rename(channel, report.user ? *report.user : channel.user);

    if (report.seconds && *report.seconds != channel.traffic.seconds)
        channel.SetSeconds(*report.seconds);
    channel.traffic.received = report.received.value_or(channel.traffic.received);
    channel.traffic.sent = report.sent.value_or(channel.traffic.sent);
    if (report.receiveRate)
        SChannel::PushRate(channel.receiveHistory, channel.receiveRate = *report.receiveRate);
    if (report.sendRate)
        SChannel::PushRate(channel.sendHistory, channel.sendRate = *report.sendRate);
    if (report.ip)
        channel.ip = *report.ip;
    if (report.ip2)
        channel.ip2 = *report.ip2;
}

void CLineModel::Rename(SChannel& channel, const std::string& name)
{
    if (channel.userKnown && IsSameUser(channel.user, name))
        return;
    // The list is sorted by name, so the link must go before the name changes. If another channel
    // of the same user holds the link, it stays.
    if (m_links.Find(channel.user) == &channel)
        m_links.Remove(channel.user);

    // The user list's spelling is the one under which the limits are stored.
    const SUser* listed = m_users.Get(name);
    // The argument may be channel.user itself, so the new value is a copy made before the
    // exchange, and the argument is not read again.
    std::string previous = std::exchange(channel.user, std::string(listed ? listed->name : name));
    channel.userKnown = !channel.user.empty();
    if (channel.state == ChannelState::Down)
        return;
    m_changes.states = true;
    if (channel.IsHigh()) {
        FollowChannels(previous);
        FollowChannels(channel.user);
    }
}

void CLineModel::TakeDials(const SChannelReport& report)
{
    for (SChannelReport::Dial dial : report.dials) {
        m_changes.states = true;
        if (dial == SChannelReport::Dial::Connecting) {
            ++m_connecting;
            continue;
        }
        // The count is unsigned, so it has to stop at 0 instead of wrapping.
        m_connecting -= m_connecting != 0;
        // A dial that failed before it had a high channel leaves no other trace.
        if (m_connecting <= OpenCount()) {
            // The walk needs the copy that All() returns, because FollowChannels may drop the user
            // from the list.
            for (const SUser* user : m_users.All())
                FollowChannels(user->name);
        }
    }
}

void CLineModel::TakeState(SChannel& channel, ChannelState state, const SChannelReport& report)
{
    ChannelState previous = std::exchange(channel.state, state);
    channel.ended = state == ChannelState::Down;
    m_changes.states = true;

    // A high channel reads its limits only on the change to open. After that its maximum grows
    // with the low channels of the bundle, and reading it again on a repeated open report would
    // lose their shares.
    if (!channel.IsHigh() || (state == ChannelState::Open && previous != state)) {
        SRateLimits limits = ReadRateLimits(m_profile, channel.user);
        channel.receiveHistory.maximum = limits.receive;
        channel.sendHistory.maximum = limits.send;
    }
    if (channel.IsHigh()) {
        // Opening counts as one channel, and AdjustBundle adds the further ones. A repeated report
        // must not set the count back to 1.
        if (previous != state)
            channel.bundleCount = state == ChannelState::Open;
        FollowChannels(channel.user);
        return;
    }
    if (state == ChannelState::Down)
        m_connecting -= m_connecting != 0;
    if (report.inBundle)
        AdjustBundle(channel, previous);
}

void CLineModel::AdjustBundle(const SChannel& low, ChannelState previous)
{
    SChannel* high = m_links.Find(low.user);
    // A repeated state must not add or take away the same channel twice.
    if (!high || low.state == previous)
        return;
    ULONG& receive = high->receiveHistory.maximum;
    ULONG& send = high->sendHistory.maximum;
    if (low.state == ChannelState::Open) {
        ++high->bundleCount;
        // The sum stops at the largest ULONG: with room for 10 more and a share of 64, only 10 are
        // added.
        receive += std::min(low.receiveHistory.maximum, UINT32_MAX - receive);
        send += std::min(low.sendHistory.maximum, UINT32_MAX - send);
    } else if (low.state == ChannelState::Down && previous == ChannelState::Open && high->bundleCount > 1) {
        // Only a channel that was open had been added, so one that fails while coming up takes
        // nothing away.
        --high->bundleCount;
        receive -= std::min(low.receiveHistory.maximum, receive);
        send -= std::min(low.sendHistory.maximum, send);
    }
}

// The counters take what is new since the last report. So a reset stays a reset, two channels of one user add up, and
// what comes before the user's name waits for it.
void CLineModel::Count(SChannel& high)
{
    m_lastTransfer = std::max(high.traffic.received, high.traffic.sent);
    m_changes.lastTransfer = true;

    // Without a known name or a record, `counted` stays as it is, so a later report brings the
    // whole growth.
    STransferStat* record = high.userKnown ? m_transfers.FindOrCreate(high.user) : nullptr;
    if (!record)
        return;
    STraffic growth = high.traffic.Since(high.counted);
    // Moving the mark along keeps amounts from counting twice: if received goes from 1000 to 1500,
    // the counters get 500, and a repeat of 1500 adds nothing.
    high.counted = high.traffic;
    for (STransferCounter& counter : record->counters)
        counter.traffic.Add(growth);
    m_changes.counted.insert(record->name);
    if (growth.seconds != 0)
        m_changes.ticked.insert(record->name);
}
