/*
 * Simulates dial-up connections over a fixed set of channels, driven by the times its caller
 * passes in. A call stands for a connected user and holds one or more links, one per channel. Dial
 * starts the first link, NextEvent tells when something is due, and Advance then moves links from
 * dialling over negotiation to open and ticks the open calls. Calls and users are referred to by
 * address, so the vectors must keep their size and a User must stay in place while connected. What
 * happens goes to the outbox as status lines and traces.
 */
#include "driver/exchange.h"

#include <algorithm>

namespace zendrik {
namespace {

using namespace std::chrono_literals;

constexpr auto kDialTime = 400ms;
constexpr auto kNegotiationTime = 500ms;
constexpr auto kTickTime = 1s;
constexpr std::uint32_t kChannelBytesPerSecond = 8000;
constexpr std::uint32_t kLeastBytesPerSecond = 40;
constexpr std::size_t kBundleSize = 2;

// Compares addresses, not names, so callers must pass the same User object each time. A null user
// marks a free channel.
template <typename Channel>
Channel* FindByUser(std::vector<Channel>& channels, const User* user)
{
    auto found = std::find_if(channels.begin(), channels.end(), [&](auto& channel) { return channel.user == user; });
    return found == channels.end() ? nullptr : &*found;
}

template <typename Channel>
Channel* FindFree(std::vector<Channel>& channels)
{
    return FindByUser(channels, nullptr);
}

// Clears everything but the number, which belongs to the place in the vector and not to the
// connection.
template <typename Channel>
void Release(Channel& channel)
{
    std::uint32_t number = channel.number;
    channel = {};
    channel.number = number;
}

} // namespace

// Makes as many calls as links, which Dial relies on. Numbers start at 1, which leaves 0 to mean
// all channels in HangUpChannel.
Exchange::Exchange(std::uint32_t channels, Outbox& outbox)
    : m_outbox(outbox)
    , m_calls(channels)
    , m_links(channels)
{
    for (std::uint32_t index = 0; index < channels; ++index)
        m_calls[index].number = m_links[index].number = index + 1;
}

bool Exchange::Dial(const User& user, Time now)
{
    if (FindByUser(m_calls, &user)) {
        m_outbox.Trace(user.name + " is already connected");
        return false;
    }
    Link* link = FindFree(m_links);
    if (!link) {
        // With no link to report on, the failed attempt is shown on channel 1, whose own state
        // stays untouched.
        m_outbox.Send(StatusLine("LS", 1).Tag("MS", "CONNECTING"));
        m_outbox.Send(StatusLine("LS", 1).Tag("MS", "DISCONNECTED"));
        m_outbox.Trace("no free channel for " + user.name);
        return false;
    }
    // Every call holds a link, so a free link means a free call.
    Call& call = *FindFree(m_calls);
    call.user = &user;
    call.state = State::Dialling;
    m_outbox.Trace(Topic::Connection, "dialling " + user.name + " at " + user.number + " (simulated)");
    DialLink(*link, call, now, false);
    return true;
}

bool Exchange::HangUp(const User& user)
{
    Call* call = FindByUser(m_calls, &user);
    if (!call)
        return false;
    // Dropping one link can take others along, and the call is released with its last one.
    while (call->user)
        DropLink(LastJoined(*call));
    return true;
}

// Drops the link with this number, or all links for 0, and returns whether there was one. DropLink
// may release further links; the loop then finds them without a call and passes over them.
bool Exchange::HangUpChannel(std::uint32_t number)
{
    bool any = false;
    for (auto link = m_links.rbegin(); link != m_links.rend(); ++link) {
        if (link->call && (number == 0 || number == link->number)) {
            // Keeps AdjustBundle from dialling the link again at the next tick. It must come
            // before DropLink, which clears link->call.
            link->call->keepsSingle = true;
            DropLink(*link);
            any = true;
        }
    }
    return any;
}

void Exchange::ReportAll()
{
    for (const Call& call : m_calls) {
        if (call.state == State::Open)
            m_outbox.Send(Report("HS", call));
    }
    for (const Link& link : m_links) {
        if (link.state == State::Open)
            m_outbox.Send(Report("LS", link));
    }
}

// Gives the earliest due time, or nothing when no link is in use. An open link has no step of its
// own left and counts with its call's next tick.
std::optional<Time> Exchange::NextEvent() const
{
    std::optional<Time> next;
    for (const Link& link : m_links) {
        if (!link.call)
            continue;
        Time due = link.state == State::Open ? link.call->due : link.due;
        next = std::min(next.value_or(due), due);
    }
    return next;
}

// Links go first: a call that opens here gets its first tick a second later, not in the same pass.
// A link takes at most one step per pass, however late the pass comes.
void Exchange::Advance(Time now)
{
    for (Link& link : m_links) {
        if (link.call && link.state != State::Open && link.due <= now)
            StepLink(link, now);
    }
    for (Call& call : m_calls) {
        if (call.state == State::Open && call.due <= now)
            Tick(call, now);
    }
}

std::vector<Exchange::Link*> Exchange::LinksOf(const Call& call)
{
    std::vector<Link*> links;
    for (Link& link : m_links) {
        if (link.call == &call)
            links.push_back(&link);
    }
    return links;
}

// Picks the link to give up first. The rank is 3 for a joining link not yet open, 2 for an open
// joined one, 1 for a first link not yet open and 0 for an open first one. The call must hold at
// least one link.
Exchange::Link& Exchange::LastJoined(const Call& call)
{
    std::vector<Link*> links = LinksOf(call);
    auto rank = [](const Link* link) { return (link->joins ? 2 : 0) + (link->state != State::Open ? 1 : 0); };
    return **std::max_element(
        links.begin(), links.end(), [&](const Link* left, const Link* right) { return rank(left) < rank(right); });
}

void Exchange::DialLink(Link& link, Call& call, Time now, bool joins)
{
    link.call = &call;
    link.joins = joins;
    // Has to be set before Report, which reads the user's name.
    link.user = call.user;
    link.state = State::Dialling;
    // StepLink adds the negotiation time after this, so a link opens 400 + 500 = 900 ms after
    // dialling at the earliest.
    link.due = now + kDialTime;
    m_outbox.Send(Report("LS", link).Tag("MS", "CONNECTING"));
    m_outbox.Trace(Topic::Capi, "connect request on channel " + std::to_string(link.number));
}

// The first link takes its call along; a later one joins the bundle.
void Exchange::StepLink(Link& link, Time now)
{
    Call& call = *link.call;
    if (link.state == State::Dialling) {
        link.state = State::Up;
        link.due = now + kNegotiationTime;
        m_outbox.Send(Report("LU", link));
        m_outbox.Trace(Topic::Ppp, "negotiating with " + call.user->name);
        if (call.state == State::Dialling) {
            call.state = State::Up;
            m_outbox.Send(Report("HU", call));
        }
        return;
    }

    // The link was negotiating, since Advance leaves open links out. If the call is open already,
    // this link joins it; otherwise it opens the call and starts its ticks.
    link.state = State::Open;
    if (call.state == State::Open) {
        m_outbox.Send(Report("LO", link).Tag("SO", 1));
        m_outbox.Trace(Topic::Multilink, "channel " + std::to_string(link.number) + " joins " + call.user->name);
        return;
    }
    call.state = State::Open;
    call.due = now + kTickTime;
    m_outbox.Send(Report("LO", link));
    m_outbox.Send(Report("HO", call));
    m_outbox.Trace(Topic::Connection, call.user->name + " is open, address " + call.user->address);
}

// Reports the end of a link, frees it and settles what becomes of its call. The call goes on while
// another link is open.
void Exchange::DropLink(Link& link)
{
    Call& call = *link.call;
    std::vector<Link*> others = LinksOf(call);
    std::erase(others, &link);
    bool callGoesOn =
        std::any_of(others.begin(), others.end(), [](Link* other) { return other->state == State::Open; });

    link.traffic.receiveRate = link.traffic.sendRate = 0;
    if (link.state == State::Dialling)
        m_outbox.Send(StatusLine("LS", link.number).Tag("MS", "DISCONNECTED"));
    else if (link.state == State::Open && callGoesOn)
        m_outbox.Send(Report("LD", link).Tag("SE", 1));
    else
        m_outbox.Send(Report("LD", link));
    m_outbox.Trace(Topic::Capi, "channel " + std::to_string(link.number) + " is free");
    // Comes after the reports, which still need the user and the state.
    Release(link);

    // Links that are still being set up cannot carry the call. If channel 1 is open and channel 2
    // is dialling, dropping 1 drops 2 as well, and that last drop ends the call.
    if (others.empty())
        EndCall(call);
    else if (!callGoesOn)
        DropLink(*others.back());
}

void Exchange::EndCall(Call& call)
{
    // The final report shows no current rate but keeps the totals.
    call.traffic.receiveRate = call.traffic.sendRate = 0;
    m_outbox.Send(Report("HD", call));
    m_outbox.Trace(
        Topic::Connection, call.user->name + " is down after " + std::to_string(call.traffic.seconds) + " s");
    Release(call);
}

// Accounts for one second of an open call. A tick due at 5.0 s that runs at 5.02 s sets the next
// to 6.0 s, so small delays do not add up; one that runs at 8.0 s sets it to 8.5 s.
void Exchange::Tick(Call& call, Time now)
{
    // After a long standstill the seconds missed are not made up for.
    call.due = std::max(call.due + kTickTime, now + kTickTime / 2);
    Traffic& total = call.traffic;
    total.receiveRate = total.sendRate = 0;
    for (Link* link : LinksOf(call)) {
        if (link->state != State::Open)
            continue;
        Traffic& share = link->traffic;
        ++share.seconds;
        // The new rate is stored and then added: a tick stands for one second, so bytes per second
        // are also the bytes received.
        share.received += share.receiveRate = NextRate(share.receiveRate, kChannelBytesPerSecond);
        share.sent += share.sendRate = NextRate(share.sendRate, kChannelBytesPerSecond / 2);
        total.receiveRate += share.receiveRate;
        total.sendRate += share.sendRate;
        m_outbox.Send(Report("LS", *link));
    }
    ++total.seconds;
    total.received += total.receiveRate;
    total.sent += total.sendRate;
    m_outbox.Send(Report("HS", call));
    m_outbox.Trace(Topic::Statistics,
        call.user->name + " received " + std::to_string(total.received) + ", sent " + std::to_string(total.sent));
    // Comes last because it may drop a link, whose share must be counted and reported first.
    AdjustBundle(call, now);
}

// Brings the call one link nearer to the wanted number per tick. Links still dialling count as
// well, so none is dialled twice. When bundling is switched off, the joined link goes at the next
// tick.
void Exchange::AdjustBundle(Call& call, Time now)
{
    std::vector<Link*> links = LinksOf(call);
    std::size_t wanted = m_bundling && call.user->multilink ? kBundleSize : 1;
    if (links.size() > wanted)
        DropLink(LastJoined(call));
    else if (Link* spare = FindFree(m_links); spare && links.size() < wanted && !call.keepsSingle)
        DialLink(*spare, call, now, true);
}

// Halfway to a random target: bursts and lulls, but no jumps from one extreme to the other.
std::uint32_t Exchange::NextRate(std::uint32_t rate, std::uint32_t most)
{
    // From 0 with a target of 8000 the rate becomes 4000, and a target of 40 then makes it 2020.
    // As an average it cannot exceed most, if the old rate did not.
    return (rate + std::uniform_int_distribution(kLeastBytesPerSecond, most)(m_random)) / 2;
}

// Serves calls and links alike. The channel must be in use, since its user is read; the addresses
// are added once it is open.
StatusLine Exchange::Report(std::string_view code, const Channel& channel)
{
    const Traffic& traffic = channel.traffic;
    StatusLine line(code, channel.number);
    line.Tag("CN", channel.user->name).Tag("TT", traffic.seconds).Tag("RX", traffic.received).Tag("TX", traffic.sent);
    line.Tag("RR", traffic.receiveRate).Tag("TR", traffic.sendRate);
    if (channel.state == State::Open)
        line.Tag("IP", channel.user->address).Tag("I2", channel.user->remoteAddress);
    return line;
}

} // namespace zendrik
