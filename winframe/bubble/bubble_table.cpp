/*
 * Reads bubble texts into nested maps in a single pass: ReadGroup consumes the marker that opens
 * the next group, so Parse finds the next parent's id right behind it.
 */
#include "winframe/bubble/bubble_table.h"

namespace {

constexpr std::size_t kSmallestResource = 10;
constexpr BYTE kMarkerByte = 0xFF;
constexpr USHORT kGroupMarker = 0xFFFF;

// Reads up to and including the next group's marker.
void ReadGroup(platform::ByteReader& reader, RyBubbleGroup& group)
{
    for (auto id = reader.Read<USHORT>(); id != kGroupMarker; id = reader.Read<USHORT>()) {
        const std::string_view text = reader.ReadText();
        if (reader.Failed())
            return;
        // The text is copied, so the table does not depend on the resource. If an id occurs twice
        // in a group, the first text stays.
        group.emplace(id, text);
    }
}

} // namespace

std::optional<RyBubbleTable> RyBubbleTable::Parse(platform::ByteView resource)
{
    if (resource.size() < kSmallestResource)
        return std::nullopt;

    platform::ByteReader reader(resource);
    reader.Seek(std::find(resource.begin(), resource.end(), kMarkerByte) - resource.begin() + sizeof kGroupMarker);

    RyBubbleTable table;
    for (auto parentId = reader.Read<USHORT>(); !reader.Failed(); parentId = reader.Read<USHORT>())
        ReadGroup(reader, table.m_groups[parentId]);
    return table;
}

const char* RyBubbleTable::Lookup(USHORT controlId, USHORT parentId) const
{
    const auto group = m_groups.find(parentId);
    if (group == m_groups.end())
        return nullptr;
    const auto entry = group->second.find(controlId);
    // The pointer belongs to the table and is valid until the table is replaced or cleared.
    return entry == group->second.end() ? nullptr : entry->second.c_str();
}
