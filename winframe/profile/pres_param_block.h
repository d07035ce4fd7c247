// The stored form of presentation parameters. Needs no window.
//
// An entry holds one window's parameters: the length of what follows, then {id, length, value} by ascending id. A
// block is "DlgD", version 100, the length of what follows, and the entries. In the older form, which is only read,
// the block starts with its length, and the lengths of block and entries include themselves. Numbers are 32 bits.
#pragma once

#include "platform/kernel/bytes.h"

inline constexpr ULONG kLastPresParam = 42;
inline constexpr ULONG kLongestPresParam = 256;

void RyInitPresParamBlock(platform::ByteWriter& entry);
void RyAddPresParam(platform::ByteWriter& entry, ULONG id, platform::ByteView value);

void RyInitDlgDBlock(platform::ByteWriter& block);
void RyAddPresParamBlock(platform::ByteWriter& block, const platform::ByteWriter& entry);

// Whether the bytes are one block with a header, no more and no less than that says.
bool RyIsWholeDlgDBlock(platform::ByteView block);

struct SPresParam {
    ULONG id = 0;
    platform::Bytes value;

    bool operator==(const SPresParam&) const = default;
};

using PresParamEntry = std::vector<SPresParam>;

struct SPresParamBlock {
    enum class Form { Damaged, UnknownVersion, Current, Older };

    Form form = Form::Damaged;
    std::vector<PresParamEntry> entries;

    static SPresParamBlock Parse(platform::ByteView block);
};
