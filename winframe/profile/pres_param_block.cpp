/*
 * Builds and reads nested, length-prefixed bytes. A writer is begun by an Init function, which
 * leaves a length of 0; each addition appends and then patches that length, so the bytes are
 * complete after every call. Reading goes from block to entry to parameter, each within the bytes
 * that its own length grants. A fault at one level makes the whole block Damaged, with no entries.
 */
#include "winframe/profile/pres_param_block.h"

#include <optional>

using platform::ByteReader;
using platform::ByteView;
using platform::ByteWriter;

namespace {

constexpr std::string_view kMagic = "DlgD";
constexpr ULONG kVersion = 100;
constexpr std::size_t kLengthOffset = 8;
constexpr std::size_t kHeaderSize = 12;
constexpr ULONG kWordSize = sizeof(ULONG);

std::optional<PresParamEntry> ParseEntry(ByteView bytes)
{
    PresParamEntry entry;
    ByteReader reader(bytes);
    while (reader.Remaining() > 0) {
        const auto id = reader.Read<ULONG>();
        const ByteView value = reader.ReadBytes(reader.Read<ULONG>());
        // Ids must rise strictly, so a duplicate is refused like a wrong order.
        const bool ascends = entry.empty() || id > entry.back().id;
        if (reader.Failed() || value.size() > kLongestPresParam || id > kLastPresParam || !ascends)
            return std::nullopt;
        entry.push_back({id, {value.begin(), value.end()}});
    }
    return entry;
}

// Reads a length and then as many bytes as it stands for.
ByteView ReadCounted(ByteReader& reader, SPresParamBlock::Form form)
{
    const auto length = reader.Read<ULONG>();
    // An older length of 12 stands for the 8 bytes after it. Taking 4 from a length of 0 would
    // wrap round, so 0 stays 0.
    const bool includesItself = form == SPresParamBlock::Form::Older && length != 0;
    return reader.ReadBytes(includesItself ? length - kWordSize : length);
}

SPresParamBlock ParseEntries(ByteReader outer, SPresParamBlock::Form form)
{
    SPresParamBlock block{form, {}};
    ByteReader reader(ReadCounted(outer, form));
    while (reader.Remaining() > 0) {
        std::optional<PresParamEntry> entry = ParseEntry(ReadCounted(reader, form));
        if (!entry || reader.Failed())
            return {};
        block.entries.push_back(std::move(*entry));
    }
    return outer.Failed() ? SPresParamBlock{} : block;
}

} // namespace

void RyInitPresParamBlock(ByteWriter& entry)
{
    entry = {};
    entry.Write<ULONG>(0);
}

void RyAddPresParam(ByteWriter& entry, ULONG id, ByteView value)
{
    entry.Write(id);
    entry.Write(static_cast<ULONG>(value.size()));
    entry.WriteBytes(value);
    // The first word does not count itself: one value of 4 bytes makes 16 bytes in all and a
    // length of 12.
    entry.Patch(0, static_cast<ULONG>(entry.Size() - kWordSize));
}

void RyInitDlgDBlock(ByteWriter& block)
{
    block = {};
    block.WriteBytes(platform::AsBytes(kMagic));
    block.Write(kVersion);
    block.Write<ULONG>(0);
}

void RyAddPresParamBlock(ByteWriter& block, const ByteWriter& entry)
{
    block.WriteBytes(entry.View());
    block.Patch(kLengthOffset, static_cast<ULONG>(block.Size() - kHeaderSize));
}

bool RyIsWholeDlgDBlock(ByteView block)
{
    if (block.size() < kHeaderSize || !platform::AsText(block).starts_with(kMagic))
        return false;
    return ByteReader(block.subspan(kLengthOffset)).Read<ULONG>() == block.size() - kHeaderSize;
}

SPresParamBlock SPresParamBlock::Parse(ByteView block)
{
    ByteReader reader(block);
    // An older block has no magic to know it by, so anything without the current one is read as
    // older.
    if (!platform::AsText(block).starts_with(kMagic))
        return ParseEntries(reader, Form::Older);

    reader.Seek(kMagic.size());
    const auto version = reader.Read<ULONG>();
    // A version cut short is not an unknown one: it goes on to ParseEntries, where the failed
    // reader gives Damaged.
    if (version != kVersion && !reader.Failed())
        return {Form::UnknownVersion, {}};
    return ParseEntries(reader, Form::Current);
}
