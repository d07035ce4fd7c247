// What the window framework reads from a profile or a resource: presentation-parameter blocks, placement records and
// bubble tables. Every input is tried as each of them.
#include "winframe/bubble/bubble_table.h"
#include "winframe/profile/placement_record.h"

#include <cstdlib>

namespace {

constexpr SIZEL kScreen{1024, 768};
constexpr LONG kTitleBarHeight = 22;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// What was read can be written again and reads the same.
void CheckBlock(platform::ByteView input)
{
    const SPresParamBlock block = SPresParamBlock::Parse(input);
    platform::ByteWriter written;
    RyInitDlgDBlock(written);
    for (const PresParamEntry& parameters : block.entries) {
        platform::ByteWriter entry;
        RyInitPresParamBlock(entry);
        for (const SPresParam& parameter : parameters)
            RyAddPresParam(entry, parameter.id, parameter.value);
        RyAddPresParamBlock(written, entry);
    }
    Require(SPresParamBlock::Parse(written.View()).entries == block.entries);
}

// A placement that is accepted leaves the frame with a size, and all but its border on the screen.
void CheckPlacement(const SFramePlacement& placement, LONG hiddenHeight)
{
    if (!placement.IsSound(hiddenHeight))
        return;
    const SFramePlacement fitted = placement.Fitted(kScreen, hiddenHeight);
    const RECTL frame = RECTL::At(fitted.origin, {fitted.size.cx, fitted.size.cy - hiddenHeight});
    const RECTL inside = frame.Inflated(-fitted.border.cx, -fitted.border.cy);
    Require(!inside.IsEmpty() && inside.Intersected(RECTL::At({}, kScreen)) == inside);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::ByteView input(data, size);
    CheckBlock(input);

    if (const auto record = SPlacementRecord::Parse(input)) {
        CheckPlacement(record->placement, 0);
        CheckPlacement(record->placement, kTitleBarHeight);
        CheckPlacement(record->placement.Restored(), 0);
        CheckBlock(record->looks);
    }

    if (const auto table = RyBubbleTable::Parse(input)) {
        const char* text = table->Lookup(10, 100);
        Require(!text || platform::AsText(input).find(text) != std::string_view::npos);
    }
    return 0;
}
