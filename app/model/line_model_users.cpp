/*
 * Takes in the driver's user list and keeps each user's link and flags in step with the high
 * channels. ApplyUserList adds or refreshes the users named and drops the others. A user who is
 * still connected is only marked as unlisted, and FollowChannels drops him once his connection is
 * over.
 */
#include "app/model/line_model.h"

#include "app/status/tag_reader.h"

namespace {

// Returns whether that was a change.
template <typename Value>
bool Assign(Value& field, Value value)
{
    return std::exchange(field, value) != value;
}

bool TakeUserTag(SUser& user, const STag& tag)
{
    if (tag.name == "CI")
        return Assign(user.ci, tag.text);
    if (tag.name == "ON")
        return Assign(user.on, tag.text);
    if (tag.name != "DM")
        return false;
    // Both flags are assigned before the test, because || would skip the second when the first has
    // changed. "AM" sets both, "A" clears multilink.
    bool autodialChanged = Assign(user.autodial, tag.text.find('A') != std::string::npos);
    bool multilinkChanged = Assign(user.multilink, tag.text.find('M') != std::string::npos);
    return autodialChanged || multilinkChanged;
}

} // namespace

void CLineModel::ApplyUserList(std::string_view tags)
{
    bool hadUserFlags = std::exchange(m_hasUserFlags, false);
    std::set<const SUser*> listed;
    SUser* current = nullptr;
    while (!tags.empty()) {
        STag tag = DrvParseTag(tags);
        if (tag.name == "CN") {
            // An empty name gives null, so the tags after it are skipped until the next CN.
            current = ListUser(tag.text.substr(0, kUserNameLimit));
            listed.insert(current);
        } else if (current) {
            m_hasUserFlags |= tag.name == "DM";
            if (TakeUserTag(*current, tag))
                m_changes.userRows.insert(current->name);
        }
    }

    for (SUser* user : m_users.All()) {
        // When the flags as a whole appear or vanish, every user's row changes, even if no single
        // value did.
        if (m_hasUserFlags != hadUserFlags)
            m_changes.userRows.insert(user->name);
        if (!listed.contains(user))
            DropUser(*user);
    }
    m_changes.states = true;
}

// Null for an empty name.
SUser* CLineModel::ListUser(const std::string& name)
{
    if (name.empty())
        return nullptr;
    // Only a new user gets statistics here, so those deleted on the statistics page stay away until the next transfer.
    if (m_users.Add({.name = name}) >= 0) {
        m_changes.userList = true;
        m_transfers.FindOrCreate(name);
        FollowChannels(name);
    }
    SUser* user = m_users.Get(name);
    user->unlisted = false;
    return user;
}

void CLineModel::DropUser(SUser& user)
{
    user.unlisted = true;
    if (user.connected)
        return;
    m_users.Remove(user.name);
    m_changes.userList = true;
}

void CLineModel::MarkDialPending(const std::string& name)
{
    if (SUser* user = m_users.Get(name))
        user->dialPending = true;
}

// Brings a user's link and flags in line with the high channels, of which one user may have several.
void CLineModel::FollowChannels(const std::string& name)
{
    bool inUse = false;
    m_links.Remove(name);
    for (SChannel& channel : std::span(m_channels).first(ChannelCount())) {
        if (!channel.IsUsedBy(name))
            continue;
        inUse = true;
        // The list takes no name twice, so the open channel with the lowest number gets the link.
        if (channel.state == ChannelState::Open)
            m_links.Add(&channel);
    }

    SUser* user = m_users.Get(name);
    if (!user)
        return;
    user->connected = m_links.Find(name);
    // This also ends a mark set by MarkDialPending when no channel is in use by the user.
    user->dialPending = inUse;
    // This comes last, because the user may be gone afterwards.
    if (user->unlisted)
        DropUser(*user);
}
