// The simulated telephone exchange: calls, their B channels and their traffic. It has no thread and no clock of its
// own; the caller says what time it is.
#pragma once

#include "driver/config.h"
#include "driver/outbox.h"

#include <chrono>
#include <optional>
#include <random>

namespace zendrik {

using Time = std::chrono::steady_clock::time_point;

class Exchange {
public:
    Exchange(std::uint32_t channels, Outbox& outbox);

    std::uint32_t ChannelCount() const { return static_cast<std::uint32_t>(m_links.size()); }
    // Whether users with the multilink flag get a second channel. Calls under way follow within a second.
    void AllowBundling(bool allowed) { m_bundling = allowed; }

    // The user must outlive the call.
    bool Dial(const User& user, Time now);
    bool HangUp(const User& user);
    // 0 means every channel.
    bool HangUpChannel(std::uint32_t number);
    void ReportAll();

    // Nothing while no call is under way.
    std::optional<Time> NextEvent() const;
    void Advance(Time now);

private:
    enum class State { Down, Dialling, Up, Open };

    struct Traffic {
        std::uint32_t seconds = 0;
        std::uint64_t received = 0;
        std::uint64_t sent = 0;
        std::uint32_t receiveRate = 0;
        std::uint32_t sendRate = 0;
    };

    struct Channel {
        std::uint32_t number = 0;
        State state = State::Down;
        const User* user = nullptr;
        Time due;
        Traffic traffic;
    };

    // A high channel: the connection to one user.
    struct Call : Channel {
        // One of its channels was hung up by hand, so it is not bundled again.
        bool keepsSingle = false;
    };
    // A low channel: one B channel, which carries a share of a call.
    struct Link : Channel {
        Call* call = nullptr;
        // It was added to a call that was open already.
        bool joins = false;
    };

    std::vector<Link*> LinksOf(const Call& call);
    // The link to give up first: one that joined the call, the one still dialling of those, else the call's own.
    Link& LastJoined(const Call& call);
    void DialLink(Link& link, Call& call, Time now, bool joins);
    void StepLink(Link& link, Time now);
    void DropLink(Link& link);
    void EndCall(Call& call);
    void Tick(Call& call, Time now);
    void AdjustBundle(Call& call, Time now);
    std::uint32_t NextRate(std::uint32_t rate, std::uint32_t most);
    static StatusLine Report(std::string_view code, const Channel& channel);

    Outbox& m_outbox;
    std::vector<Call> m_calls;
    std::vector<Link> m_links;
    bool m_bundling = false;
    std::minstd_rand m_random;
};

} // namespace zendrik
