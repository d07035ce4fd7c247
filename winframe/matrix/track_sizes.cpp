#include "winframe/matrix/track_sizes.h"

#include "base/trap/trap_frame.h"

#include <algorithm>

namespace {

bool IsAutomatic(const SMatrixTrack& track)
{
    return track.mode != kTrackFixed && track.mode != kTrackProportional;
}

std::int64_t SumOfValues(std::span<const SMatrixTrack> tracks, ULONG mode)
{
    std::int64_t sum = 0;
    for (const SMatrixTrack& track : tracks)
        sum += track.mode == mode ? track.value : 0;
    return sum;
}

LONG Unused(std::span<const SMatrixTrack> tracks, LONG total)
{
    for (const SMatrixTrack& track : tracks)
        total = std::max(total - track.size, 0);
    return total;
}

void ShareByMode(std::span<SMatrixTrack> tracks, LONG total, std::int64_t fixed, std::int64_t weights)
{
    const std::int64_t rest = std::max<std::int64_t>(total - fixed, 0);
    for (SMatrixTrack& track : tracks) {
        track.size = track.mode == kTrackFixed ? track.value : 0;
        if (track.mode == kTrackProportional && weights != 0)
            track.size = static_cast<LONG>(rest * track.value / weights);
    }

    const LONG left = Unused(tracks, total);
    const auto automaticCount = static_cast<LONG>(std::count_if(tracks.begin(), tracks.end(), IsAutomatic));
    for (SMatrixTrack& track : tracks) {
        if (IsAutomatic(track))
            track.size = left / automaticCount;
    }
}

} // namespace

void CalculateWith(std::span<SMatrixTrack> tracks, LONG total)
{
    CRyTrapFrame frame("CalculateWith");
    total = std::max(total, 0);
    const std::int64_t fixed = SumOfValues(tracks, kTrackFixed);
    const std::int64_t weights = SumOfValues(tracks, kTrackProportional);
    if (fixed != 0 || weights != 0) {
        ShareByMode(tracks, total, fixed, weights);
    } else {
        for (SMatrixTrack& track : tracks)
            track.size = total / static_cast<LONG>(tracks.size());
    }

    for (SMatrixTrack& track : tracks.first(std::min<std::size_t>(Unused(tracks, total), tracks.size())))
        ++track.size;
}
