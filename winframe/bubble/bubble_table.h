// Bubble texts by control and parent, as read from a resource.
//
// The resource is a run of groups: 0xFFFF and the parent's id, then pairs of a control id and a text that ends with a
// NUL. Ids are 16 bits.
#pragma once

#include "platform/kernel/bytes.h"

#include <map>
#include <optional>
#include <string>

using RyBubbleGroup = std::map<USHORT, std::string>;

class RyBubbleTable {
public:
    // Nothing for a resource that is too short. A text that is cut off ends the table.
    static std::optional<RyBubbleTable> Parse(platform::ByteView resource);

    bool IsEmpty() const { return m_groups.empty(); }
    const char* Lookup(USHORT controlId, USHORT parentId) const;

private:
    std::map<USHORT, RyBubbleGroup> m_groups;
};
