// Everything the program knows of the line: channels, users and statistics, and how the driver's reports change them.
// It has no window and no lock, and belongs to the window thread.
#pragma once

#include "app/model/channel.h"
#include "app/model/statistics.h"
#include "app/model/user.h"
#include "app/status/channel_report.h"
#include "app/status/pipe_record.h"

#include <set>
#include <span>
#include <utility>

// What a run of reports has changed, so that the windows follow once for all of them.
struct SModelChanges {
    std::set<ULONG> channelRows;
    std::set<std::string> userRows;
    // Users came or went, so rows have moved.
    bool userList = false;
    // Whatever buttons and menus depend on: the states of channels and users.
    bool states = false;
    bool lastTransfer = false;

    // The statistics that have grown, and those of them that have gained a second.
    std::set<std::string> counted;
    std::set<std::string> ticked;

    std::vector<std::string> complaints;
};

class CLineModel {
public:
    static constexpr ULONG kMostChannels = 256;

    // Where the users' rate limits are.
    void UseProfile(CRyPrf* profile) { m_profile = profile; }

    // Replaces all channels by `count` high and as many low ones.
    void MakeChannels(ULONG count);
    // Adds channels until there is one with this number, and keeps those that exist.
    void GrowChannels(ULONG number);
    // Takes a user list or a channel's record. Other records, and channels that do not exist, are ignored.
    void Apply(const SPipeMsg& record);
    SModelChanges TakeChanges() { return std::exchange(m_changes, {}); }

    // The high channels by number, then the low ones.
    std::span<const SChannel> Channels() const { return m_channels; }
    ULONG ChannelCount() const { return static_cast<ULONG>(m_channels.size() / 2); }
    // The low channels that are up or open.
    ULONG OpenCount() const;
    ULONG ConnectingCount() const { return m_connecting; }
    // The larger byte count of the high channel that reported last.
    std::uint64_t LastTransfer() const { return m_lastTransfer; }
    const CLinkList& Links() const { return m_links; }

    const CUserList& Users() const { return m_users; }
    // Whether the last user list had the users' autodial and multilink flags.
    bool HasUserFlags() const { return m_hasUserFlags; }
    void MarkDialPending(const std::string& name);

    CTransferList& Transfers() { return m_transfers; }
    const CTransferList& Transfers() const { return m_transfers; }

private:
    void ApplyChannel(ChannelLevel level, ULONG number, ULONG kind, std::string_view tags);
    void ApplyUserList(std::string_view tags);
    void TakeValues(SChannel& channel, ULONG kind, const SChannelReport& report);
    void TakeDials(const SChannelReport& report);
    void TakeState(SChannel& channel, ChannelState state, const SChannelReport& report);
    void AdjustBundle(const SChannel& low, ChannelState previous);
    void Count(SChannel& high);
    void Rename(SChannel& channel, const std::string& name);
    void FollowChannels(const std::string& name);
    SUser* ListUser(const std::string& name);
    void DropUser(SUser& user);

    CRyPrf* m_profile = nullptr;
    std::vector<SChannel> m_channels;
    CLinkList m_links;
    CUserList m_users;
    CTransferList m_transfers;
    ULONG m_connecting = 0;
    std::uint64_t m_lastTransfer = 0;
    bool m_hasUserFlags = false;
    SModelChanges m_changes;
};
