/*
 * Keeps regions by handle and works out what a space's clipping becomes. Regions live in one table
 * that does not belong to a space, while a space holds its clip as a handle, a region and a path
 * area. The clip calls lock the space, build a new Clipping from the current one and hand it over
 * whole. A path must be begun and then ended before GpiSetClipPath can use it.
 */
#include "platform/graphics/clipping.h"

#include "platform/graphics/internal/space.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/immortal.h"

#include <utility>

using namespace platform;

namespace {

HandleTable<Region>& Regions()
{
    return Immortal<HandleTable<Region>>();
}

std::optional<Region> FindRegion(HRGN handle)
{
    if (const Region* region = Regions().Find(handle))
        return *region;
    Fail(GraphicsError::InvalidRegion);
    return std::nullopt;
}

Region Narrowed(const std::optional<Region>& limit, const Region& by)
{
    // An absent limit allows everything, so the result is then `by` alone.
    return limit ? limit->Intersected(by) : by;
}

LONG SetClip(Space& space, Clipping clipping)
{
    space.SetClip(std::move(clipping));
    const std::size_t parts = space.VisibleParts().size();
    return parts == 0 ? RGN_NULL : parts == 1 ? RGN_RECT : RGN_COMPLEX;
}

std::optional<Region> TakePath(Space& space)
{
    // Emptying space.path makes a path good for one use; one still being recorded stays and counts
    // as missing.
    if (space.path && !space.path->recording)
        return std::exchange(space.path, std::nullopt)->closed;
    Fail(GraphicsError::NoPath);
    return std::nullopt;
}

} // namespace

HRGN GpiCreateRegion(HPS hps, LONG count, const RECTL* rectangles)
{
    LockedSpace space(hps);
    if (!space || !Given(count, rectangles))
        return NULLHANDLE;
    return Regions().Add(std::make_shared<Region>(Region::Union(std::span(rectangles, count))));
}

bool GpiDestroyRegion(HPS, HRGN region)
{
    DrawingLock lock;
    return Regions().Remove(region) || Fail(GraphicsError::InvalidRegion);
}

LONG GpiSetClipRegion(HPS hps, HRGN region, HRGN* previous)
{
    LockedSpace space(hps);
    if (!space)
        return RGN_ERROR;
    // NULLHANDLE yields no area, which means no limit. An unknown handle fails before `previous`
    // or the clip is touched.
    const std::optional<Region> area = region ? FindRegion(region) : std::nullopt;
    if (region && !area)
        return RGN_ERROR;
    if (previous)
        *previous = space->Clip().handle;
    return SetClip(*space, {region, area, space->Clip().path});
}

LONG GpiIntersectClipRectangle(HPS hps, const RECTL* rectangle)
{
    LockedSpace space(hps);
    if (!space || !Given(rectangle))
        return RGN_ERROR;
    const Clipping& clip = space->Clip();
    // The handle stays although the region shrinks, so a later GpiSetClipRegion still reports it
    // as the previous one.
    return SetClip(*space, {clip.handle, Narrowed(clip.region, *rectangle), clip.path});
}

bool GpiBeginPath(HPS hps, LONG)
{
    return WithSpace(hps, [](Space& space) { space.path = Path(); });
}

bool GpiEndPath(HPS hps)
{
    LockedSpace space(hps);
    if (!space)
        return false;
    Path* path = space->RecordingPath();
    if (!path)
        return Fail(GraphicsError::NoPath);
    path->CloseFigure();
    path->recording = false;
    return true;
}

bool GpiSetClipPath(HPS hps, LONG path, LONG options)
{
    LockedSpace space(hps);
    if (!space)
        return false;
    // Work on a copy, so that a missing path leaves the clip as it was.
    Clipping clip = space->Clip();
    if (!(options & SCP_AND))
        clip.path.reset();
    if (path != 0) {
        const std::optional<Region> figure = TakePath(*space);
        if (!figure)
            return false;
        clip.path = Narrowed(clip.path, *figure);
    }
    space->SetClip(std::move(clip));
    return true;
}
