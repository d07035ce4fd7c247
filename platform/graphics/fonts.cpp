/*
 * Lists the fonts, reports their metrics and ties font ids to faces within a space. A logical font
 * is defined with GpiCreateLogFont and put to use with GpiSetCharSet or GpiSetAttrs; its size
 * comes separately, from GpiSetCharBox. Id 0 is refused by GpiCreateLogFont and set by
 * SetSpaceFont instead.
 */
#include "platform/graphics/fonts.h"

#include "platform/graphics/internal/space.h"

#include <cmath>
#include <cstring>

using namespace platform;

namespace {

constexpr LONG kLastFontId = 254;

// An outline font has no size of its own; it is listed at 12 points.
constexpr SIZEL kListedEm{16, 16};

bool IsMetricsRecord(LONG size, const FONTMETRICS* metrics)
{
    return (metrics && size == sizeof *metrics) || Fail(GraphicsError::InvalidArgument);
}

std::span<const Face> FacesNamed(const char* name)
{
    if (!name)
        return AllFaces();
    const Face* face = FindFace(name);
    // An unknown name gives an empty span, so GpiQueryFonts then lists nothing and returns 0.
    return {face, face ? 1u : 0u};
}

LONG WholePixels(FIXED length)
{
    // Halves round away from zero: 12.5 becomes 13, and -12.5 becomes -13.
    return static_cast<LONG>(std::lround(length / static_cast<double>(MAKEFIXED(1, 0))));
}

} // namespace

LONG GpiQueryFonts(HPS hps, ULONG, const char* face, LONG* count, LONG metricsSize, FONTMETRICS* metrics)
{
    LockedSpace space(hps);
    // With *count at 0 no record is needed, so a caller can first ask for the total. With five
    // faces and *count at 2, two are copied and 3 is returned.
    if (!space || !Given(count) || (*count > 0 && !IsMetricsRecord(metricsSize, metrics)))
        return GPI_ALTERROR;
    const std::span<const Face> faces = FacesNamed(face);
    const auto total = static_cast<LONG>(faces.size());
    *count = std::clamp(*count, 0, total);
    for (LONG index = 0; index < *count; ++index)
        metrics[index] = Font::Get({&faces[index], 0, kListedEm})->Metrics();
    return total - *count;
}

bool GpiQueryFontMetrics(HPS hps, LONG metricsSize, FONTMETRICS* metrics)
{
    return IsMetricsRecord(metricsSize, metrics)
        && WithSpace(hps, [&](Space& space) { *metrics = space.CurrentFont().Metrics(); });
}

LONG GpiCreateLogFont(HPS hps, const char*, LONG lcid, const FATTRS* attributes)
{
    LockedSpace space(hps);
    if (!space || !Given(attributes))
        return 0;
    if (lcid <= LCID_DEFAULT || lcid > kLastFontId)
        return Fail(GraphicsError::InvalidFontId);
    // The name may fill the whole field without a closing zero, so the search for its end is
    // bounded by FACESIZE.
    const Face* face = FindFace({attributes->szFacename, strnlen(attributes->szFacename, FACESIZE)});
    // An unknown face still defines the id, with the system font's face.
    space->DefineFont(lcid, {face ? face : FontChoice::Parse(kSystemFont).face, attributes->fsSelection});
    return face ? FONT_MATCH : FONT_DEFAULT;
}

bool GpiSetCharSet(HPS hps, LONG lcid)
{
    LockedSpace space(hps);
    return space && space->SelectFont(lcid);
}

bool GpiSetAttrs(HPS hps, LONG primitive, ULONG mask, ULONG defaultsMask, const CHARBUNDLE* bundle)
{
    if (primitive != PRIM_CHAR || mask != CBB_SET)
        return Fail(GraphicsError::InvalidArgument);
    // The default wins over the bundle, which may then be null.
    if (defaultsMask & CBB_SET)
        return GpiSetCharSet(hps, LCID_DEFAULT);
    return Given(bundle) && GpiSetCharSet(hps, bundle->usSet);
}

bool GpiSetCharBox(HPS hps, const SIZEF* box)
{
    return Given(box) && WithSpace(hps, [&](Space& space) {
        space.SetCharacterBox({WholePixels(box->cx), WholePixels(box->cy)});
    });
}

// Outline fonts follow the character box in every mode.
bool GpiSetCharMode(HPS hps, LONG)
{
    // The handle is checked, but the mode has no effect.
    return static_cast<bool>(LockedSpace(hps));
}

bool platform::SetSpaceFont(HPS hps, const char* nameAndSize)
{
    return Given(nameAndSize) && WithSpace(hps, [&](Space& space) {
        space.DefineFont(LCID_DEFAULT, FontChoice::Parse(nameAndSize));
        space.SelectFont(LCID_DEFAULT);
    });
}
