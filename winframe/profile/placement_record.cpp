/*
 * Turns a frame's stored placement into a record and back, and checks or adapts its numbers. Parse
 * and Encode must keep the same field order, since the format has no tags. Parse judges magic,
 * version and length alone; whether the numbers make sense is left to IsSound. Restored and Fitted
 * return changed copies and leave the record as it was.
 */
#include "winframe/profile/placement_record.h"

#include <limits>

namespace {

constexpr std::string_view kMagic = "RyWd";
constexpr std::string_view kOlderMagic = "RyWn";
constexpr ULONG kVersion = 100;

constexpr LONG kLargestSize = std::numeric_limits<SHORT>::max();
constexpr LONG kWidestBorder = 50;

// The border is bounded first, so doubling it cannot overflow. Something must remain between the
// two borders: with a border of 4, a length of 8 fails and 9 passes.
bool IsSoundLength(LONG length, LONG border)
{
    return border >= 0 && border <= kWidestBorder && length > 2 * border && length <= kLargestSize;
}

} // namespace

bool SFramePlacement::IsSound(LONG hiddenHeight) const
{
    // size.cy counts a hidden title bar, so the height must be sound both with it and without it.
    return IsSoundLength(size.cx, border.cx) && IsSoundLength(size.cy, border.cy)
        && IsSoundLength(size.cy - hiddenHeight, border.cy);
}

SFramePlacement SFramePlacement::Restored() const
{
    SFramePlacement restored = *this;
    // The words are unsigned; the cast gives back negative coordinates, so 0xFFFC becomes -4.
    restored.origin = {static_cast<SHORT>(windowWords[0]), static_cast<SHORT>(windowWords[1])};
    restored.size = {windowWords[2], windowWords[3]};
    return restored;
}

// The right and upper borders may lie beyond the screen's edges.
SFramePlacement SFramePlacement::Fitted(SIZEL screen, LONG hiddenHeight) const
{
    const SIZEL room{screen.cx + border.cx, screen.cy + border.cy + hiddenHeight};

    SFramePlacement fitted = *this;
    fitted.size = {std::min(size.cx, room.cx + border.cx), std::min(size.cy, room.cy + border.cy)};
    // The upper limit is applied last and may take the origin below 0. On a screen 1000 wide with
    // a border of 4, room is 1004: a width of 300 at 900 moves to 704, while a width of 1200 is
    // cut to 1008 and starts at -4.
    fitted.origin.x = std::min(std::max(origin.x, 0), room.cx - fitted.size.cx);
    fitted.origin.y = std::min(std::max(origin.y, 0), room.cy - fitted.size.cy);
    return fitted;
}

std::optional<SPlacementRecord> SPlacementRecord::Parse(platform::ByteView value)
{
    platform::ByteReader reader(value);
    SPlacementRecord record;
    const std::string_view magic = platform::AsText(reader.ReadBytes(kMagic.size()));
    if (magic == kMagic)
        record.form = reader.Read<ULONG>() == kVersion ? Form::Current : Form::UnknownVersion;
    else if (magic == kOlderMagic)
        record.form = Form::Older;
    else
        return std::nullopt;

    SFramePlacement& placement = record.placement;
    placement.flags = reader.Read<ULONG>();
    // Braces evaluate from left to right, so x is read before y.
    placement.origin = {reader.Read<LONG>(), reader.Read<LONG>()};
    placement.size = {reader.Read<LONG>(), reader.Read<LONG>()};
    placement.border = {reader.Read<LONG>(), reader.Read<LONG>()};
    for (USHORT& word : placement.windowWords)
        word = reader.Read<USHORT>();
    if (reader.Failed())
        return std::nullopt;

    const platform::ByteView looks = reader.ReadBytes(reader.Remaining());
    record.looks.assign(looks.begin(), looks.end());
    return record;
}

platform::Bytes SPlacementRecord::Encode() const
{
    platform::ByteWriter writer;
    writer.WriteBytes(platform::AsBytes(kMagic));
    writer.Write(kVersion);
    writer.Write(placement.flags);
    for (LONG number : {placement.origin.x, placement.origin.y, placement.size.cx, placement.size.cy,
             placement.border.cx, placement.border.cy})
        writer.Write(number);
    for (USHORT word : placement.windowWords)
        writer.Write(word);
    writer.WriteBytes(looks);
    return writer.Take();
}
