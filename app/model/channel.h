// One ISDN channel as the driver reports it. A low channel is a B channel; a high channel is the connection to a user
// and may bundle several low ones.
#pragma once

#include "app/model/name_list.h"
#include "app/model/traffic.h"

#include <array>

struct SRateHistory {
    static constexpr ULONG kFull = 100;

    ULONG maximum = 0;                // the rate that counts as full; 0 for the default limit
    std::array<BYTE, 1024> samples{}; // per cent of the maximum, the newest last
    ULONG count = 0;                  // 0 until the first sample, then the index of the newest
};

enum class ChannelLevel : char { Low = 'L', High = 'H' };
enum class ChannelState : char { Down = 'D', Up = 'U', Open = 'O' };

struct SChannel {
    ULONG number = 0;
    ULONG bundleCount = 0;
    ChannelLevel level = ChannelLevel::Low;
    ChannelState state = ChannelState::Down;
    std::string user;
    std::string time;
    STraffic traffic;
    ULONG receiveRate = 0;
    ULONG sendRate = 0;
    SRateHistory sendHistory;
    SRateHistory receiveHistory;
    std::string ip;
    std::string ip2;

    // The share of `traffic` that the statistics already have.
    STraffic counted;
    // The values are those of a connection that is over.
    bool ended = false;
    // False while `user` may still be the last connection's.
    bool userKnown = false;

    bool IsHigh() const { return level == ChannelLevel::High; }
    bool IsOpen(ChannelLevel wanted) const { return level == wanted && state == ChannelState::Open; }
    bool IsUsedBy(const std::string& name) const;
    // "L-02 O Office"
    std::string Label() const;

    void SetSeconds(ULONG total);
    static void PushRate(SRateHistory& history, ULONG rate);
};

// The open high channels, one for each connected user. A channel's name must not change while it is listed.
class CLinkList : public CNameList<SChannel, &SChannel::user, NameCase::Ignored> {
public:
    void Add(SChannel* channel) { Link(channel); }
    SChannel* Find(const std::string& name) const { return At(IndexOf(name)); }
    void Remove(const std::string& name);
};
